// Modal runs of forms and of plain dialogs, modeless windows, message boxes and help through the
// scripted user, and the real message box when no script is installed.
#include "platform/system/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/layoutbuilder.h"
#include "platform/ui/scripteduser.h"
#include "tempdir.h"
#include "uiinput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ui::Button;
using ui::Icon;

// A rating dialog: a scroll bar, OK and Cancel, freed when it closes.
class TRatingDialog : public ui::Form {
public:
    // Read by the editor after the modal run has ended, so it depends on the dialog outliving its
    // own close.
    ui::ScrollBar* Rating = nullptr;

protected:
    void buildLayout(ui::LayoutBuilder& b) override {
        setCaption("Importance Rating");
        Rating = b.scrollBar("Rating", this, 32, 52, 253, 17)->range(0, 100);
        // Both buttons just close the form and leave no result, so the caller reads the same
        // position whichever was pressed.
        auto* ok = b.bitBtn("OKBtn", this, 64, 180, 77, 27)->glyph(ui::Glyph::Tick)->caption("OK")->onClick([this] {
            close();
        });
        auto* cancel =
            b.bitBtn("CancelBtn", this, 148, 180, 77, 27)->glyph(ui::Glyph::Cross)->caption("Cancel")->onClick([this] {
                close();
            });
        setDefaultButton(ok);
        setCancelButton(cancel);
        // Free means deletion after the close, but not at once: the editor's handler still reads
        // Rating when runModal returns.
        onClose([](ui::CloseAction& a) { a = ui::CloseAction::Free; });
    }
};

// Filled in by createForm. A plain pointer does not notice the dialog's deletion, so the editor
// also keeps a QPointer to it.
TRatingDialog* RatingDialog = nullptr;

// An editor whose button runs the rating dialog and reads it after the run, as a handler does.
class TEditorForm : public ui::Form {
public:
    // The handlers append to this as they run, so one comparison checks both what happened and in
    // what order.
    QList<QString> log;
    bool dialogAliveAfterRun = false;
    bool dialogAliveAfterProcessing = false;
    QPointer<TRatingDialog> dialog;

protected:
    void buildLayout(ui::LayoutBuilder& b) override {
        setCaption("Editor");
        // The steps a caller of a modal form takes: create it, run it, then read its controls.
        // Both alive flags are recorded here because the dialog may be deleted once this handler
        // has returned.
        b.button("Rate", this, 8, 8, 80, 25)->onClick([this] {
            ui::Application& app = ui::Application::instance();
            app.createForm(RatingDialog);
            dialog = RatingDialog;
            log.append("dialog shown");
            app.runModal(*RatingDialog);
            dialogAliveAfterRun = !dialog.isNull();
            // Running the waiting events must not delete the dialog either, as the handler that
            // started the run is still using it.
            QCoreApplication::processEvents();
            dialogAliveAfterProcessing = !dialog.isNull();
            // If the dialog were gone, the "rated" entry would be missing from the log and the
            // test would fail on the comparison instead of crashing here.
            if (dialog)
                log.append(QString("rated %1").arg(dialog->Rating->position()));
        });
        b.button("Leave", this, 100, 8, 80, 25)->onClick([this] {
            log.append("leave");
            close();
        });
        b.button("Ask", this, 200, 8, 80, 25)->onClick([this] {
            log.append(ui::confirm("Are you sure you wish to exit job description?") == Button::Yes ? "yes" : "no");
        });
        // Leaves the action as it was given, so the form closes in the default way, and records
        // that the close went through this event.
        onClose([this](ui::CloseAction&) { log.append("close event"); });
    }
};

struct ModalTest : ::testing::Test {
    void SetUp() override { editor = ui::Application::instance().createForm(ref); }
    void TearDown() override { delete editor.data(); }
    TEditorForm* ref = nullptr;
    // A QPointer, so that TearDown can delete the editor whether or not it still exists: deleting
    // null does nothing.
    QPointer<TEditorForm> editor;
};

