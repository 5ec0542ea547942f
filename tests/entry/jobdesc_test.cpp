// JobDesc and the editor's run: every road of one call, through the real editor window on real
// table files, driven by the scripted user.

#include "editor/jobdescription.h"
#include "editorsession.h"
#include "platform/db/tablefile.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <gtest/gtest.h>
#include <optional>

namespace {

using editortest::editorOf;
using editortest::EditorSession;
using ui::Button;
using ui::Icon;

ui::ShownBox question(const QString& text) { return {"Confirm", text, {Button::Yes, Button::No}, Icon::Question}; }
// The caption is read from the running application at the time of the call, so the expected box
// follows whatever title is set then.
ui::ShownBox errorBox(const QString& text) {
    return {ui::Application::instance().title(), text, {Button::OK}, Icon::Error};
}
ui::ShownBox hostWarning(const QString& text) { return {"Warning", text, {Button::OK}, Icon::Warning}; }

// These texts serve both to script an answer and to compare the boxes shown, so they must match
// the program's texts letter for letter.
const QString kInsertQuestion = "Do you wish to insert a new record?";
const QString kExitQuestion = "Are you sure you wish to exit job description?";
const QString kHostWarning = "An EDatabaseError occured in Mirvan.DLL";

// Which of the five tables are open, in the fixed order Job, EmplJob, JobDesc, JobElem, Pay.
QList<bool> openTables(const TJobDescription& editor) {
    QList<bool> open;
    for (db::Table* table : editor.tables())
        open << table->active();
    return open;
}

class JobDescTest : public ::testing::Test {
protected:
    // Tests rely on these rows: "Analyst" comes first in key order, "Clerk" is the job mostly
    // opened, and both grades used have a row in PAY.DB. Weekly Hours stays empty in all three
    // jobs, so a value found there later was typed by a test.
    void SetUp() override {
        session.addJob("Analyst", "Accounts", "North", "A1");
        session.addJob("Clerk", "Accounts", "South", "B2");
        session.addJob("Typist", "Admin", "East", "A1");
        session.addPay("A1");
        session.addPay("B2");
    }

    // The session is declared before the user, so it is made first and destroyed last. A test that
    // makes a second session moves WINDIR to that one until it goes out of scope, and then WINDIR
    // points here again.
    EditorSession session;
    ui::ScriptedUser user{ui::failTest()};
};

// Every refused access level ends the call at once: no window, no message, no table touched.
TEST_F(JobDescTest, RefusedLevelsReturnAtOnce) {
    // The case "01" shows that the level is compared as text: as a number it would equal the
    // granted level "1".
    const struct {
        const char* name;
        std::optional<QString> level;
    } cases[] = {
        {"sc missing", std::nullopt}, {"Level empty", QString("")}, {"2", QString("2")},
        {"01", QString("01")},        {"ERROR", QString("ERROR")},
    };
    const QStringList before = session.dataFiles();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session.setLevel(c.level);
        session.callJobDesc("Nobody", "Nowhere", "None");
        // The records are not cleared between cases, so a box shown in one case also fails the
        // cases after it.
        EXPECT_EQ(user.shown(), ui::Shown());
        EXPECT_EQ(user.modalRuns(), QStringList());
        // The snapshot holds modification times as well as digests, so even rewriting a table with
        // the same content would be noticed.
        EXPECT_EQ(session.dataFiles(), before);
        EXPECT_EQ(JobDescription, nullptr);
    }
}

TEST_F(JobDescTest, ExistingJobOpensOnPageJobAndAppendsNothing) {
    const QStringList before = session.jobs();
    // The expectations in the handler count only if the handler runs. Without this flag the test
    // would also pass if no window came up.
    bool ran = false;
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        ran = true;
        // The global pointer is set while the editor runs and must be null again after the call,
        // as checked at the end.
        EXPECT_EQ(&editor, JobDescription);
        EXPECT_EQ(editor.Tab1->activePage(), "Job");
        // Browse means that no row was appended or put into edit just by opening the job.
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        EXPECT_EQ(editor.JobTitle->text(), "Clerk");
        EXPECT_EQ(editor.Department->text(), "Accounts");
        EXPECT_EQ(editor.Section->text(), "South");
        EXPECT_EQ(openTables(editor), (QList<bool>{true, true, true, true, true}));
        // The host's texts are held while the editor runs.
        for (const auto& arg : session.args())
            EXPECT_EQ(arg.refCount(), 2);
        ui::click(editor, "Cancel1");
    });
    // The handler above is merely registered; it runs inside this call, between the opening of the
    // window and the return to the host.
    session.callJobDesc("Clerk", "Accounts", "South");
    EXPECT_TRUE(ran);
    EXPECT_EQ(user.shown(), ui::Shown());
    EXPECT_EQ(session.jobs(), before);
    EXPECT_EQ(JobDescription, nullptr);
}

