// Choosing an element category through the real editor window on real table files: the six radio
// groups of the element family, the job-element dialog when the job has no element of its own, the
// range on the section, the current element and the job's number.

#include "dialogs/newjobelem.h"
#include "editor/jobdescription.h"
#include "editorsession.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using editortest::editorOf;
using editortest::EditorSession;
using ui::Button;
using ui::Icon;

TNewJobElem& dialogOf(ui::Form& form) { return static_cast<TNewJobElem&>(form); }

ui::ShownBox errorBox(const QString& text) {
    return {ui::Application::instance().title(), text, {Button::OK}, Icon::Error};
}
QString rangeMessage(int value) {
    return QString("%1 is not a valid value for field 'Number'. The allowed range is 1 to 999.").arg(value);
}

// Shows the member's page (a change by the program, which raises no page click) and clicks the item.
void choose(TJobDescription& editor, ElementMember member, int item) {
    const ElementPanel& m = editor.ElementPanelOf(member);
    editor.Tab1->setActivePage(m.page());
    ui::clickItem(editor, m.names.group, item);
}

// What the element panels show: section, sub heading and number of the element table's current row.
QString shownElement(const TJobDescription& editor, ElementMember member) {
    const ElementPanel& m = editor.ElementPanelOf(member);
    return QStringList{m.section->text(), m.subSection->text(), m.number->text()}.join('|');
}

// Open: shown (also while its page is not) and enabled.
bool isOpen(const ElementPanel& m) { return !m.panel->isHidden() && m.panel->isEnabled(); }

// The dialog as it opened: its element's section, sub heading and number.
QString dialogElement(const TNewJobElem& dialog) {
    return QStringList{dialog.elemheading->text(), dialog.elemsubheading->text(), dialog.elemnumber->text()}.join('|');
}

class CategoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.addJob("Clerk", "Accounts", "South");
        session.setJobNumber("Clerk", "Accounts", "South", "2");
        session.addElement("People Objectives", "Analyst", "1", "Checks the ledgers.");
        session.addElement("People Objectives", "Clerk", "2", "Keeps the ledgers.");
        session.addElement("Money Objectives", "Clerk", "2", "Pays the invoices.");
    }

    // Queues the editor's run on Clerk: steps act in it, then it is left with Cancel. Dialogs that
    // steps open are queued after it.
    void onEditor(const std::function<void(TJobDescription&)>& steps) {
        user.onModal("TJobDescription", [steps](ui::Form& form) {
            steps(editorOf(form));
            ui::click(form, "Cancel1");
        });
    }
    // The dialog opened next is handed to steps, which must close it.
    void onDialog(const std::function<void(TNewJobElem&)>& steps) {
        user.onModal("TNewJobElem", [steps](ui::Form& form) { steps(dialogOf(form)); });
    }
    void run() { session.callJobDesc("Clerk", "Accounts", "South"); }

    EditorSession session;
    ui::ScriptedUser user{ui::failTest()};
};

// The job's own element exists: no dialog; the panel shows the section's first element, which is
// the current element and gives the job its number, posted at once.
TEST_F(CategoryTest, OwnElementShowsTheSectionsFirstElement) {
    onEditor([&](TJobDescription& editor) {
        choose(editor, ElementMember::Resources, 0); // "People"
        EXPECT_TRUE(isOpen(editor.ElementPanelOf(ElementMember::Resources)));
        EXPECT_EQ(shownElement(editor, ElementMember::Resources), "People Objectives|Analyst|1");
        EXPECT_EQ(editor.DescriptionObjRes()->toPlainText(), "Checks the ledgers.");
        EXPECT_EQ(editor.CurrentSubSection(), "Analyst");
        EXPECT_EQ(editor.CurrentNumber(), 1);
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        EXPECT_EQ(session.jobNumber("Clerk", "Accounts", "South"), "1");
        EXPECT_EQ(editor.JobElem->state(), db::State::Edit);
        EXPECT_TRUE(editor.JobElem->hasRange());
        EXPECT_EQ(editor.Resources()->itemIndex(), 0);
        // The range holds the section alone.
        editor.JobElem->last();
        EXPECT_EQ(shownElement(editor, ElementMember::Resources), "People Objectives|Clerk|2");
    });
    run();
    EXPECT_EQ(user.modalRuns(), (QStringList{"TJobDescription"}));
    EXPECT_EQ(user.shown(), ui::Shown());
}

