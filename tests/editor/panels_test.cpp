// Working in the element panels through the real editor window on real table files: the
// navigators record the current element, Insert writes a new element in the job-element dialog and
// rates it at once, OK stores the element shown and closes the panel, Cancel closes it.

#include "dialogs/importancedialog.h"
#include "dialogs/newjobelem.h"
#include "editor/jobdescription.h"
#include "editorsession.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using editortest::editorOf;
using editortest::EditorSession;
using ui::Button;
using ui::Icon;
using ui::NavButton;

TNewJobElem& dialogOf(ui::Form& form) { return static_cast<TNewJobElem&>(form); }

constexpr ElementMember kMembers[] = {ElementMember::Resources,    ElementMember::Account,
                                      ElementMember::ResRespGroup, ElementMember::AccountRespGroup,
                                      ElementMember::Resedit,      ElementMember::Accedit};

ui::ShownBox errorBox(const QString& text) {
    return {ui::Application::instance().title(), text, {Button::OK}, Icon::Error};
}

// Shows the member's page and clicks the category item.
void choose(TJobDescription& editor, ElementMember member, int item) {
    const ElementPanel& m = editor.ElementPanelOf(member);
    editor.Tab1->setActivePage(m.page());
    ui::clickItem(editor, m.names.group, item);
}

// A click on a button of the member's navigator, which must be usable.
void clickNav(TJobDescription& editor, ElementMember member, NavButton button) {
    QToolButton* b = editor.ElementPanelOf(member).navigator->button(button);
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << ui::DBNavigator::buttonName(button).toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

// Section, sub heading and number of the element the panels show.
QString shownElement(const TJobDescription& editor, ElementMember member) {
    const ElementPanel& m = editor.ElementPanelOf(member);
    return QStringList{m.section->text(), m.subSection->text(), m.number->text()}.join('|');
}

bool isOpen(const ElementPanel& m) { return !m.panel->isHidden() && m.panel->isEnabled(); }

// The entry of job Clerk for an element, rated 0 and 0.
QString entry(const QString& section, const QString& subSection, const QString& number, const QString& text) {
    return QStringList{"Clerk", "Accounts", "South", section, subSection, number, text, "0", "0"}.join('|');
}

class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.addJob("Clerk", "Accounts", "South");
        session.setJobNumber("Clerk", "Accounts", "South", "2");
    }

    // Queues the editor's run on Clerk: steps, then the editor's Cancel (or OK, answered Yes).
    void onEditor(const std::function<void(TJobDescription&)>& steps, bool leaveWithOK = false) {
        user.onModal("TJobDescription", [steps, leaveWithOK](ui::Form& form) {
            steps(editorOf(form));
            ui::click(form, leaveWithOK ? "OK1" : "Cancel1");
        });
        if (leaveWithOK)
            user.answer("Are you sure you wish to exit job description?", Button::Yes);
    }
    // Queues the job-element dialog that opens next: shows is what it opened on, then the
    // description is typed and the button clicked.
    void onDialog(QString* opened, const QString& text, const QString& button) {
        user.onModal("TNewJobElem", [opened, text, button](ui::Form& form) {
            TNewJobElem& dialog = dialogOf(form);
            if (opened)
                *opened =
                    QStringList{dialog.elemheading->text(), dialog.elemsubheading->text(), dialog.elemnumber->text()}
                        .join('|');
            ui::typeInto(dialog, "elemdescription", text);
            ui::click(dialog, button);
        });
    }
    // Queues the importance dialog that opens next, closed at once with OK.
    void onRating() {
        user.onModal("TImportanceDialog", [](ui::Form& form) { ui::click(form, "OKBtn"); });
    }
    void run() {
        session.callJobDesc("Clerk", "Accounts", "South");
        EXPECT_EQ(user.pending(), QStringList());
        EXPECT_EQ(user.unexpected(), QStringList());
    }
    QString jobNumber() const { return session.jobNumber("Clerk", "Accounts", "South"); }

    EditorSession session;
    ui::ScriptedUser user{ui::failTest()};
};