TEST_F(JobDescTest, MissingJobWithTitleShowsNewJobAndCancelStoresNothing) {
    const QStringList before = session.jobs();
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        // Insert means that the new row is pending in the editor's table object and not yet in the
        // file, which is why Cancel can drop it without a trace.
        EXPECT_EQ(editor.Job->state(), db::State::Insert);
        EXPECT_EQ(editor.JobTitle->text(), "Porter");
        EXPECT_EQ(editor.Department->text(), "Estates");
        EXPECT_EQ(editor.Section->text(), "West");
        // The host supplies title, department and section. The other fields of the new row must
        // stay empty, with no grade taken over from another job.
        EXPECT_EQ(editor.JobGrade->asString(), "");
        EXPECT_EQ(editor.JobNumber->asString(), "");
        EXPECT_EQ(editor.JobPeriodofPay->asString(), "");
        ui::click(editor, "Cancel1");
    });
    session.callJobDesc("Porter", "Estates", "West");
    EXPECT_EQ(user.shown(), ui::Shown());
    EXPECT_EQ(session.jobs(), before);
}

// With an empty title the department and section count for nothing: "Estates" and "West" match no
// row, yet no job is appended and the first one in key order is shown.
TEST_F(JobDescTest, MissingJobWithEmptyTitleShowsFirstJob) {
    const QStringList before = session.jobs();
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        EXPECT_EQ(editor.JobTitle->text(), "Analyst");
        EXPECT_EQ(editor.Section->text(), "North");
        ui::click(editor, "Cancel1");
    });
    session.callJobDesc("", "Estates", "West");
    EXPECT_EQ(session.jobs(), before);
}

// A title beyond the 30 characters of "Job Title" is cut for the search and for the new job alike.
TEST_F(JobDescTest, LongTitleUsesItsFirstThirtyCharacters) {
    const QString thirty = "Senior Principal Administrator";
    ASSERT_EQ(thirty.size(), 30);
    // This makes 36 characters, so the last six, " Grade", have to be dropped before the title can
    // match the stored row.
    const QString longTitle = thirty + " Grade";
    session.addJob(thirty, "Admin", "East", "B2");

    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        EXPECT_EQ(editor.JobTitle->text(), thirty);
        // Grade B2 shows that this is the stored row and not a new one, whose grade would be
        // empty.
        EXPECT_EQ(editor.JobGrade->asString(), "B2");
        ui::click(editor, "Cancel1");
    });
    session.callJobDesc(longTitle, "Admin", "East");

    // The second call differs just in the section. No row has "West", so the same long title now
    // leads to a new job, which OK stores.
    user.answer(kExitQuestion, Button::Yes);
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        EXPECT_EQ(editor.Job->state(), db::State::Insert);
        EXPECT_EQ(editor.JobJobTitle->asString(), thirty);
        ui::click(editor, "OK1");
    });
    session.callJobDesc(longTitle, "Admin", "West");
    // The two bars at the end stand for an empty grade and empty weekly hours. The stored title is
    // the cut one, without " Grade".
    EXPECT_TRUE(session.jobs().contains(thirty + "|Admin|West||"));
}

// A NUL in a host's text ends it: "Clerk" followed by a NUL and more is the job "Clerk".
TEST_F(JobDescTest, NulEndsTheHostsText) {
    const QStringList before = session.jobs();
    bool ran = false;
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        ran = true;
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        EXPECT_EQ(editor.JobJobTitle->asString(), "Clerk");
        EXPECT_EQ(editor.JobSection->asString(), "South");
        EXPECT_EQ(editor.JobGrade->asString(), "B2");
        ui::click(editor, "Cancel1");
    });
    session.callJobDesc(QString::fromLatin1("Clerk\0xyz", 9), "Accounts", QString::fromLatin1("South\0", 6));
    EXPECT_TRUE(ran);
    EXPECT_EQ(user.shown(), ui::Shown());
    EXPECT_EQ(session.jobs(), before);
}

