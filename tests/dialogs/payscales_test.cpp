// The pay-scale window, opened with "Update Pay Scales" in the real editor window on real table
// files: its layout, its life beside and after the editor, help, and keeping the pay table.

#include "dialogs/payscales.h"
#include "editor/jobdescription.h"
#include "editorsession.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using editortest::editorOf;
using editortest::EditorSession;
using ui::Button;
using ui::NavButton;

// The pay-scale windows open now, in the order they were opened.
QList<TPayScales*> payScaleWindows() {
    QList<TPayScales*> windows;
    for (ui::Form* form : ui::Application::instance().modelessForms())
        if (auto* w = qobject_cast<TPayScales*>(form))
            windows << w;
    return windows;
}

// Frees what closing a window left to be freed.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A click on "Update Pay Scales"; the window it opened.
TPayScales* openPayScales(TJobDescription& editor) {
    const qsizetype before = payScaleWindows().size();
    ui::click(editor, "Payscales");
    const QList<TPayScales*> windows = payScaleWindows();
    EXPECT_EQ(windows.size(), before + 1);
    if (windows.size() != before + 1)
        return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowActive(windows.last()));
    return windows.last();
}

void clickNavigator(TPayScales& window, NavButton button) {
    QToolButton* b = window.DBNavigator->button(button);
    ASSERT_TRUE(b->isEnabled()) << ui::DBNavigator::buttonName(button).toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

// Selects the whole text of an edit (Home, Shift+End: a number edit takes no letter, Ctrl+A
// included, as Qt Test sends it) and types text over it.
void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(edit, text);
}

// The rows that a query gives with the sqlite3 tool, one string per row, "|" between values.
QStringList sqlite(const QString& file, const QString& query) {
    QProcess p;
    p.start("sqlite3", {file, query});
    EXPECT_TRUE(p.waitForFinished(10000));
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

class PayScalesTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.addJob("Clerk", "Accounts", "South", "G1");
        session.addPay("G1", "10", "100", "150", "5");
        session.addPay("G2", "20", "200", "250", "6");
    }
    void TearDown() override {
        // Windows that a test leaves open go before its data directory.
        ui::Application::instance().freeModelessForms();
    }

    // Runs JobDesc on Clerk; act is what the user does in the editor before Cancel.
    void run(const std::function<void(TJobDescription&)>& act) {
        bool ran = false;
        user.onModal("TJobDescription", [&](ui::Form& form) {
            ran = true;
            act(editorOf(form));
            ui::click(form, "Cancel1");
        });
        session.callJobDesc("Clerk", "Accounts", "South");
        EXPECT_TRUE(ran);
    }

    QString payFile() const { return QDir(session.dataDir()).filePath("PAY.DB"); }
    QStringList payRows() const {
        return sqlite(payFile(), "SELECT Grade, \"Points on Scale\", \"Bottom Pay\", \"Top Pay\", "
                                 "\"Overtime Rate/Hour\" FROM PAY ORDER BY Grade");
    }

    EditorSession session;
    ui::ScriptedUser user{ui::failTest()};
};