// Moves record the element shown; Insert on the highest element n gives n + 1, stores it rated,
// and gives the job the number n; the current element stays n.
TEST_F(PanelsTest, InsertOnTheHighestElement) {
    session.addElement("People Responsibility", "Clerk", "1", "One.");
    session.addElement("People Responsibility", "Clerk", "2", "Two.");
    QString opened;
    onEditor([&](TJobDescription& editor) {
        choose(editor, ElementMember::ResRespGroup, 0);
        EXPECT_EQ(editor.CurrentNumber(), 1);
        clickNav(editor, ElementMember::ResRespGroup, NavButton::Last);
        EXPECT_EQ(editor.CurrentSubSection(), "Clerk");
        EXPECT_EQ(editor.CurrentNumber(), 2);
        clickNav(editor, ElementMember::ResRespGroup, NavButton::Insert);
        EXPECT_EQ(editor.CurrentNumber(), 2);
        EXPECT_EQ(shownElement(editor, ElementMember::ResRespGroup), "People Responsibility|Clerk|3");
        EXPECT_TRUE(isOpen(editor.ElementPanelOf(ElementMember::ResRespGroup)));
        EXPECT_EQ(editor.JobElem->state(), db::State::Browse);
        EXPECT_EQ(jobNumber(), "2");
        clickNav(editor, ElementMember::ResRespGroup, NavButton::First);
        EXPECT_EQ(editor.CurrentNumber(), 1);
    });
    onDialog(&opened, "Three.", "BitBtn1");
    onRating();
    run();
    EXPECT_EQ(opened, "People Responsibility|Clerk|3");
    EXPECT_EQ(user.modalRuns(), (QStringList{"TJobDescription", "TNewJobElem", "TImportanceDialog"}));
    EXPECT_EQ(session.elements(),
              (QStringList{"People Responsibility|Clerk|1|One.", "People Responsibility|Clerk|2|Two.",
                           "People Responsibility|Clerk|3|Three."}));
    EXPECT_EQ(session.entries(), QStringList{entry("People Responsibility", "Clerk", "3", "Three.")});
    EXPECT_EQ(jobNumber(), "2");
}

// The number one above the current element taken (a higher element follows), and a second Insert
// with no move between: each new element takes the first free number, and nothing is refused.
TEST_F(PanelsTest, InsertTakesTheFirstFreeNumber) {
    for (const char* number : {"1", "2", "4"})
        session.addElement("Other Objectives", "Clerk", number, number);
    session.addElement("Other Objectives", "Typist", "3", "Another sub section.");
    QStringList opened(2);
    onEditor([&](TJobDescription& editor) {
        choose(editor, ElementMember::Resources, 5); // "Other": the first element, Clerk 1
        EXPECT_EQ(editor.CurrentNumber(), 1);
        clickNav(editor, ElementMember::Resources, NavButton::Insert);
        clickNav(editor, ElementMember::Resources, NavButton::Insert);
        EXPECT_EQ(editor.CurrentNumber(), 1);
    });
    onDialog(&opened[0], "Three.", "BitBtn1");
    onRating();
    onDialog(&opened[1], "Five.", "BitBtn2");
    onRating();
    run();
    EXPECT_EQ(opened, (QStringList{"Other Objectives|Clerk|3", "Other Objectives|Clerk|5"}));
    EXPECT_EQ(user.shown(), ui::Shown());
    EXPECT_EQ(session.elements(),
              (QStringList{"Other Objectives|Clerk|1|1", "Other Objectives|Clerk|2|2",
                           "Other Objectives|Clerk|3|Three.", "Other Objectives|Clerk|4|4",
                           "Other Objectives|Clerk|5|Five.", "Other Objectives|Typist|3|Another sub section."}));
    EXPECT_EQ(session.entries(), (QStringList{entry("Other Objectives", "Clerk", "3", "Three."),
                                              entry("Other Objectives", "Clerk", "5", "Five.")}));
    EXPECT_EQ(jobNumber(), "1");
}

