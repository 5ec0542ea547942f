#pragma once
// Input helpers for GUI tests: real mouse and key events through Qt Test on the controls of a
// form, found by name. A control that is missing, hidden or disabled (which a person could not
// use) fails the test instead.

#include "platform/ui/control.h"
#include "platform/ui/scripteduser.h"

#include "qtprinting.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

namespace ui {

class Form;

// The named control of root, of type T; fails the test and returns nullptr when there is none.
template <class T = QWidget> T* requireControl(const QObject& root, const QString& name) {
    T* control = findControl<T>(root, name);
    if (!control)
        ADD_FAILURE() << "no control " << name.toStdString() << " of the wanted type";
    return control;
}

// A left click in the middle of the named control.
void click(QWidget& root, const QString& name);
// A left click on tab index of the named notebook, or beside the tabs with index -1.
void clickTab(QWidget& root, const QString& notebook, int index);
// A left click on item index of the named radio group.
void clickItem(QWidget& root, const QString& radioGroup, int index);
// Gives the named control the focus and types text at its cursor.
void typeInto(QWidget& root, const QString& name, const QString& text);
// Presses and releases a key on a widget (the key goes to that widget, as to the focused one).
void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Holds a key down on a widget until it has repeated the given number of times, then releases it:
// each repeat is a release and a press marked auto-repeat, as the window system sends them.
void holdKey(QWidget* widget, Qt::Key key, int repeats);

// A failure handler for ScriptedUser that fails the running test.
ScriptedUser::FailureHandler failTest();

} // namespace ui
