// The tool bar: its icons, hints and lists, its actions on a selection, following the cursor, and
// the find and replace dialogs handed to the scripted user, and paste with nothing to paste.

#include "platform/richtext/richtexttoolbar.h"

#include "platform/richtext/finddialog.h"
#include "platform/richtext/richtexteditor.h"
#include "platform/ui/beep.h"
#include "platform/ui/scripteduser.h"

#include "modelprinting.h"
#include "tempdir.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace richtext {
namespace {

// Drives a tool bar that is bound to one editor and checks the editor's model, its selection and
// the state of the bar's icons and lists. Most tests put in text, select part of it, trigger an
// icon by its key or send a list's signal, and compare the paragraphs' runs of text, font, size
// and style. Dialogs run inside the call that opens them, so what the user does there is queued
// beforehand and results are copied out before the dialog closes. Text positions count each
// paragraph end as one character.
const QString TNR = QStringLiteral("Times New Roman");
constexpr FontStyles Regular{};

class RichTextToolBarTest : public ::testing::Test {
protected:
    // The check runs in the destructor's body, while user still exists, and so covers whatever
    // dialogs the test opened.
    ~RichTextToolBarTest() override { EXPECT_EQ(user.unexpected(), QStringList()); }
    // Queues what the user does in the next find or replace dialog (named name); it is closed after.
    void onFind(const char* name, std::function<void(FindDialog&)> act) {
        // act is copied into the handler, but the locals that a test captures in it by reference
        // must live until the dialog has run, which happens inside trigger().
        user.onDialog(QString::fromLatin1(name), [act](QDialog& d) {
            auto* find = qobject_cast<FindDialog*>(&d);
            ASSERT_NE(find, nullptr) << d.metaObject()->className();
            act(*find);
        });
    }
    void trigger(const char* key) {
        QAction* a = bar.action(QString::fromLatin1(key));
        // Ends only this helper if the key is unknown; the test itself goes on.
        ASSERT_NE(a, nullptr) << key;
        a->trigger();
    }
    // Selects text (the first match) in the editor.
    void select(const QString& text) { ASSERT_TRUE(editor.find(text)); }
    void moveTo(int position) {
        // textCursor() returns a copy, so the move takes effect only with setTextCursor(). Setting
        // the position without KeepAnchor also drops the selection.
        QTextCursor c = editor.textEdit()->textCursor();
        c.setPosition(position);
        editor.textEdit()->setTextCursor(c);
    }