TEST_F(JobDescTest, EmptyJobTableYesStoresBlankJobWithFirstGrade) {
    EditorSession empty;
    empty.addPay("C3");
    // C3 is added first, so the B2 expected below comes from the order of the table and not from
    // the order of adding.
    empty.addPay("B2");
    user.answer(kInsertQuestion, Button::Yes);
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        // The first-run job was posted by the search; the host's job is a new row, not yet stored.
        EXPECT_EQ(empty.jobs(), QStringList{"|||B2|"});
        EXPECT_EQ(editor.Job->state(), db::State::Insert);
        EXPECT_EQ(editor.JobTitle->text(), "Clerk");
        EXPECT_EQ(editor.JobGrade->asString(), "");
        ui::click(editor, "Cancel1");
    });
    empty.callJobDesc("Clerk", "Accounts", "South");
    // The question appears once. Cancel asks nothing, although a new job is pending.
    EXPECT_EQ(user.shown(), ui::Shown{question(kInsertQuestion)});
    // The blank job was posted before the window opened, so Cancel cannot take it back; it drops
    // just the pending "Clerk" row.
    EXPECT_EQ(empty.jobs(), QStringList{"|||B2|"});
}

// Answering No leaves the table empty, and the empty title asks for no new job. The editor must
// therefore cope with having no current row: Browse state and blank controls.
TEST_F(JobDescTest, EmptyJobTableNoAndEmptyTitleShowsNoJob) {
    EditorSession empty;
    user.answer(kInsertQuestion, Button::No);
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        EXPECT_TRUE(editor.Job->isEmpty());
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        EXPECT_EQ(editor.JobTitle->text(), "");
        ui::click(editor, "Cancel1");
    });
    empty.callJobDesc("", "", "");
    EXPECT_EQ(user.shown(), ui::Shown{question(kInsertQuestion)});
    EXPECT_EQ(empty.jobs(), QStringList());
}

TEST_F(JobDescTest, OkAnsweredNoKeepsEditorAsItWas) {
    user.answer(kExitQuestion, Button::No);
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        // Typing puts the row into edit, so the test can tell whether answering No keeps a pending
        // change.
        ui::typeInto(editor, "Weeklyhours", "37.5");
        ui::click(editor, "OK1");
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(openTables(editor), (QList<bool>{true, true, true, true, true}));
        // The state is still Edit and the text still "37.5", so the refused OK neither posted nor
        // cancelled the row.
        EXPECT_EQ(editor.Job->state(), db::State::Edit);
        EXPECT_EQ(editor.Weeklyhours->text(), "37.5");
        ui::click(editor, "Cancel1");
    });
    // The snapshot is taken after the handler is registered but before the call that runs it, so
    // it shows the files as they were before the editor opened.
    const QStringList before = session.dataFiles();
    session.callJobDesc("Clerk", "Accounts", "South");
    EXPECT_EQ(user.shown(), ui::Shown{question(kExitQuestion)});
    EXPECT_EQ(session.dataFiles(), before);
}

TEST_F(JobDescTest, OkWithoutChangePostsNothingAndClosesFourTables) {
    user.answer(kExitQuestion, Button::Yes);
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        ui::click(editor, "OK1");
        EXPECT_FALSE(editor.isVisible());
        // The order is Job, EmplJob, JobDesc, JobElem, Pay: OK closes the first four, and Pay is
        // still open at this point, while the window is hidden but not yet freed.
        EXPECT_EQ(openTables(editor), (QList<bool>{false, false, false, false, true}));
    });
    const QStringList before = session.dataFiles();
    session.callJobDesc("Clerk", "Accounts", "South");
    EXPECT_EQ(user.shown(), ui::Shown{question(kExitQuestion)});
    // Equal modification times show that OK on an unchanged row does not write the table again.
    EXPECT_EQ(session.dataFiles(), before);
}