// "Insert New Element" in the dialog also skips a taken number; only the dialog's last element is
// rated, the earlier one stays in the library without an entry.
TEST_F(PanelsTest, InsertNewElementInTheDialog) {
    session.addElement("Buildings Duties", "Clerk", "2", "Two.");
    session.addElement("Buildings Duties", "Clerk", "4", "Four.");
    QStringList opened;
    onEditor([&](TJobDescription& editor) {
        choose(editor, ElementMember::Resedit, 1);
        clickNav(editor, ElementMember::Resedit, NavButton::Insert);
    });
    user.onModal("TNewJobElem", [&](ui::Form& form) {
        TNewJobElem& dialog = dialogOf(form);
        opened << dialog.elemnumber->text();
        ui::typeInto(dialog, "elemdescription", "Three.");
        ui::click(dialog, "Button1");
        opened << dialog.elemnumber->text();
        ui::typeInto(dialog, "elemdescription", "Five.");
        ui::click(dialog, "BitBtn1");
    });
    onRating();
    run();
    EXPECT_EQ(opened, (QStringList{"3", "5"}));
    EXPECT_EQ(session.elements().size(), 4);
    EXPECT_TRUE(session.elements().contains("Buildings Duties|Clerk|3|Three."));
    EXPECT_EQ(session.entries(), QStringList{entry("Buildings Duties", "Clerk", "5", "Five.")});
}

// After the last element of the section was deleted (its entry stays), the panel shows none and
// the current element has no number: Insert gives the number 1 to the element, the current
// element and the job. The empty sub heading leaves only the dialog's Cancel; the element is
// posted and rated all the same.
TEST_F(PanelsTest, InsertAfterTheLastElementWasDeleted) {
    session.addElement("Money Duties", "Clerk", "2", "Only.");
    const QString kept = entry("Money Duties", "Clerk", "2", "Only.");
    session.addEntry(kept.split('|').mid(0, 7), "0", "0");
    QString opened;
    onEditor([&](TJobDescription& editor) {
        choose(editor, ElementMember::Resedit, 3);
        user.answer("Delete record?", Button::OK);
        clickNav(editor, ElementMember::Resedit, NavButton::Delete);
        EXPECT_EQ(shownElement(editor, ElementMember::Resedit), "||");
        EXPECT_EQ(editor.CurrentSubSection(), "");
        EXPECT_EQ(editor.CurrentNumber(), 0);
        EXPECT_EQ(session.entries(), QStringList{kept});
        clickNav(editor, ElementMember::Resedit, NavButton::Insert);
        EXPECT_EQ(editor.CurrentNumber(), 1);
    });
    user.onModal("TNewJobElem", [&](ui::Form& form) {
        TNewJobElem& dialog = dialogOf(form);
        opened =
            QStringList{dialog.elemheading->text(), dialog.elemsubheading->text(), dialog.elemnumber->text()}.join('|');
        ui::typeInto(dialog, "elemdescription", "First again.");
        user.answer("You must enter a sub heading", Button::OK);
        ui::click(dialog, "BitBtn1");
        ui::click(dialog, "BitBtn2");
    });
    onRating();
    run();
    EXPECT_EQ(opened, "Money Duties||1");
    EXPECT_EQ(session.elements(), QStringList{"Money Duties||1|First again."});
    EXPECT_EQ(session.entries(), (QStringList{entry("Money Duties", "", "1", "First again."), kept}));
    EXPECT_EQ(jobNumber(), "1");
}

// On element 999 (or 998 with 999 taken) Insert is refused with the field's range message: no
// dialog, no element 1000, nothing rated, the job unchanged.
TEST_F(PanelsTest, NineHundredNinetyNineIsTheLast) {
    session.addElement("Information Objectives", "Clerk", "998", "Nine nine eight.");
    session.addElement("Information Objectives", "Clerk", "999", "Nine nine nine.");
    const QStringList before = session.elements();
    const QString refused = "1000 is not a valid value for field 'Number'. The allowed range is 1 to 999.";
    session.setJobNumber("Clerk", "Accounts", "South", "998");
    user.answer(refused, Button::OK);
    user.answer(refused, Button::OK);
    onEditor(
        [&](TJobDescription& editor) {
            choose(editor, ElementMember::Resources, 4); // on 998, the first
            for (int i = 0; i < 2; ++i) {
                if (i == 1)
                    clickNav(editor, ElementMember::Resources, NavButton::Last); // on 999
                clickNav(editor, ElementMember::Resources, NavButton::Insert);
                EXPECT_EQ(NewJobElem, nullptr);
                EXPECT_EQ(editor.JobElem->state(), db::State::Browse);
            }
        },
        true);
    run();
    EXPECT_EQ(user.shown().mid(0, 2), (ui::Shown{errorBox(refused), errorBox(refused)}));
    EXPECT_EQ(user.modalRuns(), QStringList{"TJobDescription"});
    EXPECT_EQ(session.elements(), before);
    EXPECT_EQ(session.entries(), QStringList());
    EXPECT_EQ(jobNumber(), "998");
}