    ui::ScriptedUser user;
    // The bar keeps to this editor, so the editor is declared first and destroyed after it. The
    // second argument of bar asks for the style list.
    RichTextEditor editor;
    RichTextToolBar bar{&editor, true};
};

TEST_F(RichTextToolBarTest, IconsCarryTheirHintsAsToolTips) {
    const struct {
        const char* key;
        const char* hint;
    } cases[] = {
        {"WPI_Bold", "Bold"},       {"WPI_Italic", "Italic"},
        {"WPI_Underline", "Under"}, {"WPI_Left", "Left"},
        {"WPI_Right", "Right"},     {"WPI_Justified", "Justified"},
        {"WPI_Center", "Center"},   {"WPI_Save", "Save"},
        {"WPI_Print", "Print"},     {"WPI_PrintSetup", "PrintSetup"},
        {"WPI_Copy", "Copy"},       {"WPI_Cut", "Cut"},
        {"WPI_Paste", "Paste"},     {"WPI_SelectAll", "SelAll"},
        {"WPI_Find", "Find"},       {"WPI_Replace", "Replace"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QAction* a = bar.action(QString::fromLatin1(c.key));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->toolTip(), QString::fromLatin1(c.hint));
        EXPECT_FALSE(a->icon().isNull());
        EXPECT_TRUE(bar.actions().contains(a));
    }
    // The table must name as many icons as the bar has keys, so a new icon needs a row here.
    EXPECT_EQ(RichTextToolBar::iconKeys().size(), int(std::size(cases)));

    // A hint has the form key=text. An entry without "=" must do no harm to the others.
    bar.setHints({QStringLiteral("WPI_Bold=Fett"), QStringLiteral("junk")});
    EXPECT_EQ(bar.action(QStringLiteral("WPI_Bold"))->toolTip(), QStringLiteral("Fett"));
    // an icon that the list gives no hint shows its name
    EXPECT_EQ(bar.action(QStringLiteral("WPI_Italic"))->toolTip(), QStringLiteral("Italic"));
}

TEST_F(RichTextToolBarTest, BarIsThirtyPixelsHighWithItsLists) {
    EXPECT_EQ(bar.height(), 30);
    EXPECT_EQ(bar.fontSizeList()->itemText(0), QStringLiteral("8"));
    ASSERT_NE(bar.styleList(), nullptr);
    EXPECT_EQ(bar.styleList()->count(), RichTextToolBar::styleNames().size());
    // A bar made without the style list returns null for it, so callers have to check the pointer.
    RichTextToolBar plain(&editor, false);
    EXPECT_EQ(plain.styleList(), nullptr);
    EXPECT_NE(plain.fontNameList(), nullptr);
    EXPECT_NE(plain.fontSizeList(), nullptr);
}

TEST_F(RichTextToolBarTest, StyleIconsChangeTheSelectionOnly) {
    editor.insertText(QStringLiteral("abc def"));
    select(QStringLiteral("def"));
    trigger("WPI_Bold");
    // Bold splits the paragraph's single run at the selection's start; the part before it keeps
    // the default Arial 10.
    EXPECT_EQ(editor.model().first().runs,
              (QList<richtext::Run>{{"abc ", "Arial", 10, Regular}, {"def", "Arial", 10, FontStyle::Bold}}));
    EXPECT_TRUE(bar.action(QStringLiteral("WPI_Bold"))->isChecked());
    trigger("WPI_Italic");
    trigger("WPI_Underline");
    // The styles add up as flags on the same selection, which each trigger leaves in place.
    EXPECT_EQ(editor.model().first().runs.last().style, FontStyle::Bold | FontStyle::Italic | FontStyle::Underline);
    trigger("WPI_Bold"); // pressed again: off
    EXPECT_EQ(editor.model().first().runs.last().style, FontStyle::Italic | FontStyle::Underline);
}

TEST_F(RichTextToolBarTest, AlignmentIconsChangeTheSelectedParagraphsKeepingTheirIndents) {
    editor.setIndents(360, 720, 1440);
    editor.insertText(QStringLiteral("one\rtwo\rthree"));
    QTextCursor c = editor.textEdit()->textCursor();
    // "one" takes positions 0 to 2 and "two" 4 to 6, so the selection from 1 to 5 touches the
    // first two paragraphs, each only in part, and leaves out the third.
    c.setPosition(1);
    c.setPosition(5, QTextCursor::KeepAnchor); // from "one" into "two"
    editor.textEdit()->setTextCursor(c);
    // Left comes last because the paragraphs start out left-aligned; as the first case it would
    // pass without any effect.
    const struct {
        const char* key;
        Alignment alignment;
    } cases[] = {{"WPI_Center", Alignment::Center},
                 {"WPI_Right", Alignment::Right},
                 {"WPI_Justified", Alignment::Justified},
                 {"WPI_Left", Alignment::Left}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.key);
        trigger(k.key);
        const QList<Paragraph> model = editor.model();
        EXPECT_EQ(model[0].alignment, k.alignment);
        EXPECT_EQ(model[1].alignment, k.alignment);
        EXPECT_EQ(model[2].alignment, Alignment::Left);
        // Alignment and indents belong to the same paragraph format, so a change of one could wipe
        // out the other.
        EXPECT_EQ((std::array{model[1].firstIndent, model[1].leftIndent, model[1].rightIndent}),
                  (std::array{360, 720, 1440}));
        EXPECT_TRUE(bar.action(QString::fromLatin1(k.key))->isChecked());
    }
}

