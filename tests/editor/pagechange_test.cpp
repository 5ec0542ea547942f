// The page change through the real editor window on real table files: numbering the job, storing
// it, ticking the category boxes and the Recompile buttons, driven by real clicks and keys.

#include "editor/jobdescription.h"
#include "editorsession.h"
#include "platform/db/table.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"
#include "platform/ui/tabstrip.h"
#include "uiinput.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using editortest::editorOf;
using editortest::EditorSession;
using ui::Button;
using ui::Icon;

ui::ShownBox errorBox(const QString& text) {
    return {ui::Application::instance().title(), text, {Button::OK}, Icon::Error};
}

const QString kReadOnly = "Cannot modify a read-only dataset.";

std::unique_ptr<db::Table> openTable(const EditorSession& session, const QString& name) {
    auto table = std::make_unique<db::Table>();
    table->setDatabaseName(session.dataDir());
    table->setTableName(name);
    table->open();
    return table;
}

// A job with its "Number" as text ("" for none).
void addJob(const EditorSession& session, const QString& title, const QString& department, const QString& section,
            const QString& number) {
    auto job = openTable(session, "JOB.DB");
    job->append();
    job->fieldByName("Job Title")->setAsString(title);
    job->fieldByName("Department")->setAsString(department);
    job->fieldByName("Section")->setAsString(section);
    job->fieldByName("Number")->setAsString(number);
    job->post();
}

// A job-description entry of a job under a section name and a number.
void addEntry(const EditorSession& session, const QString& title, const QString& department, const QString& section,
              const QString& element, const QString& subElement, int number) {
    auto entries = openTable(session, "JobDesc");
    entries->append();
    entries->fieldByName("Job Title")->setAsString(title);
    entries->fieldByName("Department")->setAsString(department);
    entries->fieldByName("Section")->setAsString(section);
    entries->fieldByName("Element")->setAsString(element);
    entries->fieldByName("Sub Element")->setAsString(subElement);
    entries->fieldByName("Number")->setAsInteger(number);
    entries->post();
}

// The stored jobs in key order, each as "title|department|section|number".
QStringList numberedJobs(const EditorSession& session) {
    auto job = openTable(session, "JOB.DB");
    QStringList rows;
    for (job->first(); !job->eof(); job->next()) {
        QStringList values;
        for (const char* name : {"Job Title", "Department", "Section", "Number"})
            values << job->fieldByName(name)->asString();
        rows << values.join('|');
    }
    return rows;
}

QString shownJob(const TJobDescription& editor) {
    return QStringList{editor.JobTitle->text(), editor.Department->text(), editor.Section->text()}.join('|');
}

// Names of the ticked category boxes, in the family's order.
QStringList tickedBoxes(const TJobDescription& editor) {
    QStringList ticked;
    for (const TJobDescription::CategoryBox& c : editor.CategoryBoxes())
        if (c.box->isChecked())
            ticked << c.box->objectName();
    return ticked;
}

// Selects the whole text of an edit and types text over it.
void retype(TJobDescription& editor, const QString& name, const QString& text) {
    QWidget* control = ui::requireControl(editor, name);
    ASSERT_NE(control, nullptr);
    control->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(control, text);
}

class PageChangeTest : public ::testing::Test {
protected:
    // Runs JobDesc on a job; act is what the user does in the editor before Cancel.
    void run(const QString& title, const QString& department, const QString& section,
             const std::function<void(TJobDescription&)>& act) {
        runEditor(session, user, {title, department, section}, act);
    }

    EditorSession session;
    ui::ScriptedUser user{ui::failTest()};
};

