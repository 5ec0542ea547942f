#pragma once
// LookupPopup: the drop-down of a look-up combo: a pop-up window with a table of rows read page by
// page (LookupListModel) and a scroll bar that stands for the whole table in key order: dragging
// its thumb shows the rows at about that place, its arrows, its track and the wheel scroll row by
// row and page by page, reading further rows at either end of those held. Keys move through the
// rows the same way; Home and End jump to the first and last rows of the table; Return or a click
// picks the row and closes; Escape closes; Tab closes and is handed back to the combo's edit
// part, which moves the focus on. Printable keys are handed back to the edit part too (typing
// searches). The row picked or highlighted stays highlighted when its row is read again.

#include "platform/db/table.h"

#include <QFrame>

class QKeyEvent;
class QScrollBar;
class QTableView;

namespace ui {

class LookupListModel;

class LookupPopup : public QFrame {
    Q_OBJECT
public:
    // A top-level pop-up window; owner is the combo it drops from (not the Qt parent's window).
    explicit LookupPopup(QWidget* owner);

    LookupListModel* model() const { return m_model; }
    QTableView* view() const { return m_view; }
    // The scroll bar over the whole table (object name "scrollBar"); its value is the position in
    // the table of the top row shown. Shown when the table has more rows than the list shows.
    QScrollBar* scrollBar() const { return m_scrollBar; }
    void setVisibleRows(int rows) { m_visibleRows = std::max(1, rows); }
    int visibleRows() const { return m_visibleRows; }

    // Shows the pop-up under anchor, as wide as anchor, in anchor's font.
    void showBelow(QWidget* anchor);
    // Makes row the current one and scrolls it to the top, without picking it (-1: none).
    void highlight(int row);
    int currentRow() const;

signals:
    // The user chose row: by a click or Return (close true), or by moving to it with the keys.
    void picked(int row, bool close);
    // A key for the combo's edit part (typing, or Tab after the list has closed).
    void typed(QKeyEvent* event);
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Handles the keys that move through the rows; false for any other key.
    bool navigate(QKeyEvent* event);
    void moveBy(int key);
    void moveTo(int row);
    // The view scrolled itself (a row moved into view): read on at the end it reached.
    void viewScrolled(int value);
    // The user moved the scroll bar over the whole table.
    void showFrom(int position);
    // After a change of the rows or of the top row: drop rows beyond the model's bound, highlight
    // the current row again when it is held, and set the scroll bar.
    void settle();
    void trim();
    void restoreCurrent();
    void syncScrollBar();
    int topRow() const;
    void setTopRow(int row);

    LookupListModel* m_model;
    QTableView* m_view;
    QScrollBar* m_scrollBar;
    int m_visibleRows = 8;
    db::Bookmark m_current; // the highlighted row, also while it is not held
    bool m_adjusting = false;
};

} // namespace ui