// Each of the six groups opens its own panel on the chosen category of its own kind; the other
// panels stay closed.
TEST_F(CategoryTest, EachGroupOpensItsPanelOnItsSection) {
    const struct {
        ElementMember member;
        const char* section; // of the last item
    } cases[] = {
        {ElementMember::Resources, "Other Objectives"},
        {ElementMember::Account, "External Objectives"},
        {ElementMember::ResRespGroup, "Other Responsibility"},
        {ElementMember::AccountRespGroup, "External Responsibility"},
        {ElementMember::Resedit, "Other Duties"},
        {ElementMember::Accedit, "External Duties"},
    };
    for (const auto& c : cases)
        session.addElement(c.section, "Clerk", "2", "");
    onEditor([&](TJobDescription& editor) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.section);
            const ElementPanel& m = editor.ElementPanelOf(c.member);
            choose(editor, c.member, m.categories().size() - 1);
            EXPECT_EQ(shownElement(editor, c.member), QString(c.section) + "|Clerk|2");
            for (const auto& other : cases)
                EXPECT_EQ(isOpen(editor.ElementPanelOf(other.member)), &other <= &c);
        }
    });
    run();
    EXPECT_EQ(user.modalRuns(), QStringList{"TJobDescription"});
}

// No element of the job's own: the dialog opens on a new element of the section with the job's
// title and number; confirmed with a description, the panel shows the section's first element.
TEST_F(CategoryTest, MissingElementIsWrittenInTheDialog) {
    session.addElement("Buildings Objectives", "Accountant", "5", "Keeps the office.");
    QString opened;
    onEditor([&](TJobDescription& editor) {
        choose(editor, ElementMember::Resources, 1); // "Buildings"
        EXPECT_EQ(shownElement(editor, ElementMember::Resources), "Buildings Objectives|Accountant|5");
        EXPECT_EQ(editor.CurrentSubSection(), "Accountant");
        EXPECT_EQ(editor.CurrentNumber(), 5);
        EXPECT_EQ(session.jobNumber("Clerk", "Accounts", "South"), "5");
        EXPECT_EQ(editor.JobElem->state(), db::State::Edit);
    });
    onDialog([&](TNewJobElem& dialog) {
        opened = dialogElement(dialog);
        EXPECT_EQ(dialog.elemdescription->toPlainText(), "");
        ui::typeInto(dialog, "elemdescription", "Opens the office.");
        ui::click(dialog, "BitBtn1");
    });
    run();
    EXPECT_EQ(opened, "Buildings Objectives|Clerk|2");
    EXPECT_EQ(user.modalRuns(), (QStringList{"TJobDescription", "TNewJobElem"}));
    EXPECT_TRUE(session.elements().contains("Buildings Objectives|Clerk|2|Opens the office."));
    EXPECT_EQ(NewJobElem, nullptr);
}

// A job without a number searches for an element without one; a new element is numbered 1.
TEST_F(CategoryTest, JobWithoutNumber) {
    session.setJobNumber("Clerk", "Accounts", "South", "");
    session.addElement("Money Objectives", "Clerk", "", "Unnumbered.");
    QString opened;
    onEditor([&](TJobDescription& editor) {
        // "People Objectives" has numbered elements only: the dialog.
        choose(editor, ElementMember::Resources, 0);
        EXPECT_EQ(opened, "People Objectives|Clerk|1");
        // "Money Objectives" has the job's element without a number: found, and it sorts first.
        choose(editor, ElementMember::Resources, 3);
        EXPECT_EQ(shownElement(editor, ElementMember::Resources), "Money Objectives|Clerk|");
        EXPECT_EQ(editor.CurrentNumber(), 0);
    });
    onDialog([&](TNewJobElem& dialog) {
        opened = dialogElement(dialog);
        ui::click(dialog, "BitBtn2");
    });
    run();
    EXPECT_EQ(user.modalRuns(), (QStringList{"TJobDescription", "TNewJobElem"}));
    EXPECT_EQ(session.jobNumber("Clerk", "Accounts", "South"), "0");
}

