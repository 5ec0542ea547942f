#pragma once
// LookupPopup: the drop-down of a look-up combo: a pop-up window with a table of rows read page by
// page (LookupListModel). Keys move through the rows, reading further pages at either end; Home and
// End jump to the first and last rows of the table; Return or a click picks the row and closes;
// Escape closes; Tab closes and is handed back to the combo's edit part, which moves the focus on.
// Printable keys are handed back to the edit part too (typing searches).

#include <QFrame>

class QKeyEvent;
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
    bool navigate(QKeyEvent* event);
    void moveTo(int row);
    void scrolled(int value);

    LookupListModel* m_model;
    QTableView* m_view;
    int m_visibleRows = 8;
};

} // namespace ui