TEST_F(ModalTest, ScriptedUserActsOnTheFormAndTheRunReturnsAfterTheCloseEvent) {
    ui::ScriptedUser user(ui::failTest());
    // Starts as false so that a handler that is not called fails the test as well.
    bool runningInHandler = false;
    // The handler is queued under the form's name and called from inside runModal. It stands in
    // for the user: it clicks, and the run ends when the form closes.
    user.onModal("TEditorForm", [&](ui::Form& f) {
        runningInHandler = ui::Application::instance().isRunningModal(f) && f.isVisible();
        ui::click(f, "Leave");
    });
    ui::Application::instance().runModal(*editor);
    EXPECT_TRUE(runningInHandler);
    // The button's handler logs "leave" before it calls close(), so the close event comes second,
    // and both must be there when runModal has returned.
    EXPECT_EQ(editor->log, (QList<QString>{"leave", "close event"}));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(user.modalRuns(), QStringList{"TEditorForm"});
}

TEST_F(ModalTest, NestedModalDialogRunsInsideTheFirstAndIsFreedAfterItsCallerReturns) {
    ui::ScriptedUser user(ui::failTest());
    // Clicking "Rate" does not return until the rating dialog's own run is over, so "Leave" is
    // clicked after the dialog has closed and the editor is the innermost modal form again.
    user.onModal("TEditorForm", [&](ui::Form& f) {
        ui::click(f, "Rate");
        ui::click(f, "Leave");
    });
    user.onModal("TRatingDialog", [](ui::Form& dialog) {
        ui::findControl<ui::ScrollBar>(dialog, "Rating")->setPosition(75);
        // Escape goes to the scroll bar, not to the button, and reaches CancelBtn through
        // setCancelButton. The position of 75 is set first and must survive the close, giving
        // "rated 75" in the log.
        ui::pressKey(ui::findControl(dialog, "Rating"), Qt::Key_Escape); // the cancel button
    });
    ui::Application::instance().runModal(*editor);
    EXPECT_EQ(editor->log, (QList<QString>{"dialog shown", "rated 75", "leave", "close event"}));
    EXPECT_TRUE(editor->dialogAliveAfterRun);
    EXPECT_TRUE(editor->dialogAliveAfterProcessing);
    // The editor's handler and both runs are over, so the deletion put off by the dialog's close
    // can now take place; before this line the dialog was still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor->dialog.isNull());
    EXPECT_EQ(user.modalRuns(), (QStringList{"TEditorForm", "TRatingDialog"}));
}

TEST_F(ModalTest, OtherWindowsAreDisabledDuringTheRunAndEnabledAfter) {
    ui::Form other;
    other.show();
    // Was disabled before the run, so it must still be disabled afterwards: the run may enable
    // again just the windows it disabled itself.
    ui::Form hiddenAndDisabled;
    hiddenAndDisabled.setEnabled(false);
    ui::ScriptedUser user(ui::failTest());
    // Both start with the opposite of the expected value, so a handler that does not run cannot
    // pass the checks.
    bool otherEnabledDuringRun = true, editorEnabledDuringRun = false;
    user.onModal("TEditorForm", [&](ui::Form& f) {
        otherEnabledDuringRun = other.isEnabled();
        editorEnabledDuringRun = f.isEnabled();
        // Closes the form without its button, so the log holds "close event" and no "leave".
        f.close(); // the close box
    });
    ui::Application::instance().runModal(*editor);
    EXPECT_FALSE(otherEnabledDuringRun);
    EXPECT_TRUE(editorEnabledDuringRun);
    EXPECT_TRUE(other.isEnabled());
    EXPECT_FALSE(hiddenAndDisabled.isEnabled());
    EXPECT_EQ(editor->log, QList<QString>{"close event"});
}

// Disabling a window takes the focus from its control; the run gives it back, so keys typed after
// a dialog go where they went before it.
TEST_F(ModalTest, TheControlThatHadTheFocusHasItAgainAfterTheRun) {
    ui::ScriptedUser user(ui::failTest());
    QWidget* focusAfterRun = nullptr;
    user.onModal("TEditorForm", [&](ui::Form& f) {
        ui::click(f, "Rate"); // the click gives the button the focus
        // Read between the two clicks, because clicking "Leave" moves the focus again. The form's
        // own focusWidget() names the control that has or would get the focus, even when the
        // window is not active.
        focusAfterRun = f.focusWidget();
        ui::click(f, "Leave");
    });
    user.onModal("TRatingDialog", [](ui::Form& dialog) { ui::click(dialog, "OKBtn"); });
    ui::Application::instance().runModal(*editor);
    EXPECT_EQ(focusAfterRun, ui::findControl(*editor, "Rate"));
}