TEST_F(RichTextToolBarTest, IconsAndListsFollowTheCursor) {
    editor.setWritingFont(TNR, 16, FontStyle::Bold);
    editor.setAlignment(Alignment::Center);
    editor.insertText(QStringLiteral("Head\r"));
    editor.setWritingFont(QStringLiteral("Arial"), 12, FontStyle::Italic);
    editor.setAlignment(Alignment::Justified);
    editor.insertText(QStringLiteral("body"));
    // "Head" fills positions 0 to 3 and "body" starts at 5. Going back to the heading in the third
    // case shows that the icons are switched off as well as on.
    const struct {
        const char* where;
        int position;
        bool bold, italic;
        const char* alignment;
        const char* size;
        QString font;
    } cases[] = {
        {"inside the heading", 2, true, false, "WPI_Center", "16", TNR},
        {"inside the body", 7, false, true, "WPI_Justified", "12", QStringLiteral("Arial")},
        {"back in the heading", 3, true, false, "WPI_Center", "16", TNR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        moveTo(c.position);
        EXPECT_EQ(bar.action(QStringLiteral("WPI_Bold"))->isChecked(), c.bold);
        EXPECT_EQ(bar.action(QStringLiteral("WPI_Italic"))->isChecked(), c.italic);
        EXPECT_TRUE(bar.action(QString::fromLatin1(c.alignment))->isChecked());
        EXPECT_EQ(bar.fontSizeList()->currentText(), QString::fromLatin1(c.size));
        EXPECT_EQ(bar.fontNameList()->currentText(), c.font);
        // The narrow list shows the name from its start.
        EXPECT_EQ(bar.fontNameList()->lineEdit()->cursorPosition(), 0);
    }
}

TEST_F(RichTextToolBarTest, FontListsAndStyleListChangeTheSelection) {
    editor.insertText(QStringLiteral("abc\rdef"));
    select(QStringLiteral("b"));
    // Setting the text sends no textActivated(), so the signal is sent by hand, as if the user had
    // picked the entry.
    bar.fontNameList()->setEditText(TNR);
    emit bar.fontNameList()->textActivated(TNR);
    // Acts on the same selected "b", so the run ends up with both the new font and the new size.
    emit bar.fontSizeList()->textActivated(QStringLiteral("14"));
    EXPECT_EQ(
        editor.model().first().runs,
        (QList<richtext::Run>{{"a", "Arial", 10, Regular}, {"b", TNR, 14, Regular}, {"c", "Arial", 10, Regular}}));

    // "def" starts at position 4. Nothing is selected here, and the style still takes hold of the
    // whole paragraph, as the single run below shows.
    moveTo(5); // inside "def"
    bar.styleList()->setCurrentIndex(1);
    emit bar.styleList()->activated(1);
    EXPECT_EQ(editor.model()[1].runs, (QList<richtext::Run>{{"def", "Arial", 16, FontStyle::Bold}}));
    EXPECT_EQ(editor.model()[0].runs.size(), 3); // the other paragraph untouched
    // The style list follows the cursor as well: entry 0 in the untouched paragraph, entry 1 in
    // the one just changed.
    moveTo(1);
    EXPECT_EQ(bar.styleList()->currentIndex(), 0);
    moveTo(6);
    EXPECT_EQ(bar.styleList()->currentIndex(), 1);
    // Entry 0 takes the heading style off again, back to Arial 10 without bold.
    emit bar.styleList()->activated(0);
    EXPECT_EQ(editor.model()[1].runs, (QList<richtext::Run>{{"def", "Arial", 10, Regular}}));
}

// Stands for the editor window: counts the Enter presses that no control used, which would press
// its default button.
class EnterCatcher : public QWidget {
public:
    int enters = 0;

protected:
    // Qt passes a key press that a child widget doesn't accept on to its parent, so only presses
    // left over by the bar and its lists arrive here.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            ++enters;
        QWidget::keyPressEvent(event);
    }
};

