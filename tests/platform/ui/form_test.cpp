// Forms: default and cancel buttons, key preview, close actions, creation order, the guard.
#include "platform/system/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/layoutbuilder.h"
#include "platform/ui/scripteduser.h"
#include "uiinput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

using ui::Button;
using ui::Icon;

// A form with an edit, a memo, a default, a cancel and a third button, counting clicks and keys.
class TKeyForm : public ui::Form {
public:
    // These pointers stay null until buildLayout has run. The names given there, such as "Edit",
    // are what the tests pass to findControl and typeInto.
    QLineEdit* Edit = nullptr;
    ui::Memo* Memo1 = nullptr;
    ui::BitBtn* OK1 = nullptr;
    ui::BitBtn* Cancel1 = nullptr;
    ui::PushButton* Other = nullptr;
    int okClicks = 0, cancelClicks = 0, otherClicks = 0;
    // One entry for each key release the form's handler is given, in order of arrival, so a list
    // comparison checks number, order and modifiers at once.
    QList<QPair<int, Qt::KeyboardModifiers>> keysUp;

protected:
    void buildLayout(ui::LayoutBuilder& b) override {
        setBounds(10, 10, 400, 300);
        Edit = b.place<QLineEdit>("Edit", this, 8, 8, 120, 24);
        Memo1 = b.memo("Memo1", this, 8, 40, 200, 80);
        OK1 = b.bitBtn("OK1", this, 8, 200, 81, 25)->glyph(ui::Glyph::Tick)->caption("OK")->onClick([this] {
            ++okClicks;
        });
        Cancel1 =
            b.bitBtn("Cancel1", this, 100, 200, 81, 25)->glyph(ui::Glyph::Cross)->caption("Cancel")->onClick([this] {
                ++cancelClicks;
            });
        // This button is neither default nor cancel, so it shows that a focused button takes Enter
        // ahead of the default button.
        Other = b.button("Other", this, 200, 200, 81, 25)->caption("Other")->onClick([this] { ++otherClicks; });
        setDefaultButton(OK1);
        setCancelButton(Cancel1);
        onKeyUp([this](int key, Qt::KeyboardModifiers mods) { keysUp.append({key, mods}); });
    }
};

// createForm writes the new form into the member through its reference parameter. The fixture owns
// that form: TearDown deletes it, so a test body must not leave it deleted. It is shown here
// because the tests send keys to its controls.
struct FormFixture : ::testing::Test {
    void SetUp() override {
        ui::Application::instance().createForm(form);
        form->show();
    }
    void TearDown() override { delete form; }
    TKeyForm* form = nullptr;
};

using DefaultCancelTest = FormFixture;

