#pragma once
// DBNavigator: a row of buttons that act on a data source's table: First, Prior, Next, Last,
// Insert, Delete, Edit and Post.
//
// A click performs the button's own action on the table first and raises the click event
// afterwards with the button pressed; both run inside the handler guard, so a failing action shows
// the standard error box and raises no click. Delete asks "Delete record?" (OK, Cancel); Cancel
// deletes nothing and the click is still raised. Enabled states follow the table: nothing on a
// closed table; Insert, Delete, Edit and Post off on a read-only one; First and Prior off at the
// beginning, Next and Last at the end; Delete off on an empty table; Edit off and Post on only
// while the row is being edited or inserted. The buttons' hints ("First record", ..., "Post edit")
// show as their tool tips only while the navigator's hint display is on (ui::setShowHint).

#include "platform/ui/control.h"

#include <QWidget>
#include <functional>

class QToolButton;

namespace db {
class DataSource;
}

namespace ui {

class FieldDataLink;

enum class NavButton { First, Prior, Next, Last, Insert, Delete, Edit, Post };

class DBNavigator : public QWidget, public Control<DBNavigator> {
    Q_OBJECT
public:
    explicit DBNavigator(QWidget* parent = nullptr);
    explicit DBNavigator(db::DataSource* source, QWidget* parent = nullptr);

    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const;

    // Flat buttons: raised only while the mouse is over them.
    void setFlat(bool on);
    bool flat() const;

    // The click event, run after the button's action succeeded.
    void setOnClick(std::function<void(NavButton)> handler) { m_onClick = std::move(handler); }

    // The button itself (object name "First", "Prior", ...), for layouts and tests.
    QToolButton* button(NavButton which) const;
    static QString buttonName(NavButton which);
    static QString buttonHint(NavButton which);

protected:
    bool event(QEvent* event) override;

private:
    void applyHints();
    void clicked(NavButton which);
    void perform(NavButton which);
    void refresh();

    FieldDataLink* m_link;
    QToolButton* m_buttons[8];
    std::function<void(NavButton)> m_onClick;
};

} // namespace ui
