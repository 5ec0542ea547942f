/*
 * Joins a tab strip and a stack of pages so that both show the same page. Presses and arrow keys
 * on the strip arrive through its two callbacks, change the page by setPageIndex and then run the
 * click handler; a program's own call of setPageIndex stops before the handler. Calls that change
 * the tabs, their font or the size end in arrange, which shares the height between strip and
 * stack.
 */
#include "platform/ui/tabbednotebook.h"

#include "platform/ui/guard.h"
#include "platform/ui/tabstrip.h"

#include <QStackedWidget>

namespace ui {

TabbedNotebook::TabbedNotebook(QWidget* parent)
    : QWidget(parent), m_strip(new TabStrip(this)), m_stack(new QStackedWidget(this)) {
    // Focus given to the notebook lands on the strip, which is where the arrow keys are handled.
    setFocusProxy(m_strip);
    m_stack->setFrameShape(QFrame::Panel);
    m_stack->setFrameShadow(QFrame::Raised);
    m_strip->pressed = [this](int index) { userPressed(index); };
    m_strip->stepped = [this](int step) { userStepped(step); };
}

TabbedNotebook* TabbedNotebook::pages(const QStringList& captions) {
    for (QWidget* p : m_pages) {
        m_stack->removeWidget(p);
        delete p;
    }
    m_pages.clear();
    m_captions = captions;
    for (const QString& caption : captions) {
        auto* p = new QWidget;
        p->setObjectName(caption);
        m_stack->addWidget(p);
        m_pages.append(p);
    }
    m_strip->setTabs(captions);
    // No old index may survive the new list: with no captions setPageIndex(0) returns early and -1
    // remains, so activePage gives an empty string.
    m_index = -1;
    setPageIndex(0);
    arrange();
    return this;
}

TabbedNotebook* TabbedNotebook::tabsPerRow(int count) {
    m_strip->setTabsPerRow(count);
    arrange();
    return this;
}

TabbedNotebook* TabbedNotebook::tabFont(const QString& family, int pixelHeight, int style) {
    m_strip->setFont(makeFont(family, pixelHeight, style));
    arrange();
    return this;
}

int TabbedNotebook::tabsPerRowCount() const { return m_strip->tabsPerRow(); }

const QFont& TabbedNotebook::tabFontInUse() const { return m_strip->font(); }

TabbedNotebook* TabbedNotebook::onClick(std::function<void()> handler) {
    m_onClick = std::move(handler);
    return this;
}

QWidget* TabbedNotebook::page(int index) const {
    return index >= 0 && index < m_pages.size() ? m_pages[index] : nullptr;
}

QWidget* TabbedNotebook::page(const QString& caption) const { return page(int(m_captions.indexOf(caption))); }

QString TabbedNotebook::activePage() const { return m_index >= 0 ? m_captions[m_index] : QString(); }

void TabbedNotebook::setPageIndex(int index) {
    if (index < 0 || index >= m_pages.size())
        return;
    m_index = index;
    m_stack->setCurrentIndex(index);
    m_strip->setCurrent(index);
}

void TabbedNotebook::setActivePage(const QString& caption) { setPageIndex(int(m_captions.indexOf(caption))); }

QRect TabbedNotebook::tabRect(int index) const { return m_strip->tabRect(index).translated(m_strip->pos()); }

void TabbedNotebook::resizeEvent(QResizeEvent*) { arrange(); }

void TabbedNotebook::arrange() {
    const int stripHeight = m_strip->rowCount() * m_strip->tabHeight();
    m_strip->setGeometry(0, 0, width(), stripHeight);
    // A notebook lower than its strip gives the stack height 0 instead of a negative one.
    m_stack->setGeometry(0, stripHeight, width(), qMax(0, height() - stripHeight));
}

void TabbedNotebook::userPressed(int index) {
    if (index >= 0)
        setPageIndex(index);
    raiseClick();
}

void TabbedNotebook::userStepped(int step) {
    if (m_pages.isEmpty())
        return;
    const int n = int(m_pages.size());
    // Adding n keeps the sum from going negative: with 7 pages, step -1 from page 0 gives 6, and
    // +1 from page 6 gives 14 % 7 = 0.
    setPageIndex(((m_index < 0 ? 0 : m_index) + step + n) % n);
    raiseClick();
}

void TabbedNotebook::raiseClick() {
    if (m_onClick)
        guarded(m_onClick);
}

} // namespace ui
