#pragma once
// The tab strip of a TabbedNotebook: tabs in rows of a set number of tabs, equal in width, the
// first row on top. It reports presses and arrow keys to its notebook, which changes the page.

#include <QStringList>
#include <QWidget>
#include <functional>

namespace ui {

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    void setTabs(const QStringList& captions);
    // Tabs per row; 0 (the default) puts every tab in one row.
    void setTabsPerRow(int count);
    int tabsPerRow() const { return m_perRow; }
    void setCurrent(int index);
    int current() const { return m_current; }
    int rowCount() const;
    int tabHeight() const;
    // Where tab index is drawn, in strip coordinates; empty when out of range.
    QRect tabRect(int index) const;
    // The tab under a point, -1 when the point lies beside the tabs.
    int tabAt(const QPoint& point) const;

    // Called with the tab pressed (-1 beside the tabs) and with the step of an arrow key (-1, +1).
    std::function<void(int)> pressed;
    std::function<void(int)> stepped;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tabs in a full row: the set number, or all of them.
    int columns() const;

    QStringList m_tabs;
    int m_perRow = 0;
    int m_current = -1;
};

} // namespace ui