// OK hands what was typed to the row before it posts: a change typed into the job page with no
// page change or navigator step since is stored, and so is the host's new job.
TEST_F(JobDescTest, OkStoresTypedChangesAndNewJob) {
    // "Porter" is missing and starts as an inserted row; "Clerk" exists and becomes an edited one.
    // Both go through the same typing and the same OK.
    const struct {
        const char* title;
        const char* department;
        const char* section;
    } cases[] = {{"Porter", "Estates", "West"}, {"Clerk", "Accounts", "South"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Answer and handler are set up anew for each call, as each of the two calls asks the exit
        // question once.
        user.answer(kExitQuestion, Button::Yes);
        user.onModal("TJobDescription", [&](ui::Form& form) {
            ui::typeInto(form, "Weeklyhours", "37.5");
            ui::click(form, "OK1");
        });
        session.callJobDesc(c.title, c.department, c.section);
    }
    // Rows come back in key order, so "Porter" stands before "Typist" although it was stored last.
    // Its grade is empty, hence the two bars before 37.5, while "Clerk" keeps B2 and gains the
    // hours.
    EXPECT_EQ(session.jobs(), (QStringList{"Analyst|Accounts|North|A1|", "Clerk|Accounts|South|B2|37.5",
                                           "Porter|Estates|West||37.5", "Typist|Admin|East|A1|"}));
}

// Replaces the whole text of a focused edit by typing.
void retype(TJobDescription& editor, const QString& name, const QString& text) {
    ui::typeInto(editor, name, "");
    // Ctrl+A selects the old text, so the typing that follows replaces it instead of being added
    // to it.
    ui::pressKey(ui::findControl(editor, name), Qt::Key_A, Qt::ControlModifier);
    ui::typeInto(editor, name, text);
}

// A post that fails ends OK at that table: the error box shows, nothing closes, the row stays
// pending, and Cancel still leaves.
TEST_F(JobDescTest, OkWithFailingPostKeepsEditorOpen) {
    const QStringList before = session.jobs();
    user.answer(kExitQuestion, Button::Yes);
    user.answer("Key violation: JOB.DB already holds Analyst; Accounts; North.", Button::OK);
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        // The job's key becomes that of another job: the post is a key violation.
        retype(editor, "JobTitle", "Analyst");
        retype(editor, "Section", "North");
        ui::click(editor, "OK1");
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(openTables(editor), (QList<bool>{true, true, true, true, true}));
        EXPECT_EQ(editor.Job->state(), db::State::Edit);
        ui::click(editor, "Cancel1");
    });
    session.callJobDesc("Clerk", "Accounts", "South");
    EXPECT_EQ(user.shown(), (ui::Shown{question(kExitQuestion),
                                       errorBox("Key violation: JOB.DB already holds Analyst; Accounts; North.")}));
    EXPECT_EQ(session.jobs(), before);
}

TEST_F(JobDescTest, EscIsCancel) {
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        // The typed value gives Esc something to discard; without it the unchanged files would
        // prove little.
        ui::typeInto(editor, "Holiday", "25");
        ui::pressKey(editor.Holiday, Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
        // This is the same pattern as after OK: four tables closed at once and Pay left open. It
        // tells Esc apart from the close box, which leaves all five open at this point.
        EXPECT_EQ(openTables(editor), (QList<bool>{false, false, false, false, true}));
    });
    const QStringList before = session.dataFiles();
    session.callJobDesc("Clerk", "Accounts", "South");
    EXPECT_EQ(user.shown(), ui::Shown());
    EXPECT_EQ(session.dataFiles(), before);
}

// The close box asks nothing and posts nothing; the tables close, dropping the edit, when the
// window is freed.
TEST_F(JobDescTest, CloseBoxAfterTypingStoresNothing) {
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        ui::typeInto(editor, "Weeklyhours", "40");
        // No answer is scripted, and the list of boxes must be empty afterwards, so closing this
        // way may not ask the exit question even with a change pending.
        editor.close();
        EXPECT_FALSE(editor.isVisible());
        // Hiding the window closes no table, so the edit is still pending here. That it was
        // dropped can be seen only from the files after the call.
        EXPECT_EQ(openTables(editor), (QList<bool>{true, true, true, true, true}));
    });
    const QStringList before = session.dataFiles();
    session.callJobDesc("Clerk", "Accounts", "South");
    EXPECT_EQ(user.shown(), ui::Shown());
    EXPECT_EQ(session.dataFiles(), before);
}

