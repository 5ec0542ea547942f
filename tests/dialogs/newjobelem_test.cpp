// The job-element dialog through the real editor window on real table files: opened by choosing
// a category in which the job has no element, driven by real clicks and keys.

#include "dialogs/newjobelem.h"
#include "editor/jobdescription.h"
#include "editorsession.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using editortest::editorOf;
using editortest::EditorSession;
using ui::Button;
using ui::Icon;

TNewJobElem& dialogOf(ui::Form& form) { return static_cast<TNewJobElem&>(form); }

QString shownElement(const TNewJobElem& dialog) {
    return QStringList{dialog.elemheading->text(), dialog.elemsubheading->text(), dialog.elemnumber->text(),
                       dialog.elemdescription->toPlainText()}
        .join('|');
}

class NewJobElemTest : public ::testing::Test {
protected:
    void SetUp() override { session.addJob("Clerk", "Accounts", "South"); }

    // Runs the editor on the job, chooses "Money" on page "Key Objectives" (a section without
    // elements), hands the dialog to steps, then leaves the editor with Cancel after inEditor.
    void openDialog(const std::function<void(TNewJobElem&)>& steps,
                    const std::function<void(TJobDescription&)>& inEditor = {}, const QString& title = "Clerk") {
        user.onModal("TJobDescription", [&](ui::Form& form) {
            TJobDescription& editor = editorOf(form);
            editor.Tab1->setActivePage("Key Objectives");
            ui::clickItem(editor, "Resources", 3);
            if (inEditor)
                inEditor(editor);
            ui::click(editor, "Cancel1");
        });
        user.onModal("TNewJobElem", [steps](ui::Form& form) { steps(dialogOf(form)); });
        session.callJobDesc(title, "Accounts", "South");
        EXPECT_EQ(user.pending(), QStringList());
    }

    EditorSession session;
    ui::ScriptedUser user{ui::failTest()};
};

TEST_F(NewJobElemTest, Window) {
    openDialog([](TNewJobElem& dialog) {
        EXPECT_EQ(dialog.caption(), "Job Element Description");
        EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(200, 108));
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(dialog.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)); // sizeable
        EXPECT_EQ(dialog.font().family(), "MS Sans Serif");
        EXPECT_EQ(dialog.font().pixelSize(), 11);
        EXPECT_EQ(dialog.defaultButton(), dialog.BitBtn1);
        EXPECT_EQ(dialog.cancelButton(), dialog.BitBtn2);
        EXPECT_EQ(dialog.BitBtn1->glyphKind(), ui::Glyph::Tick);
        EXPECT_EQ(dialog.BitBtn2->glyphKind(), ui::Glyph::Cross);
        EXPECT_EQ(ui::hint(dialog.Button1),
                  "To insert a new job element description for this category and sub heading");
        EXPECT_TRUE(ui::showsHint(dialog.Button1));
        EXPECT_TRUE(dialog.elemsubheading->isReadOnly());
        EXPECT_TRUE(dialog.elemnumber->isReadOnly());
        EXPECT_TRUE(dialog.elemdescription->wordWrap());
        EXPECT_EQ(dialog.elemdescription->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        const struct {
            const char* name;
            QRect bounds; // an empty size: sized by its caption
            const char* caption;
        } cases[] = {
            {"Label1", {8, 8, 0, 0}, "Category:"},
            {"elemheading", {56, 8, 133, 17}, nullptr},
            {"Label2", {268, 8, 0, 0}, "Sub Heading"},
            {"elemsubheading", {340, 4, 189, 21}, nullptr},
            {"Label3", {8, 40, 0, 0}, "Number"},
            {"elemnumber", {52, 36, 37, 21}, nullptr},
            {"BitBtn1", {172, 32, 75, 25}, "OK"},
            {"BitBtn2", {260, 32, 75, 25}, "Cancel"},
            {"Button1", {344, 32, 133, 25}, "Insert New Element"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            QWidget* control = ui::requireControl(dialog, c.name);
            if (!control)
                continue;
            EXPECT_EQ(control->parentWidget(), dialog.Panel1);
            EXPECT_EQ(control->pos(), c.bounds.topLeft());
            if (!c.bounds.isEmpty()) {
                EXPECT_EQ(control->size(), c.bounds.size());
            }
            if (c.caption) {
                const auto* label = qobject_cast<QLabel*>(control);
                const auto* button = qobject_cast<QAbstractButton*>(control);
                EXPECT_EQ(label ? label->text() : button->text(), QString(c.caption));
            }
        }
        // The panel along the top, the description below it over the rest of the window.
        EXPECT_EQ(dialog.Panel1->geometry(), QRect(0, 0, dialog.width(), 61));
        EXPECT_EQ(dialog.elemdescription->geometry(), QRect(0, 61, dialog.width(), dialog.height() - 61));
        for (QWidget* control : std::initializer_list<QWidget*>{dialog.elemheading, dialog.elemsubheading,
                                                                dialog.elemnumber, dialog.elemdescription}) {
            const auto* binding = dynamic_cast<const ui::FieldBinding*>(control);
            ASSERT_NE(binding, nullptr);
            EXPECT_EQ(binding->dataSource(), JobDescription->JobElemset);
        }
        EXPECT_EQ(dialog.elemheading->dataField(), "Section");
        EXPECT_EQ(dialog.elemsubheading->dataField(), "Sub Section");
        EXPECT_EQ(dialog.elemnumber->dataField(), "Number");
        EXPECT_EQ(dialog.elemdescription->dataField(), "Description");

        // The description has the focus; Enter there starts a new line and presses nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(QApplication::focusWidget(), dialog.elemdescription);
        QTest::keyClicks(QApplication::focusWidget(), "First");
        ui::pressKey(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "Second");
        EXPECT_EQ(dialog.elemdescription->toPlainText(), "First\nSecond");
        EXPECT_TRUE(dialog.isVisible());
        ui::click(dialog, "BitBtn2");
    });
}