// The family of the 27 boxes: each box stands for its section name, on the page of its kind.
TEST_F(PageChangeTest, CategoryBoxFamily) {
    addJob(session, "Clerk", "Accounts", "South", "");
    run("Clerk", "Accounts", "South", [](TJobDescription& editor) {
        QStringList rows;
        for (const TJobDescription::CategoryBox& c : editor.CategoryBoxes()) {
            QString page = "elsewhere";
            for (const QString& name : editor.Tab1->pageNames())
                if (editor.Tab1->page(name) == c.box->parentWidget())
                    page = name;
            EXPECT_EQ(jobdata::sectionKind(c.kind).page, page);
            rows << QStringList{c.section, c.category, c.box->objectName(), c.box->text(), page}.join('|');
        }
        const QStringList expected{
            "People Objectives|People|People|People|Key Objectives",
            "Buildings Objectives|Buildings|buildings|Buildings|Key Objectives",
            "Equipment Objectives|Equipment|Equipment|Equipment|Key Objectives",
            "Money Objectives|Money|Money|Money|Key Objectives",
            "Information Objectives|Information|Information|Information|Key Objectives",
            "Other Objectives|Other|Other|Other|Key Objectives",
            "Supervisor Objectives|Supervisor|DirectSupervisor|Direct Supervisor|Key Objectives",
            "Internal Objectives|Internal|Internal1|Internal Customers|Key Objectives",
            "External Objectives|External|ExternalCustomers|External Customers|Key Objectives",
            "People Responsibility|People|People2|People|Key Responsibilities",
            "Buildings Responsibility|Buildings|Buildings2|Buildings|Key Responsibilities",
            "Equipment Responsibility|Equipment|Equipment2|Equipment|Key Responsibilities",
            "Money Responsibility|Money|Money2|Money|Key Responsibilities",
            "Information Responsibility|Information|Information2|Information|Key Responsibilities",
            "Other Responsibility|Other|Other2|Other|Key Responsibilities",
            "Supervisor Responsibility|Supervisor|Direct2|Direct Supervisor|Key Responsibilities",
            "Internal Responsibility|Internal|Internal2|Internal Customers|Key Responsibilities",
            "External Responsibility|External|External2|External Customers|Key Responsibilities",
            "People Duties|People|Peopledut|People|Key Duties",
            "Buildings Duties|Buildings|Builddut|Buildings|Key Duties",
            "Equipment Duties|Equipment|Equipdut|Equipment|Key Duties",
            "Money Duties|Money|MoneyDut|Money|Key Duties",
            "Information Duties|Information|Infodut|Information|Key Duties",
            "Other Duties|Other|Otherdut|Other|Key Duties",
            "Supervisor Duties|Supervisor|Directdut|Direct Supervisor|Key Duties",
            "Internal Duties|Internal|Internaldut|Internal Customers|Key Duties",
            "External Duties|External|ExternalDut|External Customers|Key Duties",
        };
        EXPECT_EQ(rows, expected);
        for (const TJobDescription::CategoryBox& c : editor.CategoryBoxes())
            EXPECT_EQ(editor.findChild<ui::CheckBox*>(c.box->objectName()), c.box);
    });
}

// A job with a number keeps it; one without (empty, 0, negative) gets one more than the highest
// number of its title, in every department and section, gaps not filled. Jobs of other titles do
// not count, and no other job's number changes.
TEST(PageChangeNumbering, NumbersTheJobByItsTitle) {
    const struct {
        const char* name;
        const char* number; // of the job shown, Clerk|Accounts|South
        QStringList others; // further jobs "title|department|section|number"
        const char* given;
        int curNumber; // after the page change
    } cases[] = {
        {"3 is kept", "3", {"Clerk|Accounts|North|1", "Clerk|Admin|East|5"}, "3", 0},
        {"empty is numbered", "", {"Clerk|Accounts|North|1", "Clerk|Accounts|Zone|2", "Clerk|Admin|East|5"}, "6", 6},
        {"0 is numbered", "0", {"Clerk|Accounts|North|1", "Clerk|Accounts|Zone|2", "Clerk|Admin|East|5"}, "6", 6},
        {"-2 is numbered", "-2", {"Clerk|Accounts|North|1", "Clerk|Accounts|Zone|2", "Clerk|Admin|East|5"}, "6", 6},
        {"first of its title",
         "",
         {"Analyst|Accounts|South|9", "Clerks|Accounts|South|7", "clerk|Accounts|South|8"},
         "1",
         1},
        {"others without numbers", "", {"Clerk|A|B|", "Clerk|Zoo|B|-4", "Clerk|Zoo|C|0"}, "1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorSession session;
        ui::ScriptedUser user{ui::failTest()};
        addJob(session, "Clerk", "Accounts", "South", c.number);
        for (const QString& other : c.others) {
            const QStringList v = other.split('|');
            addJob(session, v[0], v[1], v[2], v[3]);
        }
        QStringList expected = numberedJobs(session);
        expected.replaceInStrings(QRegularExpression("^Clerk\\|Accounts\\|South\\|.*$"),
                                  QString("Clerk|Accounts|South|") + c.given);
        user.onModal("TJobDescription", [&](ui::Form& form) {
            TJobDescription& editor = editorOf(form);
            ui::clickTab(editor, "Tab1", 1);
            EXPECT_EQ(editor.JobNumber->asString(), c.given);
            EXPECT_EQ(editor.CurrentNumber(), c.curNumber);
            EXPECT_EQ(editor.Job->state(), db::State::Browse);
            EXPECT_FALSE(editor.Job->hasRange());
            EXPECT_EQ(shownJob(editor), "Clerk|Accounts|South");
            ui::click(editor, "Cancel1");
        });
        session.callJobDesc("Clerk", "Accounts", "South");
        EXPECT_EQ(numberedJobs(session), expected);
    }
}

// The jobs of the title are looked through without moving the job shown: its controls show it
// alone throughout the page change.
TEST_F(PageChangeTest, JobShownNeverMoves) {
    for (const char* department : {"Accounts", "Admin", "Estates", "Zoo"})
        addJob(session, "Clerk", department, "South", department == QString("Estates") ? "" : "4");
    run("Clerk", "Estates", "South", [](TJobDescription& editor) {
        QStringList seen;
        QObject::connect(editor.Jobset, &db::DataSource::dataChanged, &editor,
                         [&](db::Field*) { seen << shownJob(editor) + "|" + editor.JobDepartment->asString(); });
        ui::clickTab(editor, "Tab1", 4);
        QObject::disconnect(editor.Jobset, &db::DataSource::dataChanged, &editor, nullptr);
        EXPECT_EQ(editor.JobNumber->asString(), "5");
        EXPECT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.filter("Estates").size(), seen.size()) << seen.join(", ").toStdString();
    });
}

