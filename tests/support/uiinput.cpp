/*
 * Turns control names into Qt Test events. The helpers that take a name look the control up with
 * requireControl, then pass it to usable, and send input only if both succeed; otherwise the test
 * has a recorded failure and the helper returns without throwing. The key helpers for a given
 * widget skip these checks and deliver straight to it.
 */
#include "uiinput.h"

#include "platform/ui/radiogroup.h"
#include "platform/ui/tabbednotebook.h"
#include "platform/ui/tabstrip.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace ui {

namespace {

bool usable(QWidget* control, const QString& name) {
    // Silent, because requireControl has already reported the missing control.
    if (!control)
        return false;
    if (!control->isVisible()) {
        ADD_FAILURE() << "control " << name.toStdString() << " is not visible";
        return false;
    }
    if (!control->isEnabled()) {
        ADD_FAILURE() << "control " << name.toStdString() << " is disabled";
        return false;
    }
    return true;
}

} // namespace

void click(QWidget& root, const QString& name) {
    QWidget* control = requireControl(root, name);
    if (usable(control, name))
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void clickTab(QWidget& root, const QString& notebook, int index) {
    auto* control = requireControl<TabbedNotebook>(root, notebook);
    if (!usable(control, notebook))
        return;
    TabStrip* strip = control->tabStrip();
    QPoint point;
    if (index >= 0) {
        const QRect tab = strip->tabRect(index);
        // An empty rectangle is taken to mean that the index has no tab.
        if (tab.isEmpty()) {
            ADD_FAILURE() << "notebook " << notebook.toStdString() << " has no tab " << index;
            return;
        }
        point = tab.center();
    } else {
        // Right of the last tab of the last row.
        const QRect last = strip->tabRect(control->pageCount() - 1);
        // Two pixels inside the right edge, level with the last tab: a strip 300 wide is clicked
        // at x = 298.
        point = QPoint(strip->width() - 2, last.center().y());
        // If the last row reaches that far, the click would select a tab instead of landing beside
        // them, so the test fails here.
        if (strip->tabAt(point) >= 0) {
            ADD_FAILURE() << "notebook " << notebook.toStdString() << " has no room beside its tabs";
            return;
        }
    }
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, point);
}

void clickItem(QWidget& root, const QString& radioGroup, int index) {
    auto* group = requireControl<RadioGroup>(root, radioGroup);
    if (!usable(group, radioGroup))
        return;
    QRadioButton* button = group->button(index);
    if (!button) {
        ADD_FAILURE() << "radio group " << radioGroup.toStdString() << " has no item " << index;
        return;
    }
    // On the round indicator, which shows even when the item text is cut off.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(7, button->height() / 2));
}

void typeInto(QWidget& root, const QString& name, const QString& text) {
    QWidget* control = requireControl(root, name);
    if (!usable(control, name))
        return;
    control->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(control, text);
}

void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, key, modifiers);
}

void holdKey(QWidget* widget, Qt::Key key, int repeats) {
    // A key handler may delete the widget, for instance by closing its form. The guarded pointer
    // then turns null and the remaining events are dropped.
    QPointer<QWidget> target(widget);
    const auto send = [&](QEvent::Type type, bool autoRepeat) {
        if (!target)
            return;
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(target, &event);
    };
    send(QEvent::KeyPress, false);
    // With repeats = 2 the widget gets six events: the real press, two release and press pairs
    // marked auto-repeat, and the real release. With 0 it gets a plain press and release.
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

ScriptedUser::FailureHandler failTest() {
    return [](const QString& what) { ADD_FAILURE() << "scripted user: " << what.toStdString(); };
}

} // namespace ui