// Insert and the dialog's Cancel, in each of the six panels: the new element is posted and rated,
// so leaving the editor with Cancel keeps both.
TEST_F(PanelsTest, InsertThenDialogCancelInEachPanel) {
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        for (ElementMember member : kMembers) {
            SCOPED_TRACE(int(member));
            choose(editor, member, 0);
            clickNav(editor, member, NavButton::Insert);
            EXPECT_EQ(editor.JobElem->state(), db::State::Browse);
        }
        ui::click(form, "Cancel1");
    });
    QStringList elements, entries;
    for (ElementMember member : kMembers) {
        const QString section = (int(member) % 2 ? "Supervisor" : "People") +
                                jobdata::sectionKind(elementFamily()[int(member)].kind).suffix;
        session.addElement(section, "Clerk", "2", "Two.");
        elements << section + "|Clerk|2|Two." << section + "|Clerk|3|New.";
        entries << entry(section, "Clerk", "3", "New.");
        onDialog(nullptr, "New.", "BitBtn2");
        onRating();
    }
    run();
    elements.sort();
    entries.sort();
    EXPECT_EQ(session.elements(), elements);
    EXPECT_EQ(session.entries(), entries);
}

// Delete answered Cancel deletes nothing, and the handler still records the element shown.
TEST_F(PanelsTest, DeleteAnsweredCancelStillRecords) {
    session.addElement("Equipment Objectives", "Clerk", "1", "One.");
    session.addElement("Equipment Objectives", "Clerk", "2", "Two.");
    onEditor([&](TJobDescription& editor) {
        choose(editor, ElementMember::Resources, 2);
        EXPECT_EQ(editor.CurrentNumber(), 1);
        editor.JobElem->last(); // a move of the program's, which records nothing
        EXPECT_EQ(editor.CurrentNumber(), 1);
        user.answer("Delete record?", Button::Cancel);
        clickNav(editor, ElementMember::Resources, NavButton::Delete);
        EXPECT_EQ(editor.CurrentNumber(), 2);
    });
    run();
    EXPECT_EQ(user.shown(), (ui::Shown{{"Confirm", "Delete record?", {Button::OK, Button::Cancel}, Icon::Question}}));
    EXPECT_EQ(session.elements().size(), 2);
}

// OK on an element without a sub section: the panel's own message, the panel open with its
// category chosen, nothing stored; in each of the six panels.
TEST_F(PanelsTest, OKWithAnEmptySubSection) {
    const QString subHeading = "Please fill in the sub heading of this entry";
    const QString title = "Please fill in the title of this entry";
    const QString messages[] = {subHeading, subHeading, title, title, title, title};
    for (ElementMember member : kMembers) {
        const QString section =
            (int(member) % 2 ? "Internal" : "Money") + jobdata::sectionKind(elementFamily()[int(member)].kind).suffix;
        // The job's own element, and before it the section's first, without a sub section.
        session.addElement(section, "Clerk", "2", "Own.");
        session.addElement(section, "", "2", "Without a sub section.");
        user.answer(messages[int(member)], Button::OK);
    }
    onEditor([&](TJobDescription& editor) {
        for (ElementMember member : kMembers) {
            SCOPED_TRACE(int(member));
            const ElementPanel& m = editor.ElementPanelOf(member);
            choose(editor, member, int(member) % 2 ? 1 : 3);
            EXPECT_EQ(m.subSection->text(), "");
            ui::click(editor, m.names.ok);
            EXPECT_TRUE(isOpen(m));
            EXPECT_EQ(m.group->itemIndex(), int(member) % 2 ? 1 : 3);
        }
    });
    run();
    ui::Shown shown;
    for (const QString& text : messages)
        shown << ui::ShownBox{ui::Application::instance().title(), text, {Button::OK}, Icon::None};
    EXPECT_EQ(user.shown(), shown);
    EXPECT_EQ(user.modalRuns(), QStringList{"TJobDescription"});
    EXPECT_EQ(session.entries(), QStringList());
}