// The queued handler returns without closing anything, so the run has to close the form itself. It
// must do so through the close event, and this does not count as unexpected.
TEST_F(ModalTest, AFormTheHandlerLeavesOpenIsClosedAsByItsCloseBox) {
    ui::ScriptedUser user(ui::failTest());
    user.onModal("TEditorForm", [](ui::Form&) {});
    ui::Application::instance().runModal(*editor);
    EXPECT_EQ(editor->log, QList<QString>{"close event"});
    EXPECT_TRUE(user.unexpected().isEmpty());
}

TEST_F(ModalTest, UnexpectedFormsAndFormsThatWillNotCloseAreRecordedAndTheRunEnds) {
    // Declared outside the block because the scripted user reports its unused entries when it is
    // destroyed, after the last line of the block.
    QStringList failures;
    {
        // Collects the messages in a list where the other tests pass failTest(), since the
        // failures are what is being tested here.
        ui::ScriptedUser user([&](const QString& what) { failures.append(what); });
        ui::Application::instance().runModal(*editor); // no handler queued
        EXPECT_EQ(user.unexpected(), QStringList{"unexpected modal form TEditorForm"});

        // From here on the editor refuses to close. The run must still end and record the refusal,
        // or runModal would not return.
        editor->onClose([](ui::CloseAction& a) { a = ui::CloseAction::None; });
        user.onModal("TEditorForm", [](ui::Form& f) { f.close(); });
        ui::Application::instance().runModal(*editor);
        EXPECT_FALSE(ui::Application::instance().isRunningModal(*editor));
        EXPECT_EQ(user.unexpected().last(), QString("modal form TEditorForm did not close"));

        // Two entries that nothing uses. They are reported at the end of the block with the answer
        // first, although the modal handler was queued first.
        user.onModal("TRatingDialog", [](ui::Form&) {});
        user.answer("Never asked", Button::Yes);
    }
    EXPECT_EQ(failures, (QStringList{"unexpected modal form TEditorForm", "modal form TEditorForm did not close",
                                     "never used: answer: Never asked", "never used: modal: TRatingDialog"}));
}

// A plain dialog is handed over inside its own modal loop and ends as its handler ends it; one that
// the handler leaves open, or that no handler expects, is rejected.
TEST(DialogTest, PlainDialogsAreHandedToTheScriptedUserInOrder) {
    QStringList failures;
    {
        ui::ScriptedUser user([&](const QString& what) { failures.append(what); });
        QDialog named;
        named.setObjectName("FindDialog");
        // Has no object name, so the scripted user knows it by its class name, "QDialog".
        QDialog unnamed;
        bool shownWhenHanded = false;
        // Two handlers are queued under one name and used in turn: the first accepts the dialog,
        // the second leaves it open.
        user.onDialog("FindDialog", [&](QDialog& d) {
            shownWhenHanded = d.isVisible();
            d.accept();
        });
        user.onDialog("FindDialog", [](QDialog&) {}); // left open
        user.onDialog("QDialog", [](QDialog& d) { d.done(7); });
        // The rows hold references, so three of them run the same dialog object again. Each run
        // must therefore start afresh and not return the result of the one before.
        const struct {
            const char* name;
            QDialog& dialog;
            int result;
        } cases[] = {
            {"accepted by its handler", named, QDialog::Accepted},
            {"left open", named, QDialog::Rejected},
            {"known by its class name", unnamed, 7},
            {"unexpected", named, QDialog::Rejected},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The 7 given to done() must come back unchanged from runDialog. In the last row no
            // handler is left for "FindDialog", so the run is rejected and recorded as unexpected.
            EXPECT_EQ(ui::Application::instance().runDialog(c.dialog), c.result);
            EXPECT_FALSE(c.dialog.isVisible());
        }
        EXPECT_TRUE(shownWhenHanded);
        // The unexpected run is listed here too, as the fourth entry: the list records the runs,
        // not the handlers used.
        EXPECT_EQ(user.modalRuns(), (QStringList{"FindDialog", "FindDialog", "QDialog", "FindDialog"}));
        user.onDialog("PrintDialog", [](QDialog&) {});
    }
    EXPECT_EQ(failures, (QStringList{"unexpected dialog FindDialog", "never used: dialog: PrintDialog"}));
}

