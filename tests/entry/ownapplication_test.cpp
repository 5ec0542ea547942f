// JobDesc in a process without a QApplication of its own, as in the demo host: the module makes the
// application object, and pay-scale windows close with the editor, since nothing would run them once
// the call has returned.

#include "dialogs/payscales.h"
#include "editor/jobdescription.h"
#include "editorsession.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

using editortest::EditorSession;

TEST(OwnApplication, PayScaleWindowsCloseWithTheEditor) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EditorSession session;
    session.addJob("Clerk", "Accounts", "South", "G1");
    session.addPay("G1", "10", "100", "150", "5");
    ui::ScriptedUser user{ui::failTest()};
    ASSERT_TRUE(ui::Application::instance().ownsQApplication());

    QList<QPointer<QWidget>> windows;
    user.onModal("TJobDescription", [&](ui::Form& editor) {
        ui::click(editor, "Payscales");
        ui::click(editor, "Payscales");
        for (ui::Form* form : ui::Application::instance().modelessForms())
            if (qobject_cast<TPayScales*>(form) && form->isVisible())
                windows << form;
        ui::click(editor, "Cancel1");
    });
    session.callJobDesc("Clerk", "Accounts", "South");
    EXPECT_EQ(windows.size(), 2);
    for (const QPointer<QWidget>& w : windows)
        EXPECT_TRUE(w.isNull());
    EXPECT_EQ(ui::Application::instance().modelessForms(), QList<ui::Form*>());
    EXPECT_EQ(PayScales, nullptr);
    EXPECT_EQ(user.shown(), ui::Shown());
}

} // namespace
