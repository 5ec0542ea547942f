// The job page through the real editor window on real table files: the pay figures that follow the
// job's grade, the grade of a job inserted with the top navigator, and the "Job Look Up" list.

#include "editor/jobdescription.h"
#include "editorsession.h"
#include "platform/db/table.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using editortest::editorOf;
using editortest::EditorSession;
using ui::Button;
using ui::NavButton;

// What the four red figures show, and the grade of the pay row they show.
QString figures(const TJobDescription& editor) {
    return QStringList{editor.PayGrade->asString(), editor.Points->text(), editor.BottomRate->text(),
                       editor.TopRate->text(), editor.Overtime->text()}
        .join('|');
}

QString shownJob(const TJobDescription& editor) {
    return QStringList{editor.JobTitle->text(), editor.Department->text(), editor.Section->text()}.join('|');
}

void clickNavigator(TJobDescription& editor, NavButton button) {
    QToolButton* b = editor.DBNavigator1->button(button);
    ASSERT_TRUE(b->isEnabled()) << ui::DBNavigator::buttonName(button).toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

// Opens the drop-down of a look-up combo with its button and clicks the row whose first column is
// text.
void chooseInList(ui::LookupComboBase* combo, const QString& text) {
    QTest::mouseClick(combo->findChild<QToolButton*>("dropDown"), Qt::LeftButton);
    QTableView* view = combo->listView();
    ASSERT_TRUE(view->isVisible());
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        if (index.data().toString() == text) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            return;
        }
    }
    ADD_FAILURE() << "no row " << text.toStdString() << " in the list";
}

// Selects the whole text of the grade combo and types text over it.
void typeGrade(TJobDescription& editor, const QString& text) {
    QLineEdit* edit = editor.Paylookup->lineEdit();
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

class JobPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.addPay("G1", "10", "100", "150", "5");
        session.addPay("G2", "20", "200", "250", "6");
        session.addPay("G3", "30", "300", "350", "7");
    }

    // Runs JobDesc on a job; act is what the user does in the editor before Cancel.
    void run(const QString& title, const QString& department, const QString& section,
             const std::function<void(TJobDescription&)>& act) {
        runEditor(session, user, {title, department, section}, act);
    }

    EditorSession session;
    ui::ScriptedUser user{ui::failTest()};
};

// The figures of the job's grade when the editor opens, also when the first job (shown while the
// pay table was still closed) has the same grade; no error box at the opening.
TEST_F(JobPageTest, OpensWithTheFiguresOfTheJobsGrade) {
    session.addJob("Analyst", "Accounts", "North", "G2");
    session.addJob("Clerk", "Accounts", "South", "G2");
    session.addJob("Typist", "Admin", "East", "G3");
    const struct {
        const char* title;
        const char* department;
        const char* section;
        const char* figures;
    } cases[] = {
        {"Analyst", "Accounts", "North", "G2|20|200.00|250.00|6.00"},
        {"Clerk", "Accounts", "South", "G2|20|200.00|250.00|6.00"},
        {"Typist", "Admin", "East", "G3|30|300.00|350.00|7.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        run(c.title, c.department, c.section,
            [&](TJobDescription& editor) { EXPECT_EQ(figures(editor), QString(c.figures)); });
    }
    EXPECT_EQ(user.shown(), ui::Shown());
}

// Choosing a grade in the list and typing one both write it to the job and show its figures; a
// grade that no row has, on the way or in the end, moves nothing. The grade is stored with the job.
TEST_F(JobPageTest, ChosenAndTypedGradesShowTheirFigures) {
    session.addJob("Clerk", "Accounts", "South", "G1");
    session.addJob("Typist", "Admin", "East", "G1");
    run("Clerk", "Accounts", "South", [](TJobDescription& editor) {
        EXPECT_EQ(figures(editor), "G1|10|100.00|150.00|5.00");
        chooseInList(editor.Paylookup, "G3");
        EXPECT_EQ(editor.JobGrade->asString(), "G3");
        EXPECT_EQ(editor.Job->state(), db::State::Edit);
        EXPECT_EQ(figures(editor), "G3|30|300.00|350.00|7.00");

        typeGrade(editor, "G");
        EXPECT_EQ(figures(editor), "G3|30|300.00|350.00|7.00");
        QTest::keyClick(editor.Paylookup->lineEdit(), Qt::Key_2);
        EXPECT_EQ(figures(editor), "G2|20|200.00|250.00|6.00");
        typeGrade(editor, "G9");
        EXPECT_EQ(figures(editor), "G2|20|200.00|250.00|6.00");
        typeGrade(editor, "G2");
        // The navigator's move stores the typed grade first.
        clickNavigator(editor, NavButton::Next);
        EXPECT_EQ(shownJob(editor), "Typist|Admin|East");
        EXPECT_EQ(figures(editor), "G1|10|100.00|150.00|5.00");
    });
    EXPECT_EQ(session.jobs(), (QStringList{"Clerk|Accounts|South|G2|", "Typist|Admin|East|G1|"}));
    EXPECT_EQ(user.shown(), ui::Shown());
}