// A job that JobDesc appended is stored and numbered at the first page change and stays shown;
// the jobs of its title keep their numbers, also the one that sorts after it.
TEST_F(PageChangeTest, NewJobIsStoredNumberedAndStillShown) {
    addJob(session, "Clerk", "Accounts", "North", "1");
    addJob(session, "Clerk", "Zoo", "East", "2");
    run("Clerk", "Estates", "West", [](TJobDescription& editor) {
        ASSERT_EQ(editor.Job->state(), db::State::Insert);
        ui::clickTab(editor, "Tab1", 2);
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        EXPECT_EQ(shownJob(editor), "Clerk|Estates|West");
        EXPECT_EQ(editor.JobNumber->asString(), "3");
    });
    EXPECT_EQ(numberedJobs(session),
              (QStringList{"Clerk|Accounts|North|1", "Clerk|Estates|West|3", "Clerk|Zoo|East|2"}));
}

// On an empty job table the first page change stores one job with an empty key and number 1.
TEST_F(PageChangeTest, EmptyJobTableStoresOneBlankJob) {
    user.answer("Do you wish to insert a new record?", Button::No);
    run("", "", "", [](TJobDescription& editor) {
        ASSERT_TRUE(editor.Job->isEmpty());
        ui::clickTab(editor, "Tab1", 0);
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        EXPECT_FALSE(editor.Job->isEmpty());
        EXPECT_EQ(editor.JobNumber->asString(), "1");
        EXPECT_EQ(editor.CurrentNumber(), 1);
        ui::clickTab(editor, "Tab1", 1);
        EXPECT_EQ(editor.JobNumber->asString(), "1");
    });
    EXPECT_EQ(numberedJobs(session), QStringList{"|||1"});
}

// An untouched new row over a table with jobs is dropped by the page change; the job it stood over
// keeps its number.
TEST_F(PageChangeTest, UntouchedNewRowIsDropped) {
    addJob(session, "Clerk", "Accounts", "South", "3");
    addJob(session, "Cook", "Kitchen", "East", "");
    run("Clerk", "Accounts", "South", [](TJobDescription& editor) {
        editor.Job->insert();
        ui::clickTab(editor, "Tab1", 1);
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        EXPECT_EQ(shownJob(editor), "Clerk|Accounts|South");
        EXPECT_EQ(editor.JobNumber->asString(), "3");
        EXPECT_EQ(editor.CurrentNumber(), 0);
    });
    EXPECT_EQ(numberedJobs(session), (QStringList{"Clerk|Accounts|South|3", "Cook|Kitchen|East|"}));
}