// The host's new job, not stored yet, is posted by the choice with all it holds and the number of
// the section's first element.
TEST_F(CategoryTest, NewJobIsPostedWithTheElementsNumber) {
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        ASSERT_EQ(editor.Job->state(), db::State::Insert);
        ui::typeInto(editor, "Weeklyhours", "37");
        choose(editor, ElementMember::Resources, 0);
        EXPECT_EQ(editor.Job->state(), db::State::Browse);
        ui::click(form, "Cancel1");
    });
    user.onModal("TNewJobElem", [](ui::Form& form) {
        ui::typeInto(form, "elemdescription", "Carries the post.");
        ui::click(form, "BitBtn1");
    });
    session.callJobDesc("Porter", "Estates", "West");
    EXPECT_TRUE(session.jobs().contains("Porter|Estates|West||37"));
    EXPECT_EQ(session.jobNumber("Porter", "Estates", "West"), "1");
    EXPECT_TRUE(session.elements().contains("People Objectives|Porter|1|Carries the post."));
}

// Job numbers outside 1 to 999: the three-value search is refused with the range message; in
// AccountRespGroup, on an empty section, 0 gives the new element the number 1 and 1000 is refused
// before the dialog shows, which is then freed with its element dropped.
TEST_F(CategoryTest, JobNumbersOutsideTheElementRange) {
    const struct {
        const char* name;
        ElementMember member;
        int item;
        const char* number;
        QString dialog; // the dialog's element; empty: no dialog, the range message instead
    } cases[] = {
        {"Resources 0", ElementMember::Resources, 0, "0", ""},
        {"Resources 1000", ElementMember::Resources, 0, "1000", ""},
        {"AccountRespGroup 0", ElementMember::AccountRespGroup, 0, "0", "Supervisor Responsibility|Clerk|1"},
        {"AccountRespGroup 1000", ElementMember::AccountRespGroup, 1, "1000", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session.setJobNumber("Clerk", "Accounts", "South", c.number);
        const QStringList before = session.elements();
        const QString refused = rangeMessage(QString(c.number).toInt());
        ui::ScriptedUser user(ui::failTest());
        QString opened;
        user.onModal("TJobDescription", [&](ui::Form& form) {
            TJobDescription& editor = editorOf(form);
            editor.JobElem->last();
            choose(editor, c.member, c.item);
            EXPECT_TRUE(isOpen(editor.ElementPanelOf(c.member)));
            if (c.dialog.isEmpty()) {
                // The panel on the first element of the whole library, nothing pending.
                EXPECT_EQ(shownElement(editor, c.member), "Money Objectives|Clerk|2");
                EXPECT_FALSE(editor.JobElem->hasRange());
                EXPECT_EQ(editor.JobElem->state(), db::State::Browse);
                EXPECT_EQ(NewJobElem, nullptr);
            }
            ui::click(form, "OK1");
        });
        if (c.dialog.isEmpty()) {
            user.answer(refused, Button::OK);
        } else {
            user.onModal("TNewJobElem", [&](ui::Form& form) {
                opened = dialogElement(dialogOf(form));
                ui::click(form, "BitBtn2");
            });
        }
        user.answer("Are you sure you wish to exit job description?", Button::Yes);
        session.callJobDesc("Clerk", "Accounts", "South");
        EXPECT_EQ(opened, c.dialog);
        EXPECT_EQ(session.jobNumber("Clerk", "Accounts", "South"), c.number);
        if (c.dialog.isEmpty()) {
            EXPECT_EQ(user.shown().first(), errorBox(refused));
            EXPECT_EQ(user.modalRuns(), QStringList{"TJobDescription"});
            // The element of a dialog never shown is not stored, not even by the editor's OK.
            EXPECT_EQ(session.elements(), before);
        }
        EXPECT_EQ(user.pending(), QStringList());
    }
}

// The dialog closed on an element without a description: the element stays (stored after OK,
// pending after Cancel), the panel open on it, the table without a range; the current element and
// the job are as before. A pending element is posted by the next category choice and by the
// editor's OK, and dropped by the editor's Cancel.
TEST_F(CategoryTest, DialogClosedWithoutDescription) {
    const struct {
        const char* name;
        const char* dialogButton;
        const char* then; // "OK1", "Cancel1" or "choose": another category
        bool stored;
        int item; // a category without an element, one per case
    } cases[] = {
        {"confirmed", "BitBtn1", "Cancel1", true, 1},
        {"cancelled, then the editor's OK", "BitBtn2", "OK1", true, 2},
        {"cancelled, then the editor's Cancel", "BitBtn2", "Cancel1", false, 4},
        {"cancelled, then another category", "BitBtn2", "choose", true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScriptedUser user(ui::failTest());
        const QString section = jobdata::resourceCategories().at(c.item) + " Objectives";
        const QString own = section + "|Clerk|2|";
        user.onModal("TJobDescription", [&](ui::Form& form) {
            TJobDescription& editor = editorOf(form);
            choose(editor, ElementMember::Resources, c.item);
            EXPECT_TRUE(isOpen(editor.ElementPanelOf(ElementMember::Resources)));
            EXPECT_EQ(shownElement(editor, ElementMember::Resources), section + "|Clerk|2");
            EXPECT_FALSE(editor.JobElem->hasRange());
            EXPECT_EQ(editor.JobElem->state(),
                      QString(c.dialogButton) == "BitBtn1" ? db::State::Browse : db::State::Insert);
            EXPECT_EQ(editor.CurrentSubSection(), "");
            EXPECT_EQ(editor.CurrentNumber(), 0);
            EXPECT_EQ(editor.Resources()->itemIndex(), c.item);
            if (QString(c.then) == "choose") {
                choose(editor, ElementMember::Resources, 3); // "Money": the job's own element
                EXPECT_TRUE(session.elements().contains(own));
                ui::click(form, "Cancel1");
            } else {
                ui::click(form, c.then);
            }
        });
        user.onModal("TNewJobElem", [&](ui::Form& form) { ui::click(form, c.dialogButton); });
        if (QString(c.then) == "OK1")
            user.answer("Are you sure you wish to exit job description?", Button::Yes);
        run();
        EXPECT_EQ(session.elements().contains(own), c.stored);
        EXPECT_EQ(session.jobNumber("Clerk", "Accounts", "South"), "2");
        EXPECT_EQ(user.pending(), QStringList());
        EXPECT_EQ(user.unexpected(), QStringList());
    }
}

// Cancelled while the new element holds a description (by a click, or by Esc with the text still
// in the memo): the choice goes on and stores the element.
TEST_F(CategoryTest, DialogCancelledWithDescription) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Cancel clicked");
        ui::ScriptedUser user(ui::failTest());
        const QString section = escape ? "Other Duties" : "Equipment Duties";
        user.onModal("TJobDescription", [&](ui::Form& form) {
            TJobDescription& editor = editorOf(form);
            choose(editor, ElementMember::Resedit, escape ? 5 : 2);
            EXPECT_EQ(shownElement(editor, ElementMember::Resedit), section + "|Clerk|2");
            EXPECT_TRUE(editor.JobElem->hasRange());
            EXPECT_EQ(editor.CurrentSubSection(), "Clerk");
            EXPECT_EQ(editor.CurrentNumber(), 2);
            ui::click(form, "Cancel1");
        });
        user.onModal("TNewJobElem", [&](ui::Form& form) {
            TNewJobElem& dialog = dialogOf(form);
            ui::typeInto(dialog, "elemdescription", "Orders the stationery.");
            if (escape)
                ui::pressKey(dialog.elemdescription, Qt::Key_Escape);
            else
                ui::click(dialog, "BitBtn2");
        });
        run();
        EXPECT_TRUE(session.elements().contains(section + "|Clerk|2|Orders the stationery."));
    }
}