TEST_F(JobDescTest, F1WithAnyModifiersShowsHelpContext99) {
    session.writeSettings("Operations.hlp", "");
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        ui::pressKey(editor.JobTitle, Qt::Key_F1);
        ui::pressKey(editor.JobTitle, Qt::Key_F1, Qt::ShiftModifier);
        ui::pressKey(editor.Tab1, Qt::Key_F1, Qt::ControlModifier | Qt::AltModifier);
        ui::pressKey(editor.JobTitle, Qt::Key_F2);
        ui::holdKey(editor.Weeklyhours, Qt::Key_F1, 25); // one request when it goes up
        // In the open list of a look-up combo, which is a window of its own.
        for (ui::LookupComboBase* combo : {static_cast<ui::LookupComboBase*>(editor.DBLookupCombo1),
                                           static_cast<ui::LookupComboBase*>(editor.Paylookup)}) {
            combo->dropDown();
            ASSERT_TRUE(combo->isDroppedDown());
            ui::pressKey(combo->listView(), Qt::Key_F1);
            combo->closeUp();
        }
        ui::click(editor, "Cancel1");
    });
    session.callJobDesc("Clerk", "Accounts", "South");
    const ui::HelpRequest context99{"Operations.hlp", 99};
    EXPECT_EQ(user.helpRequests(),
              (QList<ui::HelpRequest>{context99, context99, context99, context99, context99, context99}));
    EXPECT_EQ(user.shown(), ui::Shown());
    EXPECT_EQ(ui::Application::instance().helpFile(), "Operations.hlp");
}

TEST_F(JobDescTest, F1WithoutTheHelpFileSaysSo) {
    user.answer("Cannot open the help file Operations.hlp.", ui::Button::OK);
    user.onModal("TJobDescription", [&](ui::Form& form) {
        ui::pressKey(editorOf(form).JobTitle, Qt::Key_F1);
        ui::click(form, "Cancel1");
    });
    session.callJobDesc("Clerk", "Accounts", "South");
    EXPECT_EQ(user.helpRequests(), (QList<ui::HelpRequest>{{"Operations.hlp", 99}}));
    EXPECT_EQ(user.shown().size(), 1);
    EXPECT_EQ(user.shown().value(0).icon, ui::Icon::Warning);
}

// A later table that cannot be opened: one error box, then the editor on its stored last page,
// with that table and those after it closed, and no first-run question.
TEST_F(JobDescTest, MissingEmplJobTableOpensEditorPartly) {
    EditorSession empty;
    empty.removeTable("EMPLJOB.DB");
    // The message contains the full path, so the text has to be built from this session's own
    // directory.
    const QString error = "Table does not exist: " + empty.dataDir() + "/EMPLJOB.DB.";
    user.answer(error, Button::OK);
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        EXPECT_EQ(editor.Tab1->activePage(), "Person Specification Report");
        // The tables open in the fixed order. Job succeeds, EmplJob fails, and the three after it
        // are not tried, which gives one true and four false.
        EXPECT_EQ(openTables(editor), (QList<bool>{true, false, false, false, false}));
        ui::click(editor, "Cancel1");
    });
    // The title is empty, so the host asks for no new job and the call goes straight on to the
    // window.
    empty.callJobDesc("", "", "");
    EXPECT_EQ(user.shown(), ui::Shown{errorBox(error)});
}

// A table file that holds another table stops the open; every call gives back the connection it
// opened on it, so calls on such a folder do not use up the process's file descriptors.
TEST_F(JobDescTest, RefusedTableFileKeepsNoDescriptor) {
    EditorSession odd;
    odd.removeTable("EMPLJOB.DB");
    db::createTableFile(odd.dataDir(), "Other.DB", {{"Key", db::FieldType::Text, 3}}, 1);
    ASSERT_TRUE(QFile::rename(odd.dataDir() + "/Other.DB", odd.dataDir() + "/EMPLJOB.DB"));
    const QString error = "Not a table file: " + odd.dataDir() + "/EMPLJOB.DB (it holds no table EMPLJOB).";
    auto descriptors = [] { return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System).size(); };
    auto call = [&] {
        user.answer(error, Button::OK);
        user.onModal("TJobDescription", [&](ui::Form& form) { ui::click(form, "Cancel1"); });
        odd.callJobDesc("", "", "");
    };
    call(); // the first call sets up what every call shares
    const qsizetype before = descriptors();
    for (int i = 0; i < 20; ++i)
        call();
    EXPECT_EQ(descriptors(), before);
    EXPECT_EQ(user.shown(), ui::Shown(21, errorBox(error)));
}

