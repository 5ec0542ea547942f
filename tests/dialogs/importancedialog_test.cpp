// The importance-rating dialog and the rated entries it gives, through the real editor window on
// real table files: a category chosen on page "Key Objectives", the panel's OK storing the element
// shown, the dialog driven by real clicks and keys.

#include "dialogs/importancedialog.h"
#include "editor/jobdescription.h"
#include "editorsession.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using editortest::editorOf;
using editortest::EditorSession;

TImportanceDialog& dialogOf(ui::Form& form) { return static_cast<TImportanceDialog&>(form); }

// The entry of Clerk for an element of "Key Objectives", resources; the ratings as "importance|company".
QString entry(const QString& section, const QString& number, const QString& description, const QString& ratings) {
    return QStringList{"Clerk", "Accounts", "South", section, "Clerk", number, description, ratings}.join('|');
}

class ImportanceDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.addJob("Clerk", "Accounts", "South");
        session.setJobNumber("Clerk", "Accounts", "South", "2");
        session.addElement("People Objectives", "Clerk", "2", "Keeps the ledgers.");
        session.addElement("People Objectives", "Clerk", "3", "Checks the ledgers.");
    }

    // Queues the editor's run on Clerk: category item of the resources group on "Key Objectives"
    // (the job's own element, so no job-element dialog), then steps, then the editor's Cancel.
    void onEditor(const std::function<void(TJobDescription&)>& steps, int item = 0) {
        user.onModal("TJobDescription", [steps, item](ui::Form& form) {
            TJobDescription& editor = editorOf(form);
            editor.Tab1->setActivePage("Key Objectives");
            ui::clickItem(editor, "Resources", item);
            steps(editor);
            ui::click(form, "Cancel1");
        });
    }
    // Stores the element shown with the panel's OK; the dialog it opens is handed to steps.
    void storeShown(TJobDescription& editor, const std::function<void(TImportanceDialog&)>& steps) {
        user.onModal("TImportanceDialog", [steps](ui::Form& form) { steps(dialogOf(form)); });
        ui::click(editor, "OKPanelResource");
    }
    void run() {
        session.callJobDesc("Clerk", "Accounts", "South");
        EXPECT_EQ(user.pending(), QStringList());
        EXPECT_EQ(ImportanceDialog, nullptr);
    }

    EditorSession session;
    ui::ScriptedUser user{ui::failTest()};
};