// A title of 30 characters: the new element's sub heading and the search take its first 25, so
// jobs whose titles agree in those find each other's element.
TEST_F(CategoryTest, LongTitleIsCutToTheSubHeading) {
    const QString title = "Senior Principal Administrator";
    ASSERT_EQ(title.size(), 30);
    const QString cut = title.left(25);
    session.addJob(title, "Admin", "East");
    session.setJobNumber(title, "Admin", "East", "3");
    session.addElement("Money Duties", cut, "3", "Written for Senior Principal Administrative.");
    QString opened;
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        choose(editor, ElementMember::Resedit, 3); // "Money": found by the cut title
        EXPECT_EQ(shownElement(editor, ElementMember::Resedit), "Money Duties|" + cut + "|3");
        choose(editor, ElementMember::Resedit, 0); // "People": the dialog
        ui::click(form, "Cancel1");
    });
    user.onModal("TNewJobElem", [&](ui::Form& form) {
        opened = dialogElement(dialogOf(form));
        ui::click(form, "BitBtn2");
    });
    session.callJobDesc(title, "Admin", "East");
    EXPECT_EQ(opened, "People Duties|" + cut + "|3");
}

// Both panels of a page open at once show the first element of the section chosen last. Choosing
// the chosen item again runs nothing; once the choice is cleared it runs again.
TEST_F(CategoryTest, BothPanelsOpenAndTheChosenItemAgain) {
    session.addElement("Supervisor Objectives", "Clerk", "1", "Reports to the chief clerk.");
    session.addElement("Supervisor Objectives", "Boss", "7", "Reports to the board.");
    onEditor([&](TJobDescription& editor) {
        choose(editor, ElementMember::Resources, 0); // "People": the job's number becomes 1
        choose(editor, ElementMember::Account, 0);   // "Supervisor"
        EXPECT_TRUE(isOpen(editor.ElementPanelOf(ElementMember::Resources)));
        EXPECT_TRUE(isOpen(editor.ElementPanelOf(ElementMember::Account)));
        EXPECT_EQ(shownElement(editor, ElementMember::Resources), "Supervisor Objectives|Boss|7");
        EXPECT_EQ(shownElement(editor, ElementMember::Account), "Supervisor Objectives|Boss|7");
        EXPECT_EQ(editor.CurrentNumber(), 7);

        // The job's number is 7 now, and "Supervisor Objectives" holds no Clerk 7: were the handler
        // to run again, the dialog would open.
        ui::clickItem(editor, "Account", 0);
        EXPECT_EQ(user.modalRuns(), QStringList{"TJobDescription"});
        editor.Account()->setItemIndex(-1);
        ui::clickItem(editor, "Account", 0);
        EXPECT_EQ(user.modalRuns(), (QStringList{"TJobDescription", "TNewJobElem"}));
    });
    onDialog([](TNewJobElem& dialog) { ui::click(dialog, "BitBtn2"); });
    run();
}