// Both panels of a page open show the element of the category chosen last; OK on either stores that
// element and closes only its own panel. OK and Cancel on "Key Duties" hide the panel's label.
TEST_F(PanelsTest, BothPanelsOfAPageAndTheTitleLabels) {
    session.addElement("People Duties", "Clerk", "2", "Files the letters.");
    session.addElement("Supervisor Duties", "Clerk", "2", "Answers to the chief clerk.");
    onEditor([&](TJobDescription& editor) {
        const ElementPanel& resources = editor.ElementPanelOf(ElementMember::Resedit);
        const ElementPanel& accounts = editor.ElementPanelOf(ElementMember::Accedit);
        choose(editor, ElementMember::Resedit, 0);
        choose(editor, ElementMember::Accedit, 0);
        EXPECT_EQ(shownElement(editor, ElementMember::Resedit), "Supervisor Duties|Clerk|2");
        ui::click(editor, "Button4"); // the resources panel's OK
        EXPECT_FALSE(isOpen(resources));
        EXPECT_FALSE(resources.panel->isEnabled());
        EXPECT_EQ(resources.group->itemIndex(), -1);
        EXPECT_TRUE(editor.Title7()->isHidden());
        EXPECT_TRUE(isOpen(accounts));
        EXPECT_TRUE(editor.Title8()->isVisible());
        ui::click(editor, "Button2"); // the accountability panel's Cancel
        EXPECT_FALSE(isOpen(accounts));
        EXPECT_EQ(accounts.group->itemIndex(), -1);
        EXPECT_TRUE(editor.Title8()->isHidden());
    });
    onRating();
    run();
    EXPECT_EQ(session.entries(), QStringList{entry("Supervisor Duties", "Clerk", "2", "Answers to the chief clerk.")});
}

// Cancel after typing into the panel's memo touches no data: the text stays pending in the element,
// the range and the row stay; the editor's OK posts it. No entry is stored.
TEST_F(PanelsTest, CancelKeepsTheTypedTextPending) {
    session.addElement("Internal Responsibility", "Clerk", "2", "Meets the auditors.");
    onEditor(
        [&](TJobDescription& editor) {
            choose(editor, ElementMember::AccountRespGroup, 1);
            ui::typeInto(editor, "AccountRespDesc", "Often ");
            const QStringList files = session.dataFiles();
            ui::click(editor, "CancelAccountResp");
            EXPECT_FALSE(isOpen(editor.ElementPanelOf(ElementMember::AccountRespGroup)));
            EXPECT_EQ(editor.JobElem->state(), db::State::Edit);
            EXPECT_TRUE(editor.JobElem->hasRange());
            EXPECT_EQ(editor.AccountRespDesc()->toPlainText(), "Often Meets the auditors.");
            EXPECT_EQ(session.dataFiles(), files);
        },
        true);
    run();
    EXPECT_EQ(session.elements(), QStringList{"Internal Responsibility|Clerk|2|Often Meets the auditors."});
    EXPECT_EQ(session.entries(), QStringList());
}

// Read-only tables: the navigators keep Insert, Delete, Edit and Post disabled, so only the moves
// reach the handlers; the panel's OK fails before the dialog and the panel stays open. No file
// changes by a byte.
TEST_F(PanelsTest, ReadOnlyLevel) {
    session.addElement("People Objectives", "Clerk", "2", "Two.");
    session.addElement("People Objectives", "Clerk", "3", "Three.");
    session.setLevel("0");
    const QStringList before = session.dataFiles();
    user.answer("Cannot modify a read-only dataset.", Button::OK); // the choice's post of the job
    user.answer("Cannot modify a read-only dataset.", Button::OK); // the panel's OK
    onEditor([&](TJobDescription& editor) {
        choose(editor, ElementMember::Resources, 0);
        const ui::DBNavigator* navigator = editor.ObjectResNav();
        for (NavButton b : {NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post})
            EXPECT_FALSE(navigator->button(b)->isEnabled()) << ui::DBNavigator::buttonName(b).toStdString();
        clickNav(editor, ElementMember::Resources, NavButton::Next);
        EXPECT_EQ(editor.CurrentNumber(), 3);
        ui::click(editor, "OKPanelResource");
        EXPECT_TRUE(isOpen(editor.ElementPanelOf(ElementMember::Resources)));
        ui::click(editor, "CancelResObj");
        EXPECT_FALSE(isOpen(editor.ElementPanelOf(ElementMember::Resources)));
    });
    run();
    EXPECT_EQ(user.modalRuns(), QStringList{"TJobDescription"});
    EXPECT_EQ(session.dataFiles(), before);
}

} // namespace