TEST(DialogTest, FileNameAnswerChoosesTheFileOrCancels) {
    testsupport::TempDir dir;
    // Made without a callback, so problems are just recorded; the check on unexpected() at the end
    // of the test looks at them.
    ui::ScriptedUser user;
    // The file must really exist, since choosing an existing name for saving is the case in which
    // a file dialog would ask about replacing it.
    QFile existing(dir.file("old.odt"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const struct {
        QString answer;
        int result;
        QString chosen;
    } cases[] = {
        {dir.file("new"), QDialog::Accepted, dir.file("new.odt")},     // the default ending added
        {dir.file("old.odt"), QDialog::Accepted, dir.file("old.odt")}, // no question of its own
        {QString(), QDialog::Rejected, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        QFileDialog dialog;
        dialog.setObjectName("SaveDialog");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("odt");
        user.answerFileName("SaveDialog", c.answer);
        EXPECT_EQ(ui::Application::instance().runDialog(dialog), c.result);
        // After a cancel no file was chosen, so the selection is compared just for the accepted
        // rows.
        if (c.result == QDialog::Accepted) {
            EXPECT_EQ(dialog.selectedFiles(), QStringList{c.chosen});
        }
    }
    EXPECT_EQ(user.unexpected(), QStringList());
}

TEST(MessageBoxTest, BoxesHaveTheirTitlesButtonsAndIconsAndReturnTheAnswer) {
    ui::Application::instance().setTitle("Mirvan");
    ui::ScriptedUser user(ui::failTest());
    // The answers are used in the order they are queued and must match the text of the box, so
    // they follow the order of the calls below.
    user.answer("Do you wish to insert a new record?", Button::Yes);
    user.answer("Are you sure you wish to exit job description?", Button::No);
    user.answer("Delete record?", Button::Cancel);
    user.answer("An EDatabaseError occured in Mirvan.DLL", Button::OK);
    user.answer("You must enter a sub heading", Button::OK);
    // showException adds the full stop to "Key violation", so the answer has to be queued with it.
    user.answer("Key violation.", Button::OK);
    EXPECT_EQ(ui::confirm("Do you wish to insert a new record?"), Button::Yes);
    EXPECT_EQ(ui::confirm("Are you sure you wish to exit job description?"), Button::No);
    EXPECT_EQ(ui::confirmOkCancel("Delete record?"), Button::Cancel);
    ui::warning("An EDatabaseError occured in Mirvan.DLL");
    ui::showMessage("You must enter a sub heading");
    ui::showException(sys::Exception("Key violation"));
    // The title depends on the function: confirmations and warnings have fixed ones, while
    // showMessage and showException take the application's title, set above to "Mirvan".
    const ui::Shown expected = {
        {"Confirm", "Do you wish to insert a new record?", {Button::Yes, Button::No}, Icon::Question},
        {"Confirm", "Are you sure you wish to exit job description?", {Button::Yes, Button::No}, Icon::Question},
        {"Confirm", "Delete record?", {Button::OK, Button::Cancel}, Icon::Question},
        {"Warning", "An EDatabaseError occured in Mirvan.DLL", {Button::OK}, Icon::Warning},
        {"Mirvan", "You must enter a sub heading", {Button::OK}, Icon::None},
        {"Mirvan", "Key violation.", {Button::OK}, Icon::Error},
    };
    EXPECT_EQ(user.shown(), expected);
}

TEST(MessageBoxTest, UnexpectedBoxesAreAnsweredWithTheirEscapeButton) {
    QStringList failures;
    ui::ScriptedUser user([&](const QString& what) { failures.append(what); });
    // With nothing queued the box still returns, with the button that Escape would press: No for a
    // Yes and No box, Cancel for OK and Cancel.
    EXPECT_EQ(ui::confirm("Do you wish to insert a new record?"), Button::No);
    EXPECT_EQ(ui::confirmOkCancel("Delete record?"), Button::Cancel);
    // Does not match the text of the next box, so it is not used up. It stays at the head of the
    // queue and is named in the reports that follow.
    user.answer("Something else", Button::Yes);
    EXPECT_EQ(ui::messageBox("Hello", "Read this", {Button::OK}, Icon::Information), Button::OK);
    // Empties the records but not the queue. Afterwards unexpected() holds just the "Proceed?"
    // report, while pending() still has the answer queued before this line.
    user.clearRecords();
    user.answer("Something else", Button::Yes); // not one of the box's buttons
    user.answer("Proceed?", Button::Yes);
    // The answer for "Proceed?" is in the queue, but behind the two for "Something else". The
    // queue is not searched for a match, so the box counts as unexpected.
    EXPECT_EQ(ui::confirmOkCancel("Proceed?"), Button::Cancel);
    EXPECT_EQ(failures, (QStringList{
                            "unexpected message box \"Confirm\": \"Do you wish to insert a new record?\"",
                            "unexpected message box \"Confirm\": \"Delete record?\"",
                            "unexpected message box \"Hello\": \"Read this\" (next answer is for \"Something else\")",
                            "unexpected message box \"Confirm\": \"Proceed?\" (next answer is for \"Something else\")",
                        }));
    EXPECT_EQ(user.unexpected(), QStringList{failures.last()});
    EXPECT_EQ(user.pending(), (QStringList{"answer: Something else", "answer: Something else", "answer: Proceed?"}));
}

// Here the text matches but the button does not: the box offers OK and Cancel, the answer says
// Yes. The box returns Cancel, and the record names the wrong button instead of calling the box
// unexpected.
TEST(MessageBoxTest, AnswerThatIsNotAButtonOfTheBoxIsUnexpected) {
    ui::ScriptedUser user;
    user.answer("Delete record?", Button::Yes);
    EXPECT_EQ(ui::confirmOkCancel("Delete record?"), Button::Cancel);
    EXPECT_EQ(user.unexpected(), QStringList{"answer Yes is not a button of \"Delete record?\""});
}

TEST(MessageBoxTest, ScriptedUsersNestAndTheOuterComesBack) {
    ui::ScriptedUser outer;
    outer.answer("Second", Button::No);
    {
        // While inner exists it receives the boxes in place of outer. Its destruction at the end
        // of the block puts outer back with its queue untouched, so "Second" is still answered.
        ui::ScriptedUser inner;
        inner.answer("First", Button::Yes);
        EXPECT_EQ(ui::confirm("First"), Button::Yes);
    }
    EXPECT_EQ(ui::confirm("Second"), Button::No);
    // Just "Second" is counted; the box answered by inner was recorded there.
    EXPECT_EQ(outer.shown().size(), 1);
}

TEST(MessageBoxTest, WithoutAScriptARealMessageBoxIsShown) {
    // The real box appears only when no scripted user is installed, so a script left over from
    // elsewhere has to stop the test here.
    ASSERT_EQ(ui::Application::instance().userScript(), nullptr);
    QString title, text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // confirm() does not return until the box is closed, so the inspection is set up first. The
    // timer fires inside the box's own event loop, reads the box while it is open, and then clicks
    // No to end it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        icon = box->icon();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ui::confirm("Do you wish to insert a new record?"), Button::No);
    EXPECT_EQ(title, QString("Confirm"));
    EXPECT_EQ(text, QString("Do you wish to insert a new record?"));
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(icon, QMessageBox::Question);

    // Set up anew for the second box, since a single-shot timer fires once.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->close(); // the close box: the escape button
    });
    ui::Application::instance().setTitle("Mirvan");
    ui::showException(sys::Exception("Cannot perform this operation on a closed dataset"));
    EXPECT_EQ(title, QString("Mirvan"));
    EXPECT_EQ(text, QString("Cannot perform this operation on a closed dataset."));
    // Icon::Error, which the scripted tests expect for exceptions, appears in the real box as Qt's
    // Critical icon.
    EXPECT_EQ(icon, QMessageBox::Critical);
}

// A settings directory of its own (WINDIR) for one test, optionally holding an empty help file.
class HelpTest : public ::testing::Test {
protected:
    // The old value is saved in the initialiser list, before the body overwrites the variable.
    // m_dir is declared first, so its path is ready by then.
    HelpTest() : m_saved(qgetenv("WINDIR")) { qputenv("WINDIR", m_dir.path().toLocal8Bit()); }
    ~HelpTest() override {
        // qgetenv gives a null array for a variable that was not set, which differs from one set
        // to an empty value. Testing for null puts back either state, so later tests find the
        // environment as it was.
        if (m_saved.isNull())
            qunsetenv("WINDIR");
        else
            qputenv("WINDIR", m_saved);
    }
    // Opening for writing creates the empty file, and the QFile closes it when the function
    // returns. The tests that use it need the file to exist, not to have content.
    void addHelpFile() {
        QFile file(m_dir.file("Operations.hlp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    testsupport::TempDir m_dir;
    QByteArray m_saved;
};

TEST(MessageBoxTest, RealMessageBoxIsCentredOnTheActiveWindow) {
    ASSERT_EQ(ui::Application::instance().userScript(), nullptr);
    ui::Form form;
    form.setBounds(60, 40, 400, 300); // well away from the middle of the screen
    form.show();
    // The box is placed relative to the active window, so the form must be active before the box
    // opens.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QPoint boxCentre;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Read inside the timer, while the box is still open; once showMessage has returned there
        // is nothing left to measure.
        boxCentre = box->frameGeometry().center();
        box->close();
    });
    ui::showMessage("Cannot open the help file Operations.hlp.");
    const QPoint formCentre = form.frameGeometry().center();
    // Allows a little rounding, as QRect::center() works in whole pixels: a frame at 60, 40 of 400
    // by 300 has its centre at 259, 189. The limit of 2 is the horizontal and vertical differences
    // added together.
    EXPECT_LE((boxCentre - formCentre).manhattanLength(), 2)
        << "box centre " << boxCentre.x() << "," << boxCentre.y() << " form centre " << formCentre.x() << ","
        << formCentre.y();
}

TEST_F(HelpTest, RequestsNeedAHelpFileWhichStaysSet) {
    addHelpFile();
    ui::Application& app = ui::Application::instance();
    // The application object is shared by the tests, so a help file set by an earlier one has to
    // be cleared before the case without any.
    app.setHelpFile(QString());
    ui::ScriptedUser user(ui::failTest());
    // With no help file set the request is refused: the call returns false and nothing reaches the
    // scripted user.
    EXPECT_FALSE(app.helpContext(12));
    EXPECT_TRUE(user.helpRequests().isEmpty());
    app.setHelpFile("Operations.hlp");
    EXPECT_TRUE(app.helpContext(99));
    EXPECT_TRUE(app.helpContext(12));
    // The file is set once and serves both requests, which are recorded in the order made, context
    // 99 before 12.
    EXPECT_EQ(user.helpRequests(), (QList<ui::HelpRequest>{{"Operations.hlp", 99}, {"Operations.hlp", 12}}));
    EXPECT_EQ(user.shown(), ui::Shown());
    EXPECT_EQ(app.helpFile(), QString("Operations.hlp"));
}

TEST_F(HelpTest, HelpFileIsLookedForInTheSettingsDirectory) {
    ui::Application& app = ui::Application::instance();
    app.setHelpFile("Operations.hlp");
    // The name is set but no such file exists yet, so the path is empty. It must be looked up
    // again at the next call, because the file is added without another setHelpFile.
    EXPECT_EQ(app.helpFilePath(), QString());
    addHelpFile();
    EXPECT_EQ(app.helpFilePath(), m_dir.file("Operations.hlp"));
}

TEST_F(HelpTest, HelpThatCannotBeShownIsSaidInAMessageBox) {
    struct Case {
        const char* name;
        bool fileThere;
        bool viewer;
        QString shown; // the message box's text; empty: none
    };
    // The two messages differ in what they name: a missing file appears by its bare name, a file
    // that no viewer opens by its full path in the settings directory.
    const Case cases[] = {
        {"help file missing", false, true, "Cannot open the help file Operations.hlp."},
        {"no viewer opens the file", true, false, "Cannot open the help file " + m_dir.file("Operations.hlp") + "."},
        {"help file shown", true, true, ""},
    };
    ui::Application& app = ui::Application::instance();
    app.setTitle("Mirvan");
    app.setHelpFile("Operations.hlp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings each row to the same start, whatever the row before left behind. In the first row
        // there is nothing to remove and the result is ignored.
        QFile::remove(m_dir.file("Operations.hlp"));
        if (c.fileThere)
            addHelpFile();
        ui::ScriptedUser user(ui::failTest());
        user.setHelpViewer(c.viewer);
        if (!c.shown.isEmpty())
            user.answer(c.shown, Button::OK);
        // True even in the rows that end in a message box: the result tells that a help file is
        // set and the request was made, not that help was displayed.
        EXPECT_TRUE(app.helpContext(99));
        EXPECT_EQ(user.helpRequests(), (QList<ui::HelpRequest>{{"Operations.hlp", 99}}));
        const ui::Shown boxes =
            c.shown.isEmpty() ? ui::Shown() : ui::Shown{{"Mirvan", c.shown, {Button::OK}, Icon::Warning}};
        EXPECT_EQ(user.shown(), boxes);
    }
}

// A window that F1 asks help for, shown modeless from a modal run, and freed when closed.
class TPayScales : public ui::Form {
protected:
    void buildLayout(ui::LayoutBuilder& b) override {
        // Without the preview, F1 released on the focused button would not reach the form's key
        // handler below.
        setKeyPreview(true);
        b.button("OKButton", this, 272, 8, 49, 25)->caption("OK")->onClick([this] { close(); });
        onClose([](ui::CloseAction& a) { a = ui::CloseAction::Free; });
        onKeyUp([](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F1)
                ui::Application::instance().helpContext(12);
        });
    }
};

TEST(ModelessTest, WindowShownFromAModalRunStaysOpenAfterItAndFreesItselfWhenClosed) {
    ui::Application& app = ui::Application::instance();
    app.setHelpFile("Operations.hlp");
    ui::ScriptedUser user(ui::failTest());
    TPayScales* PayScales = nullptr;
    // A plain ui::Form with no class of its own, which the scripted user knows as "Form". It is
    // owned here so that it can be deleted while the windows opened from it are still in use.
    std::unique_ptr<ui::Form> editor(new ui::Form);
    QPointer<TPayScales> first, second;
    // Both windows are created through the same variable, so the second createForm overwrites the
    // pointer to the first. The two QPointers keep them apart and later show which has been freed.
    user.onModal("Form", [&](ui::Form& f) {
        app.createForm(PayScales);
        first = PayScales;
        app.showModeless(*PayScales);
        app.createForm(PayScales);
        second = PayScales;
        app.showModeless(*PayScales);
        // Windows already open when a modal run begins are disabled for its length; one shown
        // modeless during the run must not be.
        EXPECT_TRUE(second->isEnabled()); // usable beside the modal form
        f.close();
    });
    app.runModal(*editor);
    // Deletes the form whose run opened the two windows. They must not go with it, which the next
    // checks confirm.
    editor.reset();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isVisible() && second->isVisible());
    EXPECT_EQ(app.modelessForms(), (QList<ui::Form*>{first, second}));
    user.answer("Cannot open the help file Operations.hlp.", Button::OK); // no help file here
    // F1 goes to the button, passes through the key preview to onKeyUp, and there asks for context
    // 12. The missing help file then brings up the box answered above.
    ui::pressKey(ui::findControl(*first, "OKButton"), Qt::Key_F1);
    EXPECT_EQ(user.helpRequests(), (QList<ui::HelpRequest>{{"Operations.hlp", 12}}));
    ui::click(*first, "OKButton");
    // Closing asked for the window to be freed, and the deletion waits for this line. The second
    // window has to stay visible, and modelessForms() must list just that one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second && second->isVisible());
    EXPECT_EQ(app.modelessForms(), QList<ui::Form*>{second});
    // Frees the window that is still open, and does so at once: the QPointer is null on the next
    // line without the waiting deletions being run.
    app.freeModelessForms();
    EXPECT_TRUE(second.isNull());
}

} // namespace