// On "Key Duties" an opened panel shows its "Title" label, also after it was hidden; the panels of
// the other pages have none.
TEST_F(CategoryTest, KeyDutiesTitleLabels) {
    session.addElement("People Duties", "Clerk", "2", "Files the letters.");
    session.addElement("Supervisor Duties", "Clerk", "2", "Answers to the chief clerk.");
    onEditor([&](TJobDescription& editor) {
        choose(editor, ElementMember::Resedit, 0);
        EXPECT_TRUE(editor.Title7()->isVisible());
        EXPECT_TRUE(editor.Title8()->isHidden());
        choose(editor, ElementMember::Accedit, 0);
        EXPECT_TRUE(editor.Title8()->isVisible());
        // As the panel's OK or Cancel leaves it: label hidden, no item chosen.
        editor.Title7()->hide();
        editor.Resedit()->setItemIndex(-1);
        choose(editor, ElementMember::Resedit, 0);
        EXPECT_TRUE(editor.Title7()->isVisible());
        for (ElementMember member : {ElementMember::Resources, ElementMember::Account, ElementMember::ResRespGroup,
                                     ElementMember::AccountRespGroup})
            EXPECT_EQ(editor.ElementPanelOf(member).title, nullptr);
    });
    run();
}

// Read-only tables: with the job's own element the choice ends at the job's post; without it the
// dialog's creation cannot append and the first write fails, so no dialog shows. No file changes.
TEST_F(CategoryTest, ReadOnlyLevel) {
    session.setLevel("0");
    const QStringList before = session.dataFiles();
    onEditor([&](TJobDescription& editor) {
        choose(editor, ElementMember::Resources, 0); // own element: steps 1 to 7, then the post
        EXPECT_EQ(shownElement(editor, ElementMember::Resources), "People Objectives|Analyst|1");
        EXPECT_EQ(editor.CurrentNumber(), 1);
        EXPECT_EQ(editor.JobNumber->asString(), "2");
        choose(editor, ElementMember::Account, 1); // "Internal": no element
        EXPECT_TRUE(isOpen(editor.ElementPanelOf(ElementMember::Account)));
        EXPECT_EQ(NewJobElem, nullptr);
    });
    user.answer("Cannot modify a read-only dataset.", Button::OK);
    user.answer("Cannot modify a read-only dataset.", Button::OK);
    user.answer("Dataset not in edit or insert mode.", Button::OK);
    run();
    EXPECT_EQ(user.shown(),
              (ui::Shown{errorBox("Cannot modify a read-only dataset."), errorBox("Cannot modify a read-only dataset."),
                         errorBox("Dataset not in edit or insert mode.")}));
    EXPECT_EQ(user.modalRuns(), QStringList{"TJobDescription"});
    EXPECT_EQ(session.dataFiles(), before);
}

} // namespace