// Moving to another job shows its grade's figures; a job whose grade no row has, or whose grade is
// empty, leaves the figures where they were, also when a pay row has the empty grade.
TEST_F(JobPageTest, MovesFollowTheJobsGrade) {
    session.addPay("", "99", "", "", "");
    session.addJob("A", "", "", "G2");
    session.addJob("B", "", "", "G9");
    session.addJob("C", "", "", "");
    session.addJob("D", "", "", "G3");
    session.addJob("E", "", "", "G1");
    run("A", "", "", [](TJobDescription& editor) {
        const QString g1 = "G1|10|100.00|150.00|5.00";
        const QString g2 = "G2|20|200.00|250.00|6.00";
        const QString g3 = "G3|30|300.00|350.00|7.00";
        EXPECT_EQ(figures(editor), g2);
        clickNavigator(editor, NavButton::Next); // B, G9
        EXPECT_EQ(figures(editor), g2);
        clickNavigator(editor, NavButton::Next); // C, empty
        EXPECT_EQ(figures(editor), g2);
        clickNavigator(editor, NavButton::Next); // D
        EXPECT_EQ(figures(editor), g3);
        clickNavigator(editor, NavButton::Last); // E
        EXPECT_EQ(figures(editor), g1);
        clickNavigator(editor, NavButton::First); // A
        EXPECT_EQ(figures(editor), g2);
        chooseInList(editor.DBLookupCombo1, "D");
        EXPECT_EQ(shownJob(editor), "D||");
        EXPECT_EQ(figures(editor), g3);
    });
    EXPECT_EQ(user.shown(), ui::Shown());
}

// Insert gives the new job the grade whose figures the page shows, also when the job shown has a
// grade that no row has (the figures then still show the grade of the first job, shown as the job
// table opened). The other buttons, and Delete answered Cancel, set no grade.
TEST_F(JobPageTest, InsertTakesTheGradeShown) {
    session.addJob("Clerk", "Accounts", "South", "G3");
    session.addJob("Typist", "Admin", "East", "G7");
    const struct {
        const char* title;
        const char* department;
        const char* section;
        const char* grade;
    } cases[] = {{"Clerk", "Accounts", "South", "G3"}, {"Typist", "Admin", "East", "G3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        run(c.title, c.department, c.section, [&](TJobDescription& editor) {
            clickNavigator(editor, NavButton::Insert);
            EXPECT_EQ(editor.Job->state(), db::State::Insert);
            EXPECT_EQ(shownJob(editor), "||");
            EXPECT_EQ(editor.JobGrade->asString(), QString(c.grade));
            EXPECT_EQ(editor.Paylookup->text(), QString(c.grade));
            EXPECT_EQ(editor.PayGrade->asString(), QString(c.grade));
        });
    }
    // The new jobs were left unposted (Cancel): nothing stored.
    const QStringList stored{"Clerk|Accounts|South|G3|", "Typist|Admin|East|G7|"};
    EXPECT_EQ(session.jobs(), stored);

    for (NavButton button : {NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last, NavButton::Edit,
                             NavButton::Post, NavButton::Delete}) {
        SCOPED_TRACE(ui::DBNavigator::buttonName(button).toStdString());
        if (button == NavButton::Delete)
            user.answer("Delete record?", Button::Cancel);
        run("Typist", "Admin", "East", [&](TJobDescription& editor) {
            if (button == NavButton::Post)
                clickNavigator(editor, NavButton::Edit);
            clickNavigator(editor, button);
            const QString expected = button == NavButton::First || button == NavButton::Prior ? "G3" : "G7";
            EXPECT_EQ(editor.JobGrade->asString(), expected);
            EXPECT_EQ(editor.Paylookup->text(), expected);
        });
        EXPECT_EQ(session.jobs(), stored);
    }
    EXPECT_EQ(user.shown().size(), 1); // "Delete record?"
}

// An Insert whose action fails (the pending new job cannot be stored: its key is taken) shows the
// error and copies no grade: the handler is not called.
TEST_F(JobPageTest, FailedInsertSetsNoGrade) {
    session.addJob("Typist", "Admin", "East", "G2");
    user.answer("Key violation: JOB.DB already holds Typist; Admin; East.", Button::OK);
    run("Clerk", "Accounts", "South", [](TJobDescription& editor) {
        EXPECT_EQ(figures(editor), "G2|20|200.00|250.00|6.00");
        editor.JobJobTitle->setAsString("Typist");
        editor.JobDepartment->setAsString("Admin");
        editor.JobSection->setAsString("East");
        clickNavigator(editor, NavButton::Insert);
        EXPECT_EQ(editor.Job->state(), db::State::Insert);
        EXPECT_EQ(shownJob(editor), "Typist|Admin|East");
        EXPECT_EQ(editor.JobGrade->asString(), "");
    });
    EXPECT_EQ(user.shown().size(), 1);
    EXPECT_EQ(session.jobs(), QStringList{"Typist|Admin|East|G2|"});
}

