#pragma once
// A notebook of pages with a tab strip above them, the tabs in rows of a set number per row.
// Its click handler runs after the page has changed: on every press on the tab strip (also on the
// tab already shown, and beside the tabs, where the page does not change) and on every page change
// with the arrow keys while the notebook has the focus (Left and Up: previous page, Right and
// Down: next page, wrapping at both ends). A page change from the program runs nothing.

#include "platform/ui/control.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QStackedWidget;

namespace ui {

class TabStrip;

class TabbedNotebook : public QWidget, public Control<TabbedNotebook> {
    Q_OBJECT
public:
    explicit TabbedNotebook(QWidget* parent = nullptr);

    // Creates one empty page per caption (replacing any earlier pages); the first is shown.
    TabbedNotebook* pages(const QStringList& captions);
    TabbedNotebook* tabsPerRow(int count);
    TabbedNotebook* tabFont(const QString& family, int pixelHeight, int style = Plain);
    TabbedNotebook* onClick(std::function<void()> handler);

    int pageCount() const { return int(m_pages.size()); }
    QStringList pageNames() const { return m_captions; }
    // A page by index or caption, nullptr when there is none. Controls are placed on pages.
    QWidget* page(int index) const;
    QWidget* page(const QString& caption) const;

    int pageIndex() const { return m_index; }
    QString activePage() const;
    // Shows a page; raises no click. An index out of range or an unknown caption changes nothing.
    void setPageIndex(int index);
    void setActivePage(const QString& caption);

    int tabsPerRowCount() const;
    const QFont& tabFontInUse() const;
    // Where a tab is drawn, in the notebook's coordinates (for tests that click it).
    QRect tabRect(int index) const;
    TabStrip* tabStrip() const { return m_strip; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    void userPressed(int index);
    void userStepped(int step);
    void raiseClick();

    TabStrip* m_strip;
    QStackedWidget* m_stack;
    QStringList m_captions;
    QList<QWidget*> m_pages;
    int m_index = -1;
    std::function<void()> m_onClick;
};

} // namespace ui