TEST_F(ImportanceDialogTest, Window) {
    onEditor([&](TJobDescription& editor) {
        storeShown(editor, [](TImportanceDialog& dialog) {
            EXPECT_EQ(dialog.caption(), "Importance Rating");
            EXPECT_EQ(dialog.size(), QSize(317, 214));
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()); // fixed
            EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
            const QRect screen = dialog.screen()->availableGeometry();
            // Centred with its frame (the offscreen platform draws one of 2 pixels).
            const QRect outer = dialog.frameGeometry();
            EXPECT_EQ(outer.size(), QSize(321, 218));
            EXPECT_EQ(outer.topLeft(), screen.center() - QPoint(321 / 2, 218 / 2));
            EXPECT_EQ(dialog.font().family(), "MS Sans Serif");
            EXPECT_EQ(dialog.font().pixelSize(), 11);
            EXPECT_TRUE(dialog.font().bold());
            EXPECT_EQ(dialog.Bevel1->geometry(), QRect(8, 8, 300, 161));
            const struct {
                const char* name;
                QPoint place;
                const char* caption;
                bool bold;
            } labels[] = {
                {"Label1", {88, 16}, "Job Importance Rating", true},
                {"Label3", {44, 36}, "0%", false},
                {"Label6", {148, 36}, "50%", false},
                {"Label4", {252, 36}, "100%", false},
                {"Label2", {76, 92}, "Company Importance Rating", true},
                {"Label5", {44, 116}, "0%", false},
                {"Label7", {148, 116}, "50%", false},
                {"Label8", {252, 116}, "100%", false},
            };
            for (const auto& c : labels) {
                SCOPED_TRACE(c.name);
                auto* label = ui::requireControl<ui::Label>(dialog, c.name);
                if (!label)
                    continue;
                EXPECT_EQ(label->pos(), c.place);
                EXPECT_EQ(label->text(), QString(c.caption));
                EXPECT_EQ(label->font().bold(), c.bold);
            }
            const struct {
                ui::ScrollBar* bar;
                QRect bounds;
                const char* hint;
            } bars[] = {
                {dialog.JobImportance, {32, 52, 253, 17}, "Move cursor to improtance rating"},
                {dialog.CoImportance, {32, 132, 253, 17}, "Move cursor to importance rating"},
            };
            for (const auto& c : bars) {
                SCOPED_TRACE(c.hint);
                EXPECT_EQ(c.bar->geometry(), c.bounds);
                EXPECT_EQ(c.bar->orientation(), Qt::Horizontal);
                EXPECT_EQ(c.bar->minimum(), 0);
                EXPECT_EQ(c.bar->maximum(), 100);
                EXPECT_EQ(c.bar->singleStep(), 1);
                EXPECT_EQ(c.bar->pageStep(), 1);
                EXPECT_EQ(c.bar->position(), 0);
                EXPECT_EQ(ui::hint(c.bar), QString(c.hint));
                EXPECT_TRUE(ui::showsHint(c.bar));
            }
            const struct {
                ui::BitBtn* button;
                QRect bounds;
                const char* caption;
                ui::Glyph glyph;
            } buttons[] = {
                {dialog.OKBtn, {64, 180, 77, 27}, "OK", ui::Glyph::Tick},
                {dialog.CancelBtn, {148, 180, 77, 27}, "Cancel", ui::Glyph::Cross},
            };
            for (const auto& c : buttons) {
                SCOPED_TRACE(c.caption);
                EXPECT_EQ(c.button->geometry(), c.bounds);
                EXPECT_EQ(c.button->text(), QString(c.caption));
                EXPECT_EQ(c.button->glyphKind(), c.glyph);
                EXPECT_EQ(c.button->glyphRect().left(), 2);
            }
            EXPECT_EQ(dialog.defaultButton(), dialog.OKBtn);
            EXPECT_EQ(dialog.cancelButton(), dialog.CancelBtn);

            // OK has the focus; Tab goes to Cancel, then the two bars, then round to OK.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            QWidget* const order[] = {dialog.OKBtn, dialog.CancelBtn, dialog.JobImportance, dialog.CoImportance,
                                      dialog.OKBtn};
            for (QWidget* expected : order) {
                EXPECT_EQ(QApplication::focusWidget(), expected);
                ui::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
            }
            ui::click(dialog, "OKBtn");
        });
    });
    run();
}

// A new entry closed at once, whichever way: stored with both ratings 0 and the element's key and
// text, under the job's key.
TEST_F(ImportanceDialogTest, NewEntryClosedAtOnceStoresZero) {
    const struct {
        const char* name;
        std::function<void(TImportanceDialog&)> close;
    } cases[] = {
        {"OK", [](TImportanceDialog& d) { ui::click(d, "OKBtn"); }},
        {"Cancel", [](TImportanceDialog& d) { ui::click(d, "CancelBtn"); }},
        {"Esc",
         [](TImportanceDialog& d) {
             ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
             ui::pressKey(QApplication::focusWidget(), Qt::Key_Escape);
         }},
        {"close box", [](TImportanceDialog& d) { d.close(); }},
    };
    int item = 0;
    QStringList expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A section of its own per case.
        const QString section = jobdata::resourceCategories().at(++item) + " Objectives";
        session.addElement(section, "Clerk", "2", c.name);
        ui::ScriptedUser user(ui::failTest());
        user.onModal("TJobDescription", [&](ui::Form& form) {
            editorOf(form).Tab1->setActivePage("Key Objectives");
            ui::clickItem(form, "Resources", item);
            ui::click(form, "OKPanelResource");
            ui::click(form, "Cancel1");
        });
        user.onModal("TImportanceDialog", [&](ui::Form& form) { c.close(dialogOf(form)); });
        session.callJobDesc("Clerk", "Accounts", "South");
        EXPECT_EQ(user.modalRuns(), (QStringList{"TJobDescription", "TImportanceDialog"}));
        EXPECT_EQ(user.pending(), QStringList());
        expected << entry(section, "2", c.name, "0|0");
        expected.sort();
        EXPECT_EQ(session.entries(), expected);
    }
}

