// Page "Person Specification" in a real X server (Xvfb) with real mouse input (xdotool): the tab
// is clicked, boxes are double-clicked and hovered as a person does it, and the window's own
// widgets are checked for geometry, stacking and hints.

#include "editor/jobdescription.h"
#include "editorsession.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"
#include "xvfb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString gDisplay; // the X server of the run; empty when there is none

void xdotool(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", gDisplay);
    p.setProcessEnvironment(env);
    p.start("xdotool", args);
    ASSERT_TRUE(p.waitForFinished(5000)) << "xdotool " << args.join(' ').toStdString();
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// Real pointer input at a point of a widget, in the coordinates of its window.
QStringList at(const QWidget* widget, const QPoint& point) {
    const QWidget* window = widget->window();
    const QPoint p = widget->mapTo(window, point);
    return {"mousemove",           "--sync", "--window", QString::number(window->winId()), QString::number(p.x()),
            QString::number(p.y())};
}
void click(const QWidget* widget, const QPoint& point) { xdotool(at(widget, point) + QStringList{"click", "1"}); }
void doubleClick(const QWidget* widget, const QPoint& point) {
    xdotool(at(widget, point) + QStringList{"click", "--repeat", "2", "--delay", "60", "1"});
}
void hover(const QWidget* widget, const QPoint& point) { xdotool(at(widget, point)); }

// Runs the event loop until done() holds, at most a few seconds.
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 5000)
        QTest::qWait(20);
    return done();
}

// The box that a click at this point of the page would reach.
QWidget* boxAt(QWidget* page, const QPoint& point) {
    QWidget* w = page->childAt(point);
    while (w && w->parentWidget() != page)
        w = w->parentWidget();
    return w;
}

TEST(PersonSpecXvfb, RealDoubleClicksZoomAndRestoreAndHintsShow) {
    if (gDisplay.isEmpty())
        GTEST_SKIP() << "no X server: Xvfb and xdotool are needed (scripts/install-deps.sh installs them)";
    editortest::EditorSession session;
    session.addJob("Clerk", "Accounts", "South");
    ui::ScriptedUser user{ui::failTest()};
    bool ran = false;
    user.onModal("TJobDescription", [&](ui::Form& form) {
        ran = true;
        auto& editor = static_cast<TJobDescription&>(form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        QWidget* page = editor.Tab1->page("Person Specification");

        click(editor.Tab1, editor.Tab1->tabRect(4).center());
        ASSERT_TRUE(waitFor([&] { return page->isVisible(); }));
        const QSize area = page->size();

        // PhysM: zoomed to the page's edges, in front of the boxes it covers, then restored.
        doubleClick(editor.PhysM, editor.PhysM->rect().center());
        ASSERT_TRUE(waitFor([&] { return editor.PhysM->zoomed(); }));
        EXPECT_EQ(editor.PhysM->geometry(), QRect(264, 52, area.width() - 264, area.height() - 52));
        EXPECT_EQ(boxAt(page, editor.AttainD->geometry().center()), editor.PhysM);
        EXPECT_EQ(boxAt(page, editor.CircM->geometry().center()), editor.PhysM);
        // Entered by the first click: its guidance hint pops up over it.
        const QString guidance =
            "Enter physical attributes and appearance of the individual that are essential. Double Click to Close.";
        hover(editor.PhysM, QPoint(120, 120));
        EXPECT_TRUE(waitFor([&] { return QToolTip::isVisible() && QToolTip::text() == guidance; }))
            << QToolTip::text().toStdString();
        doubleClick(editor.PhysM, QPoint(20, 10));
        ASSERT_TRUE(waitFor([&] { return !editor.PhysM->zoomed(); }));
        EXPECT_EQ(editor.PhysM->geometry(), QRect(264, 52, 41, 21));
        EXPECT_EQ(boxAt(page, editor.AttainD->geometry().center()), editor.AttainD);

        // A box not entered yet shows the first hint.
        hover(editor.AttainD, editor.AttainD->rect().center());
        EXPECT_TRUE(waitFor([&] {
            return QToolTip::isVisible() && QToolTip::text() == "Double Click Mouse Button To Edit";
        })) << QToolTip::text().toStdString();

        // CircD, the last row's discretionary box.
        doubleClick(editor.CircD, editor.CircD->rect().center());
        ASSERT_TRUE(waitFor([&] { return editor.CircD->zoomed(); }));
        EXPECT_EQ(editor.CircD->geometry(), QRect(432, 308, area.width() - 432, area.height() - 308));
        ui::click(editor, "Cancel1");
    });
    session.callJobDesc("Clerk", "Accounts", "South");
    EXPECT_TRUE(ran);
}

} // namespace

// Starts the X server before the application, which then runs on it.
int main(int argc, char** argv) {
    std::unique_ptr<testsupport::Xvfb> x;
    if (!QStandardPaths::findExecutable("Xvfb").isEmpty() && !QStandardPaths::findExecutable("xdotool").isEmpty()) {
        x = std::make_unique<testsupport::Xvfb>();
        gDisplay = x->display();
    }
    if (!gDisplay.isEmpty()) {
        qputenv("DISPLAY", gDisplay.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale::c());
    int result;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