// The window as it is laid out: caption, size, centred, font, key preview, the grade edit focused,
// every control in its place with its binding, limit and hint, and the tab order.
TEST_F(PayScalesTest, Layout) {
    run([](TJobDescription& editor) {
        TPayScales* w = openPayScales(editor);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->caption(), "Pay Scales");
        EXPECT_EQ(w->frameGeometry().size(), QSize(380, 179));
        const QPoint offCentre = w->frameGeometry().center() - w->screen()->availableGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 2);
        EXPECT_EQ(w->font().family(), "MS Sans Serif");
        EXPECT_EQ(w->font().pixelSize(), 11);
        EXPECT_TRUE(w->keyPreview());
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(QApplication::focusWidget(), w->EditGrade);
        // The panels share the client area (the frame taken off the window's size).
        EXPECT_EQ(w->Panel1->geometry(), QRect(0, 0, w->width(), 41));
        EXPECT_EQ(w->Panel2->geometry(), QRect(0, 41, w->width(), w->height() - 41));
        EXPECT_EQ(w->Panel2->innerBevel(), ui::BevelCut::Lowered);
        EXPECT_EQ(w->ScrollBox->geometry(), w->Panel2->contentsRect());
        EXPECT_EQ(w->ScrollBox->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(w->DBNavigator->geometry(), QRect(8, 8, 232, 25));
        EXPECT_TRUE(w->DBNavigator->flat());
        EXPECT_EQ(w->DBNavigator->dataSource(), w->PaySet);
        EXPECT_EQ(w->DBNavigator->button(NavButton::Post)->toolTip(), "Post edit");
        EXPECT_EQ(w->OKButton->geometry(), QRect(272, 8, 49, 25));
        EXPECT_EQ(w->OKButton->text(), "OK");
        const struct {
            ui::DBEdit* edit;
            QRect place;
            const char* field;
            int limit;
            const char* hint;
            ui::Label* label;
            const char* caption;
        } edits[] = {
            {w->EditGrade, {98, 6, 23, 21}, "Grade", 4, "Enter Grade identification", w->Label1, "Grade"},
            {w->EditPointsonScale,
             {98, 28, 23, 21},
             "Points on Scale",
             3,
             "Enter number of points on the scale",
             w->Label2,
             "Points on Scale"},
            {w->EditBottomPay, {96, 52, 121, 21}, "Bottom Pay", 0, "", w->Label3, "Bottom Pay"},
            {w->EditTopPay, {96, 76, 121, 21}, "Top Pay", 0, "", w->Label4, "Top Pay"},
            {w->OTRate, {220, 24, 121, 21}, "Overtime Rate/Hour", 0, "", w->Label5, "Overtime Rate / hour"},
        };
        QWidget* previous = nullptr;
        for (const auto& e : edits) {
            SCOPED_TRACE(e.field);
            EXPECT_EQ(e.edit->parentWidget(), w->ScrollBox->content());
            EXPECT_EQ(e.edit->geometry().topLeft(), e.place.topLeft());
            EXPECT_EQ(e.edit->width(), e.place.width());
            EXPECT_EQ(e.edit->dataSource(), w->PaySet);
            EXPECT_EQ(e.edit->dataField(), e.field);
            EXPECT_EQ(e.edit->maxLength(), e.limit ? e.limit : 32767);
            EXPECT_EQ(e.edit->toolTip(), e.hint);
            EXPECT_EQ(e.label->text(), e.caption);
            // Each label ends before its edit on its line, the last one stands above its edit.
            if (e.edit == w->OTRate) {
                EXPECT_LE(e.label->geometry().bottom(), e.edit->y());
                EXPECT_EQ(e.label->x(), e.edit->x());
            } else {
                EXPECT_LT(e.label->geometry().right(), e.edit->x());
                EXPECT_TRUE(e.label->alignment() & Qt::AlignRight);
            }
            if (previous) {
                ui::pressKey(previous, Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), e.edit);
            }
            previous = e.edit;
        }
        // The figures of the first grade, on the window's own table.
        EXPECT_EQ(w->EditGrade->text(), "G1");
        EXPECT_EQ(w->EditBottomPay->text(), "100");
        EXPECT_NE(w->Pay, editor.Pay);
        EXPECT_EQ(w->Pay->databaseName(), editor.Pay->databaseName());
    });
}

// Each click opens one more window and the editor stays usable beside them; OK frees one, the
// close box the other.
TEST_F(PayScalesTest, TwoWindowsClosingOne) {
    run([](TJobDescription& editor) {
        TPayScales* first = openPayScales(editor);
        TPayScales* second = openPayScales(editor);
        ASSERT_TRUE(first && second);
        EXPECT_NE(first, second);
        EXPECT_TRUE(first->isVisible() && second->isVisible());
        EXPECT_EQ(PayScales, second);
        QPointer<TPayScales> one(first), two(second);
        ui::click(*first, "OKButton");
        settle();
        EXPECT_TRUE(one.isNull());
        EXPECT_EQ(payScaleWindows(), QList<TPayScales*>{second});
        EXPECT_TRUE(second->isVisible());
        ui::typeInto(editor, "Weeklyhours", "37");
        EXPECT_EQ(editor.Job->state(), db::State::Edit);
        second->close();
        settle();
        EXPECT_TRUE(two.isNull());
        EXPECT_EQ(PayScales, nullptr);
        EXPECT_EQ(payScaleWindows(), QList<TPayScales*>());
    });
}

// With the host's own event loop a window stays open after JobDesc has returned and still works
// on its own table.
TEST_F(PayScalesTest, WindowOutlivesTheEditor) {
    run([](TJobDescription& editor) { openPayScales(editor); });
    const QList<TPayScales*> windows = payScaleWindows();
    ASSERT_EQ(windows.size(), 1);
    TPayScales& w = *windows.first();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(JobDescription, nullptr);
    clickNavigator(w, NavButton::Next);
    EXPECT_EQ(w.EditGrade->text(), "G2");
    clickNavigator(w, NavButton::Edit);
    retype(w.EditPointsonScale, "21");
    clickNavigator(w, NavButton::Post);
    EXPECT_EQ(payRows(), (QStringList{"G1|10|100|150|5", "G2|21|200|250|6"}));
    ui::click(w, "OKButton");
    settle();
    EXPECT_EQ(payScaleWindows(), QList<TPayScales*>());
}

// F1 in a window, with any modifiers, asks for context 12 of the help file set by F1 in the editor;
// before that no help file is set and nothing is asked.
TEST_F(PayScalesTest, F1AsksContext12OfTheCurrentHelpFile) {
    session.writeSettings("Operations.hlp", "");
    ui::Application::instance().setHelpFile(QString());
    run([&](TJobDescription& editor) {
        TPayScales* w = openPayScales(editor);
        ASSERT_NE(w, nullptr);
        ui::pressKey(w->EditGrade, Qt::Key_F1);
        ui::pressKey(w->OTRate, Qt::Key_F1, Qt::ShiftModifier);
        EXPECT_EQ(user.helpRequests(), QList<ui::HelpRequest>());
        ui::pressKey(editor.JobTitle, Qt::Key_F1);
        ui::pressKey(w->EditBottomPay, Qt::Key_F1, Qt::ControlModifier);
        ui::pressKey(w, Qt::Key_F1, Qt::AltModifier);
        ui::pressKey(w->EditGrade, Qt::Key_F2);
    });
    EXPECT_EQ(user.helpRequests(),
              (QList<ui::HelpRequest>{{"Operations.hlp", 99}, {"Operations.hlp", 12}, {"Operations.hlp", 12}}));
    EXPECT_EQ(user.shown(), ui::Shown());
}