TEST_F(RichTextToolBarTest, EnterInAFontListAppliesWhatWasTypedAndGoesNoFurther) {
    // Declared before the bar that it is the parent of: the bar is destroyed first and takes
    // itself off the window, which would otherwise try to delete an object on the stack.
    EnterCatcher window;
    RichTextToolBar inWindow(&editor, false, &window);
    editor.insertText(QStringLiteral("abc"));
    select(QStringLiteral("b"));
    // The cases build on each other: the second changes only the font and still expects the size
    // 13 from the first.
    const struct {
        const char* name;
        QComboBox* list;
        QString typed;
        richtext::Run expected;
    } cases[] = {
        {"size", inWindow.fontSizeList(), QStringLiteral("13"), {"b", "Arial", 13, Regular}},
        {"name", inWindow.fontNameList(), TNR, {"b", TNR, 13, Regular}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list shows the font or size at the cursor, and the keys typed next would be added to
        // that text.
        c.list->clearEditText();
        QTest::keyClicks(c.list, c.typed);
        QTest::keyClick(c.list, Qt::Key_Return);
        EXPECT_EQ(window.enters, 0);
        EXPECT_EQ(editor.model().first().runs,
                  (QList<richtext::Run>{{"a", "Arial", 10, Regular}, c.expected, {"c", "Arial", 10, Regular}}));
        select(QStringLiteral("b")); // the list handed the focus back to the text
    }
    // Elsewhere on the bar Enter still reaches the window.
    QTest::keyClick(&inWindow, Qt::Key_Return);
    // The press that the bar itself had no use for is the only one counted, so the zeros above
    // don't come from a window that gets no keys at all.
    EXPECT_EQ(window.enters, 1);
}

TEST_F(RichTextToolBarTest, ClipboardIcons) {
    editor.insertText(QStringLiteral("abc"));
    trigger("WPI_SelectAll");
    EXPECT_EQ(editor.textEdit()->textCursor().selectedText(), QStringLiteral("abc"));
    trigger("WPI_Copy");
    // Drops the selection; otherwise the paste would replace "abc" with itself instead of adding
    // to it.
    editor.moveToEnd();
    trigger("WPI_Paste");
    EXPECT_EQ(editor.model().first().text, QStringLiteral("abcabc"));
    // In "abcabc" the match runs from 2 to 4, so cutting it joins "ab" and "bc" to "abbc". Pasting
    // "ca" at the start then shows that the cut filled the clipboard anew.
    select(QStringLiteral("ca"));
    trigger("WPI_Cut");
    EXPECT_EQ(editor.model().first().text, QStringLiteral("abbc"));
    editor.moveToStart();
    trigger("WPI_Paste");
    EXPECT_EQ(editor.model().first().text, QStringLiteral("caabbc"));
}

TEST_F(RichTextToolBarTest, FindDialogFindsForwardAndWrapsRound) {
    editor.insertText(QStringLiteral("one two\rtwo One"));
    editor.moveToStart();
    QList<int> starts;
    QString status;
    // Everything in here runs while trigger() below waits for the dialog, so starts and status are
    // filled by the time it returns.
    onFind("FindDialog", [&](FindDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Find"));
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("replaceText")), nullptr);
        d.findChild<QLineEdit*>(QStringLiteral("findText"))->setText(QStringLiteral("one"));
        auto* next = d.findChild<QPushButton*>(QStringLiteral("findNext"));
        for (int i = 0; i < 3; ++i) {
            next->click();
            starts.append(editor.textEdit()->textCursor().selectionStart());
        }
        // With the case respected, the search goes on from the match at 0, passes over "One" at 12
        // and wraps round to 0 again.
        d.findChild<QCheckBox*>(QStringLiteral("matchCase"))->setChecked(true);
        next->click();
        starts.append(editor.textEdit()->textCursor().selectionStart());
        d.findChild<QLineEdit*>(QStringLiteral("findText"))->setText(QStringLiteral("three"));
        next->click();
        // Copied out now, since the label belongs to the dialog.
        status = d.findChild<QLabel*>(QStringLiteral("status"))->text();
    });
    trigger("WPI_Find");
    EXPECT_EQ(user.modalRuns(), QStringList{QStringLiteral("FindDialog")});
    EXPECT_EQ(starts, (QList<int>{0, 12, 0, 0})); // case-blind, wrapped; then only the exact "one"
    EXPECT_EQ(status, QStringLiteral("\"three\" was not found."));
}