// A job with an empty title gives the element an empty sub heading: OK refuses it, the element
// stays pending and only Cancel leaves.
TEST_F(NewJobElemTest, EmptySubHeadingIsRefused) {
    session.addJob("", "Accounts", "South");
    openDialog(
        [&](TNewJobElem& dialog) {
            EXPECT_EQ(shownElement(dialog), "Money Objectives||1|");
            user.answer("You must enter a sub heading", Button::OK);
            ui::click(dialog, "BitBtn1");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(JobDescription->JobElem->state(), db::State::Insert);
            ui::click(dialog, "BitBtn2");
        },
        [&](TJobDescription&) {
            EXPECT_EQ(
                user.shown(),
                (ui::Shown{
                    {ui::Application::instance().title(), "You must enter a sub heading", {Button::OK}, Icon::None}}));
        },
        "");
    EXPECT_EQ(session.elements(), QStringList());
}

// "Insert New Element" posts the element and appends the next number in the same section and sub
// heading, with an empty description; OK posts the last one.
TEST_F(NewJobElemTest, InsertNewElementTakesTheNextNumber) {
    const struct {
        int number;
        int item; // a category of its own per case
    } cases[] = {{1, 3}, {500, 4}, {998, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        session.setJobNumber("Clerk", "Accounts", "South", QString::number(c.number));
        const QString section = jobdata::resourceCategories().at(c.item) + " Objectives";
        const QString first = QString("%1|Clerk|%2").arg(section).arg(c.number);
        const QString next = QString("%1|Clerk|%2").arg(section).arg(c.number + 1);
        const QStringList before = session.elements();
        // Key order: by section first.
        const auto sorted = [](QStringList rows) {
            rows.sort();
            return rows;
        };
        ui::ScriptedUser user(ui::failTest());
        user.onModal("TJobDescription", [&](ui::Form& form) {
            editorOf(form).Tab1->setActivePage("Key Objectives");
            ui::clickItem(form, "Resources", c.item);
            ui::click(form, "Cancel1");
        });
        user.onModal("TNewJobElem", [&](ui::Form& form) {
            TNewJobElem& dialog = dialogOf(form);
            ui::typeInto(dialog, "elemdescription", "One.");
            ui::click(dialog, "Button1");
            EXPECT_EQ(shownElement(dialog), next + "|");
            EXPECT_EQ(session.elements(), sorted(before + QStringList{first + "|One."}));
            ui::typeInto(dialog, "elemdescription", "Two.");
            ui::click(dialog, "BitBtn1");
        });
        session.callJobDesc("Clerk", "Accounts", "South");
        EXPECT_EQ(session.elements(), sorted(before + QStringList{first + "|One.", next + "|Two."}));
    }
}

// On element 999 the next number is refused with the field's range message: the dialog stays open
// on the new element without a number, and no element 1000 is ever stored.
TEST_F(NewJobElemTest, NineHundredNinetyNineIsTheLast) {
    session.setJobNumber("Clerk", "Accounts", "South", "999");
    openDialog([&](TNewJobElem& dialog) {
        ui::typeInto(dialog, "elemdescription", "The last.");
        user.answer("1000 is not a valid value for field 'Number'. The allowed range is 1 to 999.", Button::OK);
        ui::click(dialog, "Button1");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(shownElement(dialog), "Money Objectives|Clerk||");
        EXPECT_EQ(JobDescription->JobElem->state(), db::State::Insert);
        ui::click(dialog, "BitBtn2");
    });
    EXPECT_EQ(user.shown(), (ui::Shown{{ui::Application::instance().title(),
                                        "1000 is not a valid value for field 'Number'. The allowed range is 1 to 999.",
                                        {Button::OK},
                                        Icon::Error}}));
    EXPECT_EQ(session.elements(), QStringList{"Money Objectives|Clerk|999|The last."});
}

// Two presses of "Insert New Element" and Cancel: n and n + 1 are stored, n + 2 is pending (and
// dropped by the editor's Cancel).
TEST_F(NewJobElemTest, TwoInsertsThenCancel) {
    session.setJobNumber("Clerk", "Accounts", "South", "7");
    openDialog(
        [&](TNewJobElem& dialog) {
            ui::typeInto(dialog, "elemdescription", "Seven.");
            ui::click(dialog, "Button1");
            ui::typeInto(dialog, "elemdescription", "Eight.");
            ui::click(dialog, "Button1");
            ui::click(dialog, "BitBtn2");
        },
        [&](TJobDescription& editor) {
            EXPECT_EQ(editor.JobElem->state(), db::State::Insert);
            EXPECT_EQ(editor.JobElemNumber->asString(), "9");
            EXPECT_EQ(editor.JobElemSubSection->asString(), "Clerk");
            EXPECT_EQ(session.elements(),
                      (QStringList{"Money Objectives|Clerk|7|Seven.", "Money Objectives|Clerk|8|Eight."}));
        });
    EXPECT_EQ(session.elements(), (QStringList{"Money Objectives|Clerk|7|Seven.", "Money Objectives|Clerk|8|Eight."}));
}

} // namespace