// A job whose key the user changed is stored under its new key and numbered by its new title.
TEST_F(PageChangeTest, ChangedKeyThenPageChange) {
    addJob(session, "Clerk", "Accounts", "South", "");
    addJob(session, "Cook", "Kitchen", "East", "4");
    run("Clerk", "Accounts", "South", [](TJobDescription& editor) {
        retype(editor, "JobTitle", "Cook");
        retype(editor, "Weeklyhours", "37");
        ui::clickTab(editor, "Tab1", 1);
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        EXPECT_EQ(shownJob(editor), "Cook|Accounts|South");
        EXPECT_EQ(editor.JobNumber->asString(), "5");
    });
    EXPECT_EQ(numberedJobs(session), (QStringList{"Cook|Accounts|South|5", "Cook|Kitchen|East|4"}));
    EXPECT_EQ(session.jobs().first(), "Cook|Accounts|South||37");
}

// 32767 is the highest number: one more is refused with the field's range message, the handler
// ends there with the job in edit, and nothing is stored.
TEST_F(PageChangeTest, NumberBeyond32767IsRefused) {
    addJob(session, "Clerk", "Accounts", "North", "32767");
    addJob(session, "Clerk", "Accounts", "South", "");
    const QString message = "32768 is not a valid value for field 'Number'. The allowed range is -32768 to 32767.";
    user.answer(message, Button::OK);
    run("Clerk", "Accounts", "South", [](TJobDescription& editor) {
        ui::clickTab(editor, "Tab1", 5);
        EXPECT_EQ(editor.Job->state(), db::State::Edit);
        EXPECT_EQ(editor.JobNumber->asString(), "");
        EXPECT_FALSE(editor.Button5->isVisible());
    });
    EXPECT_EQ(user.shown(), ui::Shown{errorBox(message)});
    EXPECT_EQ(numberedJobs(session), (QStringList{"Clerk|Accounts|North|32767", "Clerk|Accounts|South|"}));
}

// Every way the user changes the page runs the handler, the tab already shown and beside the tabs
// included: each run ticks the box of the job's entry again; the Recompile buttons follow the page.
// Setting the page from the program runs nothing.
TEST_F(PageChangeTest, EveryUserPageChangeAndTheRecompileButtons) {
    addJob(session, "Clerk", "Accounts", "South", "1");
    addEntry(session, "Clerk", "Accounts", "South", "Money Duties", "Pay", 1);
    run("Clerk", "Accounts", "South", [](TJobDescription& editor) {
        editor.Tab1->setPageIndex(5);
        EXPECT_FALSE(editor.MoneyDut->isChecked());
        EXPECT_FALSE(editor.Button5->isVisible());
        editor.Tab1->setPageIndex(0);

        QWidget* strip = editor.Tab1->tabStrip();
        const auto key = [strip](Qt::Key k) {
            strip->setFocus();
            ui::pressKey(strip, k);
        };
        // Each step: a way to change the page, then the page shown and the visible buttons.
        const struct {
            const char* step;
            std::function<void()> act;
            const char* page;
            bool button5, button6;
        } steps[] = {
            {"tab already shown", [&] { ui::clickTab(editor, "Tab1", 0); }, "Job", false, false},
            {"Job Description", [&] { ui::clickTab(editor, "Tab1", 5); }, "Job Description", true, false},
            {"its tab again", [&] { ui::clickTab(editor, "Tab1", 5); }, "Job Description", true, false},
            {"Report", [&] { ui::clickTab(editor, "Tab1", 6); }, "Person Specification Report", false, true},
            {"beside the tabs", [&] { ui::clickTab(editor, "Tab1", -1); }, "Person Specification Report", false, true},
            {"Right from the last", [&] { key(Qt::Key_Right); }, "Job", false, false},
            {"Left from the first", [&] { key(Qt::Key_Left); }, "Person Specification Report", false, true},
            {"Up", [&] { key(Qt::Key_Up); }, "Job Description", true, false},
            {"Down", [&] { key(Qt::Key_Down); }, "Person Specification Report", false, true},
            {"Key Duties", [&] { ui::clickTab(editor, "Tab1", 3); }, "Key Duties", false, false},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.step);
            editor.MoneyDut->setChecked(false);
            s.act();
            EXPECT_EQ(editor.Tab1->activePage(), s.page);
            EXPECT_EQ(editor.Button5->isVisible(), s.button5);
            EXPECT_EQ(editor.Button6->isVisible(), s.button6);
            EXPECT_TRUE(editor.MoneyDut->isChecked());
            EXPECT_EQ(editor.Job->state(), db::State::Browse);
        }
    });
}