// A find dialog standing over the match it finds moves off it: below, or above when the screen has
// no room below.
TEST_F(RichTextToolBarTest, FindDialogMovesOffTheMatchItFinds) {
    const QRect screen = editor.screen()->availableGeometry();
    editor.setGeometry(screen);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += QStringLiteral("line\r");
    editor.insertText(lines);
    editor.moveToStart();
    // "low" on the last line in sight: no room for the dialog below it.
    const int lowLine =
        editor.textEdit()->cursorForPosition(QPoint(5, editor.textEdit()->viewport()->height() - 20)).blockNumber();
    // Replaces the text of two lines. The selection stops before the paragraph end, so no line is
    // added or lost and lowLine stays right.
    for (const auto& [line, word] : {std::pair{1, "top"}, std::pair{lowLine, "low"}}) {
        QTextCursor at(editor.document()->findBlockByNumber(line));
        at.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        at.insertText(QLatin1String(word));
    }
    // Gives the match's box in screen coordinates, the same ones as the dialog's frame. It joins
    // the caret boxes at both ends of the selection, which is enough because the match lies on one
    // line.
    auto matchRect = [this] {
        QTextCursor start = editor.textEdit()->textCursor();
        start.setPosition(start.selectionStart());
        const QRect local = editor.textEdit()->cursorRect(start).united(editor.textEdit()->cursorRect());
        return QRect(editor.textEdit()->viewport()->mapToGlobal(local.topLeft()), local.size());
    };
    for (const char* word : {"top", "low"}) {
        SCOPED_TRACE(word);
        // Compared as a string_view, because == on two char pointers would compare addresses.
        const bool below = word == std::string_view("top");
        editor.moveToStart();
        QRect found, dialogAt;
        onFind("FindDialog", [&](FindDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("findText"))->setText(QLatin1String(word));
            // Where the word stands on the screen before the search.
            const QTextCursor hit = editor.document()->find(QLatin1String(word));
            // Searching the document directly leaves the editor's own cursor where it is, so the
            // dialog still has to find the word itself.
            QTextCursor behind(editor.document());
            behind.setPosition(hit.selectionEnd());
            const QRect caret = editor.textEdit()->cursorRect(behind);
            // Puts the dialog's corner a little to the left of and above the end of the word, so
            // that it covers the match before the search.
            d.move(editor.textEdit()->viewport()->mapToGlobal(caret.topLeft()) - QPoint(20, 10));
            d.findChild<QPushButton*>(QStringLiteral("findNext"))->click();
            // Measured after the click, since finding the word may scroll the text, and while the
            // dialog is still open. The frame counts too, so the title bar may not cover the match
            // either.
            found = matchRect();
            dialogAt = d.frameGeometry();
        });
        trigger("WPI_Find");
        ASSERT_EQ(editor.textEdit()->textCursor().selectedText(), QLatin1String(word));
        EXPECT_FALSE(dialogAt.intersects(found)) << dialogAt.y() << " " << found.y();
        // For "low" the dialog's top must not lie under the match; as the two don't overlap
        // either, it has made way in another direction.
        EXPECT_EQ(dialogAt.top() > found.bottom(), below);
        EXPECT_TRUE(screen.contains(dialogAt)) << dialogAt.y() << "+" << dialogAt.height();
    }
}