// An existing entry opens the dialog at its ratings (empty as 0, outside 0 to 100 at the nearer
// end); closed with Cancel unmoved, it is stored with the bars' positions and the element's present
// text, and keeps its key.
TEST_F(ImportanceDialogTest, ExistingEntryOpensAtItsRatings) {
    const struct {
        const char* importance;
        const char* company;
        int shownImportance;
        int shownCompany;
        const char* stored;
    } cases[] = {
        {"75", "40", 75, 40, "75|40"},
        {"150", "-5", 100, 0, "100|0"},
        {"", "", 0, 0, "0|0"},
    };
    int item = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const QString section = jobdata::resourceCategories().at(++item) + " Objectives";
        session.addElement(section, "Clerk", "2", "Present text.");
        session.addEntry({"Clerk", "Accounts", "South", section, "Clerk", "2", "Old text."}, c.importance, c.company);
        ui::ScriptedUser user(ui::failTest());
        user.onModal("TJobDescription", [&](ui::Form& form) {
            editorOf(form).Tab1->setActivePage("Key Objectives");
            ui::clickItem(form, "Resources", item);
            ui::click(form, "OKPanelResource");
            ui::click(form, "Cancel1");
        });
        user.onModal("TImportanceDialog", [&](ui::Form& form) {
            TImportanceDialog& dialog = dialogOf(form);
            EXPECT_EQ(dialog.JobImportance->position(), c.shownImportance);
            EXPECT_EQ(dialog.CoImportance->position(), c.shownCompany);
            ui::click(dialog, "CancelBtn");
        });
        session.callJobDesc("Clerk", "Accounts", "South");
        EXPECT_EQ(user.pending(), QStringList());
        EXPECT_TRUE(session.entries().contains(entry(section, "2", "Present text.", c.stored)));
        EXPECT_EQ(session.entries().size(), item);
    }
}

// Bars moved with the keys and then Cancel: the moved positions are stored.
TEST_F(ImportanceDialogTest, MovedBarsAreStoredOnCancel) {
    onEditor([&](TJobDescription& editor) {
        storeShown(editor, [](TImportanceDialog& dialog) {
            for (int i = 0; i < 3; ++i)
                ui::pressKey(dialog.JobImportance, Qt::Key_Right);
            ui::pressKey(dialog.CoImportance, Qt::Key_End);
            ui::pressKey(dialog.CoImportance, Qt::Key_Left);
            ui::click(dialog, "CancelBtn");
        });
    });
    run();
    EXPECT_EQ(session.entries(), QStringList{entry("People Objectives", "2", "Keeps the ledgers.", "3|99")});
}

// The same element stored twice updates its one entry (asking the ratings again, with the
// element's text as it now is, pending or not); another number of the same sub section adds a
// second entry. The panel's OK posts no element.
TEST_F(ImportanceDialogTest, SameElementUpdatesOtherNumberAdds) {
    int secondOpenedAt = -1;
    onEditor([&](TJobDescription& editor) {
        storeShown(editor, [](TImportanceDialog& dialog) {
            ui::pressKey(dialog.JobImportance, Qt::Key_End);
            ui::click(dialog, "OKBtn");
        });
        EXPECT_EQ(session.entries(), QStringList{entry("People Objectives", "2", "Keeps the ledgers.", "100|0")});
        ui::clickItem(editor, "Resources", 0);
        ui::typeInto(editor, "DescriptionObjRes", "Now ");
        storeShown(editor, [&](TImportanceDialog& dialog) {
            secondOpenedAt = dialog.JobImportance->position();
            ui::pressKey(dialog.CoImportance, Qt::Key_Right);
            ui::click(dialog, "OKBtn");
        });
        EXPECT_EQ(editor.JobElem->state(), db::State::Edit);
        EXPECT_TRUE(session.elements().contains("People Objectives|Clerk|2|Keeps the ledgers."));
        // The next choice posts the typed text.
        ui::clickItem(editor, "Resources", 0);
        QTest::mouseClick(editor.ObjectResNav()->button(ui::NavButton::Next), Qt::LeftButton);
        storeShown(editor, [](TImportanceDialog& dialog) { ui::click(dialog, "OKBtn"); });
    });
    run();
    EXPECT_EQ(secondOpenedAt, 100);
    EXPECT_EQ(session.entries(), (QStringList{entry("People Objectives", "2", "Now Keeps the ledgers.", "100|1"),
                                              entry("People Objectives", "3", "Checks the ledgers.", "0|0")}));
    EXPECT_TRUE(session.elements().contains("People Objectives|Clerk|2|Now Keeps the ledgers."));
}

} // namespace