TEST(JobPageEmptyPay, InsertWithAnEmptyPayTableLeavesTheGradeEmpty) {
    EditorSession session;
    ui::ScriptedUser user{ui::failTest()};
    session.addJob("Clerk", "Accounts", "South", "G3");
    user.onModal("TJobDescription", [](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        clickNavigator(editor, NavButton::Insert);
        EXPECT_EQ(editor.Job->state(), db::State::Insert);
        EXPECT_EQ(editor.JobGrade->asString(), "");
        EXPECT_EQ(editor.Paylookup->text(), "");
        // The new job is stored at the next move, without a number.
        editor.JobJobTitle->setAsString("Zookeeper");
        clickNavigator(editor, NavButton::First);
        ui::click(form, "Cancel1");
    });
    session.callJobDesc("Clerk", "Accounts", "South");
    EXPECT_EQ(session.jobs(), (QStringList{"Clerk|Accounts|South|G3|", "Zookeeper||||"}));
    EXPECT_EQ(session.jobNumber("Zookeeper", "", ""), "");
    EXPECT_EQ(user.shown(), ui::Shown());
}

// Choosing a job in the "Job Look Up" list stores a new job first, without a number, and every page
// then shows the chosen job.
TEST_F(JobPageTest, LookUpListStoresNewJobFirst) {
    session.addJob("Analyst", "Accounts", "North", "G1");
    session.addJob("Typist", "Admin", "East", "G2");
    run("Clerk", "Accounts", "South", [](TJobDescription& editor) {
        ASSERT_EQ(editor.Job->state(), db::State::Insert);
        chooseInList(editor.DBLookupCombo1, "Typist");
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        EXPECT_EQ(shownJob(editor), "Typist|Admin|East");
        EXPECT_EQ(editor.DBLookupCombo1->text(), "Typist");
        EXPECT_EQ(editor.DBText1->text(), "Typist"); // page "Person Specification"
        EXPECT_EQ(figures(editor), "G2|20|200.00|250.00|6.00");
    });
    EXPECT_EQ(session.jobs(),
              (QStringList{"Analyst|Accounts|North|G1|", "Clerk|Accounts|South||", "Typist|Admin|East|G2|"}));
    EXPECT_EQ(session.jobNumber("Clerk", "Accounts", "South"), "");
}

// Deleting a job with the navigator removes the job row only: its entries stay.
TEST_F(JobPageTest, DeletedJobLeavesItsEntries) {
    session.addJob("Clerk", "Accounts", "South", "G1");
    session.addJob("Typist", "Admin", "East", "G2");
    user.answer("Delete record?", Button::OK);
    QStringList entries;
    run("Clerk", "Accounts", "South", [&](TJobDescription& editor) {
        for (const char* element : {"People Objectives", "Money Duties"}) {
            editor.JobDesc->append();
            editor.JobDescJobTitle->setAsString("Clerk");
            editor.JobDescDepartment->setAsString("Accounts");
            editor.JobDescSection->setAsString("South");
            editor.JobDescElement->setAsString(element);
            editor.JobDesc->post();
        }
        clickNavigator(editor, NavButton::Delete);
        EXPECT_EQ(shownJob(editor), "Typist|Admin|East");
        EXPECT_EQ(figures(editor), "G2|20|200.00|250.00|6.00");
        editor.JobDesc->first();
        for (; !editor.JobDesc->eof(); editor.JobDesc->next())
            entries << editor.JobDescJobTitle->asString() + "|" + editor.JobDescElement->asString();
    });
    EXPECT_EQ(session.jobs(), QStringList{"Typist|Admin|East|G2|"});
    EXPECT_EQ(entries, (QStringList{"Clerk|Money Duties", "Clerk|People Objectives"}));
    EXPECT_EQ(user.shown().size(), 1);
}

// At level "0" moves, the look-up list and the figures work as at level "1"; the navigator's
// changing buttons are off, the grade combo takes no typing and no file changes by a byte.
TEST_F(JobPageTest, ReadOnlyLevel) {
    session.addJob("Clerk", "Accounts", "South", "G1");
    session.addJob("Typist", "Admin", "East", "G2");
    session.addJob("Warden", "Estates", "West", "G3");
    session.setLevel("0");
    const QStringList before = session.dataFiles();
    run("Clerk", "Accounts", "South", [](TJobDescription& editor) {
        for (NavButton button : {NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post})
            EXPECT_FALSE(editor.DBNavigator1->button(button)->isEnabled());
        EXPECT_EQ(figures(editor), "G1|10|100.00|150.00|5.00");
        typeGrade(editor, "G3");
        EXPECT_EQ(editor.Paylookup->text(), "G1");
        chooseInList(editor.Paylookup, "G3");
        EXPECT_EQ(editor.Paylookup->text(), "G1");
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        clickNavigator(editor, NavButton::Next);
        EXPECT_EQ(figures(editor), "G2|20|200.00|250.00|6.00");
        chooseInList(editor.DBLookupCombo1, "Warden");
        EXPECT_EQ(shownJob(editor), "Warden|Estates|West");
        EXPECT_EQ(figures(editor), "G3|30|300.00|350.00|7.00");
    });
    EXPECT_EQ(user.shown(), ui::Shown());
    EXPECT_EQ(session.dataFiles(), before);
}

} // namespace