// Every name in the font-name list fits its popup; a name typed that no installed font answers to
// is refused with a beep, and the list shows the font at the cursor again.
TEST_F(RichTextToolBarTest, FontNameListShowsWholeNamesAndRefusesUnknownOnes) {
    QFontComboBox* names = bar.fontNameList();
    int longest = 0;
    for (int i = 0; i < names->count(); ++i)
        longest = qMax(longest, names->view()->fontMetrics().horizontalAdvance(names->itemText(i)));
    // The popup's width is set when it opens, so it has to be shown before it can be measured.
    names->showPopup();
    EXPECT_GT(names->view()->viewport()->width(), longest);
    names->hidePopup();

    int beeps = 0;
    // The handler is shared by the whole program and refers to the local beeps, so the previous
    // one is put back before the test ends.
    const auto previous = ui::setBeepHandler([&beeps] { ++beeps; });
    editor.insertText(QStringLiteral("abc"));
    select(QStringLiteral("b"));
    names->clearEditText();
    QTest::keyClicks(names, QStringLiteral("No Such Font"));
    QTest::keyClick(names, Qt::Key_Return);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(names->currentText(), QStringLiteral("Arial"));
    // Still a single run: the refused name didn't touch the selected "b", and the selection is
    // still there for the next name.
    EXPECT_EQ(editor.model().first().runs, (QList<richtext::Run>{{"abc", "Arial", 10, Regular}}));
    names->clearEditText();
    QTest::keyClicks(names, TNR); // a name with an installed stand-in
    QTest::keyClick(names, Qt::Key_Return);
    EXPECT_EQ(beeps, 1);
    // value(1) gives an empty run if the text wasn't split, so the comparison fails without
    // reading past the list's end.
    EXPECT_EQ(editor.model().first().runs.value(1), (richtext::Run{"b", TNR, 10, Regular}));
    ui::setBeepHandler(previous);
}

TEST_F(RichTextToolBarTest, ReplaceDialogReplacesOneOrAll) {
    editor.insertText(QStringLiteral("cat cat\rcat"));
    editor.moveToStart();
    QString afterOne, status;
    onFind("ReplaceDialog", [&](FindDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Replace"));
        d.findChild<QLineEdit*>(QStringLiteral("findText"))->setText(QStringLiteral("cat"));
        d.findChild<QLineEdit*>(QStringLiteral("replaceText"))->setText(QStringLiteral("a cat"));
        d.findChild<QPushButton*>(QStringLiteral("findNext"))->click();
        d.findChild<QPushButton*>(QStringLiteral("replace"))->click(); // replaces the first, selects the next
        afterOne = editor.document()->toPlainText();
        // The text is now "a cat cat", and the next match is the old second word at 6, not the
        // "cat" at 2 inside the text just put in.
        EXPECT_EQ(editor.textEdit()->textCursor().selectionStart(), 6);
        // Replace All covers the whole document, also the "cat" before the cursor, which gives the
        // three replacements. It doesn't search its own insertions, or "a cat" would grow without
        // end.
        d.findChild<QPushButton*>(QStringLiteral("replaceAll"))->click();
        status = d.statusText();
    });
    trigger("WPI_Replace");
    EXPECT_EQ(user.modalRuns(), QStringList{QStringLiteral("ReplaceDialog")});
    EXPECT_EQ(afterOne, QStringLiteral("a cat cat\ncat"));
    EXPECT_EQ(editor.document()->toPlainText(), QStringLiteral("a a cat a cat\na cat"));
    EXPECT_EQ(status, QStringLiteral("3 replacements made."));
    // one step back undoes the whole of Replace All
    editor.textEdit()->undo();
    EXPECT_EQ(editor.document()->toPlainText(), afterOne);
}