// Without the job table the call ends with the host's warning; the editor is not shown.
TEST_F(JobDescTest, MissingJobTableEndsWithWarning) {
    const struct {
        const char* name;
        bool noDirectoryKey;
    } cases[] = {{"JOB.DB missing", false}, {"no Directory key", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorSession s;
        QString error = "Table does not exist: " + s.dataDir() + "/JOB.DB.";
        // Without the key the directory reads as "ERROR", so the message names ERROR/JOB.DB
        // although the real table is still in the data directory.
        if (c.noDirectoryKey) {
            s.writeSettings("Quorix.ini", "[Default]\r\n");
            error = "Table does not exist: ERROR/JOB.DB (no directory ERROR).";
        } else {
            s.removeTable("JOB.DB");
        }
        // A user made for each case starts with no records, so the lists compared below belong to
        // this case alone.
        ui::ScriptedUser u{ui::failTest()};
        u.answer(error, Button::OK);
        u.answer(kHostWarning, Button::OK);
        s.callJobDesc("Clerk", "Accounts", "South");
        // Two boxes come from one failure: first the one with the table's error, then the host's
        // warning as the call ends.
        EXPECT_EQ(u.shown(), (ui::Shown{errorBox(error), hostWarning(kHostWarning)}));
        EXPECT_EQ(u.modalRuns(), QStringList());
        // The editor must leave no pointer behind, even when the call ends before the window is
        // shown.
        EXPECT_EQ(JobDescription, nullptr);
    }
}

TEST_F(JobDescTest, ReadOnlyLevel) {
    session.setLevel("0");
    // One snapshot serves both calls below, the refused append and the viewing, as neither may
    // change a data file.
    const QStringList before = session.dataFiles();

    // A missing job with a title cannot be appended.
    user.answer(kHostWarning, Button::OK);
    session.callJobDesc("Porter", "Estates", "West");
    // The refused append brings just the host's warning, with no error box before it, and the
    // window never runs.
    EXPECT_EQ(user.shown(), ui::Shown{hostWarning(kHostWarning)});
    EXPECT_EQ(user.modalRuns(), QStringList());

    // A job that exists opens for viewing; typing is refused.
    user.clearRecords();
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        EXPECT_EQ(editor.JobTitle->text(), "Clerk");
        ui::typeInto(editor, "Weeklyhours", "40");
        // "Clerk" has no weekly hours, so an empty text shows that none of the typed "40" was
        // taken, and Browse shows that no edit was begun.
        EXPECT_EQ(editor.Weeklyhours->text(), "");
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        ui::click(editor, "Cancel1");
    });
    session.callJobDesc("Clerk", "Accounts", "South");
    EXPECT_EQ(user.shown(), ui::Shown());
    EXPECT_EQ(session.dataFiles(), before);
}

// At level "0" the first-run question's append is refused in the error box and the editor opens.
TEST_F(JobDescTest, ReadOnlyEmptyJobTableRefusesFirstRunAppend) {
    EditorSession empty;
    // This replaces the level "1" that the constructor wrote, and it must come before the call to
    // have an effect on it.
    empty.setLevel("0");
    user.answer(kInsertQuestion, Button::Yes);
    user.answer("Cannot modify a read-only dataset.", Button::OK);
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        // Unlike a table that fails to open, the refused append does not stop the opening: the
        // editor still reaches page "Job", with no row to show.
        EXPECT_EQ(editor.Tab1->activePage(), "Job");
        EXPECT_TRUE(editor.Job->isEmpty());
        ui::click(editor, "Cancel1");
    });
    empty.callJobDesc("", "", "");
    // The question comes even at the read-only level; only after Yes is the append tried and
    // refused. No host warning follows, as this error ends in its own box.
    EXPECT_EQ(user.shown(), (ui::Shown{question(kInsertQuestion), errorBox("Cannot modify a read-only dataset.")}));
    EXPECT_EQ(empty.jobs(), QStringList());
}

} // namespace