// The boxes of the job's entries under its current number are ticked, by exact section name; the
// user's unticking is undone at the next page change; moving to a job without entries keeps them.
TEST_F(PageChangeTest, CategoryChecks) {
    addJob(session, "Clerk", "Accounts", "South", "2");
    addJob(session, "Clerk", "Accounts", "Zoo", "1");
    const struct {
        const char* element;
        int number;
    } entries[] = {
        {"People Objectives", 2}, {"External Responsibility", 2}, {"Other Duties", 2},      {"Money Duties", 1},
        {"people objectives", 2}, {"Buildings Objectives ", 2},   {" Equipment Duties", 2}, {"Supervisor", 2},
        {"Internal Duties", 0},
    };
    int sub = 0;
    for (const auto& e : entries)
        addEntry(session, "Clerk", "Accounts", "South", e.element, QString::number(++sub), e.number);
    // Entries of another job of the same title and department tick nothing here.
    addEntry(session, "Clerk", "Accounts", "North", "Money Objectives", "x", 2);
    addEntry(session, "Clerk", "Accounts", "Zoo", "Money Duties", "x", 2);

    const QStringList ticked{"People", "External2", "Otherdut"};
    run("Clerk", "Accounts", "South", [&](TJobDescription& editor) {
        EXPECT_EQ(tickedBoxes(editor), QStringList());
        ui::clickTab(editor, "Tab1", 1);
        EXPECT_EQ(tickedBoxes(editor), ticked);
        EXPECT_FALSE(editor.JobDesc->hasRange());

        // Unticked by the user, ticked again by the next page change.
        ui::click(editor, "People");
        EXPECT_FALSE(editor.People->isChecked());
        ui::click(editor, "Money");
        ui::clickTab(editor, "Tab1", 1);
        EXPECT_EQ(tickedBoxes(editor), (QStringList{"People", "Money", "External2", "Otherdut"}));

        // The next job (Zoo, number 1) has an entry under number 2 only: it ticks nothing, and the
        // boxes ticked for the earlier job stay ticked.
        ui::clickTab(editor, "Tab1", 0);
        QTest::mouseClick(editor.DBNavigator1->button(ui::NavButton::Next), Qt::LeftButton);
        ASSERT_EQ(shownJob(editor), "Clerk|Accounts|Zoo");
        ui::clickTab(editor, "Tab1", 3);
        EXPECT_EQ(editor.JobNumber->asString(), "1");
        EXPECT_EQ(tickedBoxes(editor), (QStringList{"People", "Money", "External2", "Otherdut"}));
    });
}

// At level "0" every page change shows the read-only message and does nothing else: no number, no
// box, no Recompile button, not one byte of any table file changed.
TEST_F(PageChangeTest, ReadOnlyLevelShowsTheMessageOnEveryPageChange) {
    addJob(session, "Clerk", "Accounts", "South", "");
    addEntry(session, "Clerk", "Accounts", "South", "People Objectives", "x", 0);
    session.setLevel("0");
    const QStringList before = session.dataFiles();
    for (int i = 0; i < 4; ++i)
        user.answer(kReadOnly, Button::OK);
    run("Clerk", "Accounts", "South", [](TJobDescription& editor) {
        ui::clickTab(editor, "Tab1", 5);
        ui::clickTab(editor, "Tab1", 5);
        ui::clickTab(editor, "Tab1", 6);
        editor.Tab1->tabStrip()->setFocus();
        ui::pressKey(editor.Tab1->tabStrip(), Qt::Key_Right);
        EXPECT_EQ(editor.Tab1->activePage(), "Job");
        EXPECT_EQ(editor.JobNumber->asString(), "");
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        EXPECT_EQ(tickedBoxes(editor), QStringList());
        EXPECT_FALSE(editor.Button5->isVisible());
        EXPECT_FALSE(editor.Button6->isVisible());
    });
    EXPECT_EQ(user.shown(), ui::Shown(4, errorBox(kReadOnly)));
    EXPECT_EQ(session.dataFiles(), before);
}

} // namespace