// One form serves the whole table, so the counters and the memo are reset before each row. The
// three numbers in a row are the expected clicks on OK1, Cancel1 and Other.
TEST_F(DefaultCancelTest, EnterAndEscapePressTheFormsButtonsWhereTheControlDoesNotUseTheKey) {
    struct Case {
        const char* name;
        QString control;
        Qt::Key key;
        int ok, cancel, other;
        QString memoText;
    };
    // For example, Return in "Memo1" expects 0, 0, 0 and the text "\r\n": the memo uses the key
    // itself, so OK1 must stay unpressed. Escape in the same memo expects 0, 1, 0 because the memo
    // has no use for it.
    const Case cases[] = {
        {"Enter in an edit presses the default button", "Edit", Qt::Key_Return, 1, 0, 0, ""},
        {"keypad Enter in an edit likewise", "Edit", Qt::Key_Enter, 1, 0, 0, ""},
        {"Esc in an edit presses the cancel button", "Edit", Qt::Key_Escape, 0, 1, 0, ""},
        {"Enter in a memo starts a new line", "Memo1", Qt::Key_Return, 0, 0, 0, "\r\n"},
        {"Esc in a memo presses the cancel button", "Memo1", Qt::Key_Escape, 0, 1, 0, ""},
        {"Enter on a focused button presses that button", "Other", Qt::Key_Return, 0, 0, 1, ""},
        {"Esc on a focused button presses the cancel button", "Other", Qt::Key_Escape, 0, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->okClicks = form->cancelClicks = form->otherClicks = 0;
        form->Memo1->clear();
        ui::pressKey(ui::findControl(*form, c.control), c.key);
        EXPECT_EQ(form->okClicks, c.ok);
        EXPECT_EQ(form->cancelClicks, c.cancel);
        EXPECT_EQ(form->otherClicks, c.other);
        // Checked for the rows on other controls too, where the memo has to stay empty. A line
        // break reads back as carriage return plus line feed, not as a single "\n".
        EXPECT_EQ(form->Memo1->text(), c.memoText);
    }
}

// Covers the two ways a button can be unavailable, one on each role: the default button is hidden,
// the cancel button is disabled. Both keys go to the edit, which would otherwise pass them on to
// these buttons.
TEST_F(DefaultCancelTest, HiddenOrDisabledButtonsAreNotPressed) {
    form->OK1->hide();
    form->Cancel1->setEnabled(false);
    ui::pressKey(form->Edit, Qt::Key_Return);
    ui::pressKey(form->Edit, Qt::Key_Escape);
    EXPECT_EQ(form->okClicks, 0);
    EXPECT_EQ(form->cancelClicks, 0);
}

using KeyPreviewTest = FormFixture;

// Three kinds of control are tried, an edit, a memo and a button, each with different modifiers.
// Comparing the whole list also catches a key that arrives twice, once through the preview and
// once from the control.
TEST_F(KeyPreviewTest, KeysReleasedInControlsReachTheFormOnceWithTheirModifiers) {
    form->setKeyPreview(true);
    ui::pressKey(form->Edit, Qt::Key_F1);
    ui::pressKey(form->Memo1, Qt::Key_F1, Qt::ShiftModifier);
    ui::pressKey(form->Other, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    // The modifier keys' own releases come too, as from a keyboard; these are the others.
    QList<QPair<int, Qt::KeyboardModifiers>> keys;
    // Shift+F1 leaves two releases in keysUp, one for F1 and one for Shift. Dropping the modifier
    // keys leaves one entry per pressKey call, which can be compared with the list below.
    for (const auto& k : form->keysUp)
        if (k.first != Qt::Key_Shift && k.first != Qt::Key_Control && k.first != Qt::Key_Alt)
            keys.append(k);
    const QList<QPair<int, Qt::KeyboardModifiers>> expected = {
        {Qt::Key_F1, Qt::NoModifier},
        {Qt::Key_F1, Qt::ShiftModifier},
        {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier},
    };
    EXPECT_EQ(keys, expected);
}

// The hold counts differ, 25 and 3, yet each key may add just one entry. The first key is held in
// a control and comes through the preview; the second is held on the form itself.
TEST_F(KeyPreviewTest, AHeldKeyReachesTheFormOnceWhenItGoesUp) {
    form->setKeyPreview(true);
    ui::holdKey(form->Edit, Qt::Key_F1, 25);
    ui::holdKey(form, Qt::Key_F2, 3);
    const QList<QPair<int, Qt::KeyboardModifiers>> expected = {{Qt::Key_F1, Qt::NoModifier},
                                                               {Qt::Key_F2, Qt::NoModifier}};
    EXPECT_EQ(form->keysUp, expected);
}

TEST_F(KeyPreviewTest, WithoutPreviewOnlyKeysOnTheFormItselfReachIt) {
    form->setKeyPreview(false);
    ui::pressKey(form->Edit, Qt::Key_F1);
    EXPECT_TRUE(form->keysUp.isEmpty());
    ui::pressKey(form, Qt::Key_F1);
    // Must stop the test on failure, since the next line reads element 0 and an empty list has
    // none.
    ASSERT_EQ(form->keysUp.size(), 1);
    EXPECT_EQ(form->keysUp[0].first, Qt::Key_F1);
}

TEST_F(KeyPreviewTest, TheControlStillGetsItsKeysAfterTheForm) {
    form->setKeyPreview(true);
    // The handler overwrites this at each release, so the last one counts: after "a" the edit
    // holds 1 character, after "b" it holds 2. Starting at -1 tells a handler that did not run
    // from one that saw an empty edit.
    int seenByForm = -1;
    form->onKeyUp([&](int, Qt::KeyboardModifiers) { seenByForm = int(form->Edit->text().size()); });
    ui::typeInto(*form, "Edit", "ab");
    EXPECT_EQ(form->Edit->text(), QString("ab"));
    EXPECT_EQ(seenByForm, 2); // the release of "b" comes after its press has typed it
}

TEST(BoundsTest, BoundsAreTheOuterSizeOnceTheFrameIsKnown) {
    // The offscreen platform gives every window a frame of 2 pixels on each side.
    for (ui::BorderStyle style : {ui::BorderStyle::Sizeable, ui::BorderStyle::Dialog}) {
        SCOPED_TRACE(style == ui::BorderStyle::Dialog ? "dialog" : "sizeable");
        ui::Form form;
        form.setBorderStyle(style);
        form.setBounds(73, 38, 706, 506);
        form.show();
        // The window handle and its frame margins exist only once the window has been created, so
        // they are read after show().
        const QMargins frame = form.windowHandle()->frameMargins();
        ASSERT_FALSE(frame.isNull()) << "the platform gives no frame";
        EXPECT_EQ(form.frameGeometry(), QRect(73, 38, 706, 506));
        // The bounds include the frame, so the client area is smaller. With 2 pixels on each side,
        // 706 by 506 leaves 702 by 502.
        EXPECT_EQ(form.size(), QSize(706 - frame.left() - frame.right(), 506 - frame.top() - frame.bottom()));
        if (style == ui::BorderStyle::Sizeable) {
            // Fitting the size to the frame must happen once: a later resize has to hold and not
            // be pulled back to the bounds.
            form.resize(500, 400); // the user's size stays
            EXPECT_EQ(form.size(), QSize(500, 400));
        } else {
            // A dialog's size is fixed by equal minimum and maximum sizes, which must match the
            // size after the frame was taken off, not the size passed to setBounds.
            EXPECT_EQ(form.minimumSize(), form.maximumSize());
            EXPECT_EQ(form.maximumSize(), form.size());
        }
    }
}

// A form whose close action, creation and layout are set by the test.
// The active control has the focus when the form opens; without one Qt's first control in tab
// order takes it.
TEST(ActiveControlTest, TheNamedControlHasTheFocusWhenTheFormOpens) {
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "Memo1 named" : "none named");
        TKeyForm* created = nullptr;
        // createForm gives the form back twice, as its result and through the reference. The
        // unique_ptr owns it; created just gives createForm its type.
        std::unique_ptr<TKeyForm> form(ui::Application::instance().createForm(created));
        if (named)
            form->setActiveControl(form->Memo1);
        form->show();
        form->activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // check has to wait for the activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Without a named control the edit is expected, as it is the first control buildLayout
        // places. The cast gives both branches of the conditional a common type.
        EXPECT_EQ(QApplication::focusWidget(), named ? static_cast<QWidget*>(form->Memo1) : form->Edit);
    }
}