// A grade inserted and posted in a window is in PAY.DB and in the editor's grade list; a change to
// the grade the editor shows shows in its figures at once.
TEST_F(PayScalesTest, EditingThePayTable) {
    run([&](TJobDescription& editor) {
        TPayScales* w = openPayScales(editor);
        ASSERT_NE(w, nullptr);
        clickNavigator(*w, NavButton::Insert);
        retype(w->EditGrade, "G7");
        retype(w->EditPointsonScale, "70");
        retype(w->EditBottomPay, "700.5");
        retype(w->EditTopPay, "750");
        retype(w->OTRate, "7.25");
        clickNavigator(*w, NavButton::Post);
        EXPECT_EQ(payRows(), (QStringList{"G1|10|100|150|5", "G2|20|200|250|6", "G7|70|700.5|750|7.25"}));

        QTest::mouseClick(editor.Paylookup->findChild<QToolButton*>("dropDown"), Qt::LeftButton);
        QTableView* view = editor.Paylookup->listView();
        QStringList grades;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            grades << view->model()->index(row, 0).data().toString();
        EXPECT_EQ(grades, (QStringList{"G1", "G2", "G7"}));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(2, 0)).center());
        EXPECT_EQ(editor.JobGrade->asString(), "G7");
        EXPECT_EQ(editor.Points->text(), "70");
        EXPECT_EQ(editor.BottomRate->text(), "700.50");

        clickNavigator(*w, NavButton::Edit);
        retype(w->EditBottomPay, "701");
        EXPECT_EQ(editor.BottomRate->text(), "700.50");
        clickNavigator(*w, NavButton::Post);
        EXPECT_EQ(editor.BottomRate->text(), "701.00");
        clickNavigator(*w, NavButton::First);
        EXPECT_EQ(editor.BottomRate->text(), "701.00");
    });
    EXPECT_EQ(user.shown(), ui::Shown());
}

// The edits' limits hold typed text; a text that is not a number, pasted into a pay figure, is
// refused at the post with the conversion message, and nothing is written.
TEST_F(PayScalesTest, RefusedInput) {
    run([&](TJobDescription& editor) {
        TPayScales* w = openPayScales(editor);
        ASSERT_NE(w, nullptr);
        clickNavigator(*w, NavButton::Insert);
        retype(w->EditGrade, "ABCDE");
        EXPECT_EQ(w->EditGrade->text(), "ABCD");
        retype(w->EditPointsonScale, "1234");
        EXPECT_EQ(w->EditPointsonScale->text(), "123");
        QApplication::clipboard()->setText("12,5 pounds");
        w->EditTopPay->setFocus(Qt::OtherFocusReason);
        w->EditTopPay->paste(); // as the context menu's Paste does
        EXPECT_EQ(w->EditTopPay->text(), "12,5 pounds");
        user.answer("'12,5 pounds' is not a valid floating point value.", Button::OK);
        QTest::mouseClick(w->DBNavigator->button(NavButton::Post), Qt::LeftButton);
        EXPECT_EQ(w->Pay->state(), db::State::Insert);
    });
    EXPECT_EQ(user.shown(), (ui::Shown{{ui::Application::instance().title(),
                                        "'12,5 pounds' is not a valid floating point value.",
                                        {Button::OK},
                                        ui::Icon::Error}}));
    EXPECT_EQ(payRows(), (QStringList{"G1|10|100|150|5", "G2|20|200|250|6"}));
}

// At level "0" the window's table is read-only: its navigator moves but its changing buttons are
// off, the edits take no typing, and no file changes by a byte.
TEST_F(PayScalesTest, ReadOnlyLevel) {
    session.setLevel("0");
    const QStringList before = session.dataFiles();
    run([&](TJobDescription& editor) {
        TPayScales* w = openPayScales(editor);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->Pay->readOnly());
        for (NavButton button : {NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post})
            EXPECT_FALSE(w->DBNavigator->button(button)->isEnabled());
        clickNavigator(*w, NavButton::Next);
        EXPECT_EQ(w->EditGrade->text(), "G2");
        retype(w->EditGrade, "G9");
        EXPECT_EQ(w->EditGrade->text(), "G2");
        EXPECT_EQ(w->Pay->state(), db::State::Browse);
    });
    payScaleWindows().first()->close();
    settle();
    EXPECT_EQ(user.shown(), ui::Shown());
    EXPECT_EQ(session.dataFiles(), before);
}

} // namespace