TEST_F(RichTextToolBarTest, TabWalksTheDialogsFieldsInTheirOrder) {
    const struct {
        bool replaceMode;
        QStringList order;
    } cases[] = {
        {false, {"findText", "matchCase", "findNext", "close"}},
        {true, {"findText", "replaceText", "matchCase", "findNext", "replace", "replaceAll", "close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replaceMode ? "replace" : "find");
        FindDialog dialog(editor.textEdit(), c.replaceMode);
        // The widgets that Tab stops at, from the first field round to it again.
        QWidget* first = dialog.findChild<QLineEdit*>(QStringLiteral("findText"));
        QStringList order{first->objectName()};
        // The focus chain is a ring through all of the dialog's widgets, so the walk ends when it
        // meets the first field again or the dialog itself.
        for (QWidget* w = first->nextInFocusChain(); w != first && w != &dialog; w = w->nextInFocusChain()) {
            // Widgets that Tab passes over, such as labels, are in the chain as well and are left
            // out here.
            if (w->focusPolicy() & Qt::TabFocus)
                order.append(w->objectName());
        }
        EXPECT_EQ(order, c.order);
    }
}

// The keys of a word processor, pressed in the editor of a window, do what their icons do.
TEST_F(RichTextToolBarTest, KeysDoWhatTheirIconsDo) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The test uses a window and an editor of its own, since the keys need both bar and editor
    // inside one active window; the fixture's editor stays out of it.
    auto* inWindow = new RichTextEditor(&window);
    layout->addWidget(new RichTextToolBar(inWindow, false, &window));
    layout->addWidget(inWindow);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTextEdit* edit = inWindow->textEdit();
    edit->setFocus();
    inWindow->insertText(QStringLiteral("abc"));
    // Shortcuts work only in the active window, so the window is brought back and the text focused
    // before each key.
    auto press = [&window, edit](Qt::Key key) {
        window.activateWindow(); // back from the dialog the key before opened
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTest::keyClick(edit, key, Qt::ControlModifier);
    };
    auto selectB = [inWindow] { ASSERT_TRUE(inWindow->find(QStringLiteral("b"))); };
    auto runs = [inWindow] { return inWindow->model().first().runs; };
    // The runs expected when only the selected "b" carries the style.
    auto styled = [](FontStyle style) {
        return QList<richtext::Run>{
            {"a", "Arial", 10, Regular}, {"b", "Arial", 10, style}, {"c", "Arial", 10, Regular}};
    };

    const struct {
        Qt::Key key;
        FontStyle style;
    } styles[] = {{Qt::Key_B, FontStyle::Bold}, {Qt::Key_I, FontStyle::Italic}, {Qt::Key_U, FontStyle::Underline}};
    // The second press takes the style off and the three runs become one again, so each key starts
    // from plain text.
    for (const auto& c : styles) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        selectB();
        press(c.key);
        EXPECT_EQ(runs(), styled(c.style));
        press(c.key); // again: off
        EXPECT_EQ(runs(), (QList<richtext::Run>{{"abc", "Arial", 10, Regular}}));
    }

    press(Qt::Key_E);
    EXPECT_EQ(inWindow->model().first().alignment, Alignment::Center);
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("b")); // the cursor stays

    press(Qt::Key_A);
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("abc"));

    // The answers are queued before the keys, because each press returns only when its dialog has
    // closed.
    user.answerFileName(QStringLiteral("SaveDialog"), QString());
    for (const char* name : {"FindDialog", "ReplaceDialog", "PrintDialog"})
        user.onDialog(QString::fromLatin1(name), [](QDialog&) {}); // each closed unused
    // Save, find, replace and print, in the order in which the dialogs are expected below.
    for (Qt::Key key : {Qt::Key_S, Qt::Key_F, Qt::Key_H, Qt::Key_P})
        press(key);
    EXPECT_EQ(user.modalRuns(), (QStringList{QStringLiteral("SaveDialog"), QStringLiteral("FindDialog"),
                                             QStringLiteral("ReplaceDialog"), QStringLiteral("PrintDialog")}));
    EXPECT_EQ(inWindow->model().first().text, QStringLiteral("abc")); // no key typed into the text
}

TEST_F(RichTextToolBarTest, SaveIconAsksForAFileNameUntilOneIsGiven) {
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("doc.txt"));
    // The answers are used up in this order: the first save is cancelled, the second gets the
    // path.
    user.answerFileName(QStringLiteral("SaveDialog"), QString());
    user.answerFileName(QStringLiteral("SaveDialog"), path);
    trigger("WPI_Save"); // cancelled, so still no file name
    trigger("WPI_Save");
    EXPECT_EQ(editor.fileName(), path);
    trigger("WPI_Save"); // saved again under its name without asking
    // Two dialogs for three saves: the third found a file name already set.
    EXPECT_EQ(user.modalRuns(), (QStringList{QStringLiteral("SaveDialog"), QStringLiteral("SaveDialog")}));
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace
} // namespace richtext