class TCloseForm : public ui::Form {
public:
    // Read when the form closes, not when it is built, so a test can choose the action after
    // createForm has returned.
    ui::CloseAction action = ui::CloseAction::Hide;
    ui::PushButton* Close1 = nullptr;
    bool usedAfterClose = false;
    int closeEvents = 0;

protected:
    void buildLayout(ui::LayoutBuilder& b) override {
        // Writes to a member after close() on purpose. If CloseAction::Free deleted the form at
        // once, that write would go to freed memory, so the deletion must wait until the handler
        // has returned.
        Close1 = b.button("Close1", this, 8, 8, 75, 25)->caption("Close")->onClick([this] {
            close();
            usedAfterClose = true; // the form must still exist here
        });
        // The action is passed by reference: whatever the handler leaves in it decides what
        // happens to the form.
        onClose([this](ui::CloseAction& a) {
            ++closeEvents;
            a = action;
        });
    }
};

TEST(CloseActionTest, NoneKeepsTheFormOpenHideHidesFreeFreesAfterTheHandler) {
    struct Case {
        const char* name;
        ui::CloseAction action;
        bool visible, freed;
    };
    const Case cases[] = {
        {"none", ui::CloseAction::None, true, false},
        {"hide", ui::CloseAction::Hide, false, false},
        {"free", ui::CloseAction::Free, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCloseForm* form = nullptr;
        ui::Application::instance().createForm(form);
        // A QPointer turns null when its object is destroyed, so it can be tested after the form
        // may have gone, which the plain pointer cannot.
        QPointer<TCloseForm> alive(form);
        form->action = c.action;
        form->show();
        ui::click(*form, "Close1");
        ASSERT_TRUE(alive) << "freed before the handler returned";
        EXPECT_TRUE(form->usedAfterClose);
        EXPECT_EQ(form->closeEvents, 1);
        EXPECT_EQ(form->isVisible(), c.visible);
        // Carries out the deletions that are waiting. In the "free" row alive is still set before
        // this line and null after it; in the other rows it stays set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(alive.isNull(), c.freed);
        // Frees the form in the rows that keep it. In the "free" row the pointer is null and the
        // delete does nothing.
        delete alive.data();
    }
}

// Records what the creation handler saw.
class TCreateForm;
// Global so that the creation handler can compare it with this while createForm is still running,
// before the caller has any result to look at.
TCreateForm* CreateFormRef = nullptr;

class TCreateForm : public ui::Form {
public:
    bool refSetAtCreation = false;
    bool layoutDoneAtCreation = false;
    bool createdToTheEnd = false;
    bool failInCreate = false;
    bool failInLayout = false;
    ui::PushButton* OK1 = nullptr;

    // createForm forwards its arguments after the reference to this constructor, so a test picks
    // the failure at the call: (ref, true) fails in the handler, (ref, false, true) in the layout.
    explicit TCreateForm(bool createFails, bool layoutFails = false)
        : failInCreate(createFails), failInLayout(layoutFails) {}

protected:
    // A layout failure is thrown before onCreate is reached, so no creation handler is installed
    // and the two failures cannot mix.
    void buildLayout(ui::LayoutBuilder& b) override {
        if (failInLayout)
            throw std::runtime_error("layout broken");
        OK1 = b.button("OK1", this, 8, 8, 75, 25);
        onCreate([this] {
            // The results are stored before the possible throw, and createdToTheEnd is set after
            // it, so the flags show how far the handler got.
            refSetAtCreation = CreateFormRef == this;
            layoutDoneAtCreation = OK1 != nullptr && OK1->parentWidget() == this;
            if (failInCreate)
                throw sys::Exception("Table does not exist");
            createdToTheEnd = true;
        });
    }
};

TEST(CreateFormTest, ReferenceIsSetAndLayoutLoadedBeforeTheCreationHandlerRuns) {
    ui::ScriptedUser user(ui::failTest());
    std::unique_ptr<TCreateForm> form(ui::Application::instance().createForm(CreateFormRef, false));
    EXPECT_EQ(form.get(), CreateFormRef);
    EXPECT_TRUE(form->refSetAtCreation);
    EXPECT_TRUE(form->layoutDoneAtCreation);
    EXPECT_TRUE(form->createdToTheEnd);
    EXPECT_TRUE(user.shown().isEmpty());
}

TEST(CreateFormTest, ExceptionInTheCreationHandlerIsShownAndTheCreationCompletes) {
    ui::Application::instance().setTitle("Mirvan");
    ui::ScriptedUser user(ui::failTest());
    // Queued beforehand because the box comes up inside createForm. The text has the full stop
    // that the thrown message lacks.
    user.answer("Table does not exist.", Button::OK);
    std::unique_ptr<TCreateForm> form(ui::Application::instance().createForm(CreateFormRef, true));
    ASSERT_TRUE(form);
    EXPECT_EQ(form.get(), CreateFormRef);
    EXPECT_FALSE(form->createdToTheEnd);
    EXPECT_EQ(user.shown(), (ui::Shown{{"Mirvan", "Table does not exist.", {Button::OK}, Icon::Error}}));
}

TEST(CreateFormTest, ExceptionOutsideTheCreationHandlerReachesTheCaller) {
    ui::ScriptedUser user(ui::failTest());
    // The tests above delete their forms through a unique_ptr and leave this pointer set, so it is
    // cleared first; otherwise the null check after the throw would say nothing about this call.
    CreateFormRef = nullptr;
    EXPECT_THROW(ui::Application::instance().createForm(CreateFormRef, false, true), std::runtime_error);
    EXPECT_EQ(CreateFormRef, nullptr);
    EXPECT_TRUE(user.shown().isEmpty());
}

// A form whose button handler fails halfway.
class TGuardForm : public ui::Form {
public:
    // Set by the test after creation and before the click; calling an empty std::function would
    // throw std::bad_function_call instead of the wanted exception.
    std::function<void()> failure;
    bool before = false, after = false;

protected:
    void buildLayout(ui::LayoutBuilder& b) override {
        b.button("Go", this, 8, 8, 75, 25)->onClick([this] {
            before = true;
            failure();
            after = true;
        });
    }
};

TEST(GuardTest, ExceptionInAHandlerGoesToTheErrorBoxAndTheWindowStaysOpen) {
    struct Case {
        const char* name;
        std::function<void()> failure;
        QString shownText;
    };
    // Shows the rule for the full stop: "disk full" becomes "disk full.", while a message that
    // already ends in one is not given a second.
    const Case cases[] = {
        {"own exception gets a full stop", [] { throw sys::Exception("Cannot modify a read-only dataset"); },
         "Cannot modify a read-only dataset."},
        {"a message ending in a full stop keeps it",
         [] { throw sys::EConvertError("'x' is not a valid integer value."); }, "'x' is not a valid integer value."},
        {"standard exception", [] { throw std::runtime_error("disk full"); }, "disk full."},
    };
    ui::Application::instance().setTitle("Mirvan");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scripted user for each row, so shown() holds just that row's box.
        ui::ScriptedUser user(ui::failTest());
        user.answer(c.shownText, Button::OK);
        TGuardForm* form = nullptr;
        std::unique_ptr<TGuardForm> owner(ui::Application::instance().createForm(form));
        form->failure = c.failure;
        form->show();
        // The click itself must return normally: the exception is turned into a message box on the
        // way and does not come out here.
        ui::click(*form, "Go");
        EXPECT_TRUE(form->before);
        EXPECT_FALSE(form->after);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(user.shown(), (ui::Shown{{"Mirvan", c.shownText, {Button::OK}, Icon::Error}}));
    }
}

} // namespace
