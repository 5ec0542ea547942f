// The editor's operations against the document model. The documents that the compilers build
// are tested with them, in tests/editor.

#include "platform/richtext/richtexteditor.h"

#include "modelprinting.h"
#include "odfcontent.h"
#include "tempdir.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace richtext {
namespace {

const QString TNR = QStringLiteral("Times New Roman");
// Expected fonts are compared by family name, size and style, so these strings have to match what
// the editor reports, letter for letter.
const QString Arial = QStringLiteral("Arial");
constexpr FontStyles Regular{};
constexpr FontStyles Bold{FontStyle::Bold};
constexpr FontStyles BoldUnder = FontStyle::Bold | FontStyle::Underline;
// Held as a QString so that string literals can be joined to it with + on either side.
const QString LB(LineBreak);

// Builds one expected paragraph. The indents are in twips and in the order that setIndents takes:
// first line, left, right. The text and the runs are given separately, so the texts of the runs
// joined together must equal the text, as "ABCD" does with its four runs.
Paragraph para(const QString& text, Alignment a, int first, int left, int right, QList<Run> runs) {
    return Paragraph{text, a, first, left, right, std::move(runs)};
}
// An empty paragraph is expected to have no runs, so the writing font in force there plays no part
// in the comparison.
Paragraph empty(Alignment a, int first = 0, int left = 0, int right = 0) { return para({}, a, first, left, right, {}); }
// Arial, size 10, regular is the font a new editor writes in, so the cases that set no font expect
// this run.
Run arial(const QString& text) { return Run{text, Arial, 10, Regular}; }

// One row of the table: the operations to carry out on a new editor and the whole model they must
// leave. The operations return void because ASSERT_TRUE can only be used in a function without a
// return value; when it fails it leaves just that lambda, and the comparison afterwards still
// runs.
struct OperationCase {
    const char* name;
    std::function<void(RichTextEditor&)> ops;
    QList<Paragraph> expected;
};

// Compares complete models, so an operation that also changes a neighbouring paragraph, an indent
// or a font fails its case even if the text comes out right.
TEST(RichTextEditor, OperationsGiveTheStatedDocument) {
    const OperationCase cases[] = {
        {"a new editor holds one empty left paragraph", [](RichTextEditor&) {}, {empty(Alignment::Left)}},
        {"clear leaves one empty left paragraph with indents 0",
         [](RichTextEditor& e) {
             // Alignment, indents and text all move away from their defaults first, so that each
             // of them shows whether clear resets it.
             e.setAlignment(Alignment::Center);
             e.setIndents(360, 720, 1440);
             e.insertText(QStringLiteral("one\rtwo"));
             e.clear();
         },
         {empty(Alignment::Left)}},
        {"a CR ends the paragraph; the new one takes over alignment and indents",
         [](RichTextEditor& e) {
             // The format is set while the only paragraph is still empty. The CR then passes it
             // on, so "cd" has 360/720/1440 without a second call.
             e.setAlignment(Alignment::Center);
             e.setIndents(360, 720, 1440);
             e.insertText(QStringLiteral("ab\rcd"));
         },
         {para("ab", Alignment::Center, 360, 720, 1440, {arial("ab")}),
          para("cd", Alignment::Center, 360, 720, 1440, {arial("cd")})}},
        {"two CRs leave an empty paragraph between",
         [](RichTextEditor& e) { e.insertText(QStringLiteral("a\r\rb")); },
         {para("a", Alignment::Left, 0, 0, 0, {arial("a")}), empty(Alignment::Left),
          para("b", Alignment::Left, 0, 0, 0, {arial("b")})}},
        {"an LF inserted is a line break inside the paragraph",
         [](RichTextEditor& e) { e.insertText(QStringLiteral("a\nb")); },
         {para("a" + LB + "b", Alignment::Left, 0, 0, 0, {arial("a" + LB + "b")})}},
        {"the writing font holds for what is inserted afterwards only",
         [](RichTextEditor& e) {
             // Each setter changes one property and leaves the others. B keeps TNR 16 and gains
             // the underline, C keeps TNR at size 12, and D changes to Arial but still has size 12
             // from the call before C.
             e.setWritingFont(TNR, 16, Bold);
             e.insertText(QStringLiteral("A"));
             e.setFontStyle(BoldUnder);
             e.insertText(QStringLiteral("B"));
             e.setFontSize(12);
             e.setFontStyle(Regular);
             e.insertText(QStringLiteral("C"));
             e.setFontName(Arial);
             e.setFontStyle(FontStyle::Italic | FontStyle::StrikeOut);
             e.insertText(QStringLiteral("D"));
         },
         {para("ABCD", Alignment::Left, 0, 0, 0,
               {{"A", TNR, 16, Bold}, {"B", TNR, 16, BoldUnder}, {"C", TNR, 12, Regular},
                {"D", Arial, 12, FontStyle::Italic | FontStyle::StrikeOut}})}},
        {"each alignment goes to the cursor's paragraph only",
         [](RichTextEditor& e) {
             // The CRs make four left-aligned paragraphs and leave the cursor in the last one,
             // hence the move to the start. The loop then formats one paragraph per turn; after
             // the fourth there is no next block to go to.
             e.insertText(QStringLiteral("l\rr\rc\rj"));
             const Alignment order[] = {Alignment::Left, Alignment::Right, Alignment::Center, Alignment::Justified};
             e.moveToStart();
             for (Alignment a : order) {
                 e.setAlignment(a);
                 e.textEdit()->moveCursor(QTextCursor::NextBlock);
             }
         },
         {para("l", Alignment::Left, 0, 0, 0, {arial("l")}), para("r", Alignment::Right, 0, 0, 0, {arial("r")}),
          para("c", Alignment::Center, 0, 0, 0, {arial("c")}),
          para("j", Alignment::Justified, 0, 0, 0, {arial("j")})}},
        {"first-line and left indent are set alone, the others stay",
         [](RichTextEditor& e) {
             // The closing CR opens a third, empty paragraph. The first goes from 100/200/300 to
             // 100/720/300 and the second to 0/200/300. The third is reached by moveToEnd and
             // starts from zeros, so it ends at 720/0/0.
             e.insertText(QStringLiteral("a\rb\r"));
             e.moveToStart();
             e.setIndents(100, 200, 300);
             e.setLeftIndent(720);
             e.textEdit()->moveCursor(QTextCursor::NextBlock);
             e.setIndents(100, 200, 300);
             e.setFirstIndent(0);
             e.moveToEnd();
             e.setFirstIndent(720);
             e.setLeftIndent(0);
         },
         {para("a", Alignment::Left, 100, 720, 300, {arial("a")}),
          para("b", Alignment::Left, 0, 200, 300, {arial("b")}), empty(Alignment::Left, 720, 0, 0)}},
        {"text goes in at the cursor, behind a found text, not over it",
         [](RichTextEditor& e) {
             e.insertText(QStringLiteral("ad"));
             // The match is selected with the cursor behind it, at position 1. The insertion must
             // go in there and give "abcd"; if it replaced the selection, the result would be
             // "bcd".
             ASSERT_TRUE(e.find(QStringLiteral("a")));
             e.insertText(QStringLiteral("bc"));
         },
         {para("abcd", Alignment::Left, 0, 0, 0, {arial("abcd")})}},
        {"append fills the document's single empty paragraph",
         [](RichTextEditor& e) {
             e.setAlignment(Alignment::Justified);
             e.setIndents(360, 360, 1440);
             e.setWritingFont(TNR, 12, Regular);
             // No second paragraph is added here: the empty one is used, with its alignment and
             // indents, and the text takes the writing font.
             e.appendParagraph(QStringLiteral("x"));
         },
         {para("x", Alignment::Justified, 360, 360, 1440, {{"x", TNR, 12, Regular}})}},
        {"append adds one paragraph with the last one's alignment and indents; LF a line break, CR gone",
         [](RichTextEditor& e) {
             // The cursor is in "last" after the insertion, so the right alignment and the indents
             // go to that paragraph alone.
             e.insertText(QStringLiteral("first\rlast"));
             e.setAlignment(Alignment::Right);
             e.setIndents(720, 720, 0);
             // With the cursor in the left-aligned first paragraph, the expected right alignment
             // can only come from the document's last paragraph, not from the cursor's.
             e.moveToStart();
             // Unlike insertText, where a CR ends the paragraph, append drops the three CRs and
             // turns the three LFs into line breaks. The text stays one paragraph with one run,
             // and the closing LF still leaves a break at its end.
             e.appendParagraph(QStringLiteral(" \r\nline 1\r\nline 2\r\n"));
         },
         {para("first", Alignment::Left, 0, 0, 0, {arial("first")}),
          para("last", Alignment::Right, 720, 720, 0, {arial("last")}),
          para(" " + LB + "line 1" + LB + "line 2" + LB, Alignment::Right, 720, 720, 0,
               {arial(" " + LB + "line 1" + LB + "line 2" + LB)})}},
        {"append of the empty text adds an empty paragraph",
         [](RichTextEditor& e) {
             e.insertText(QStringLiteral("a"));
             // The document already has text, so the empty text adds a paragraph here. In a
             // document that is still empty it would only fill the one that is there.
             e.appendParagraph(QString());
         },
         {para("a", Alignment::Left, 0, 0, 0, {arial("a")}), empty(Alignment::Left)}},
        {"append leaves the cursor where it was, at the start",
         [](RichTextEditor& e) {
             e.insertText(QStringLiteral("ab"));
             e.moveToStart();
             e.appendParagraph(QStringLiteral("cd"));
             e.insertText(QStringLiteral("X"));
         },
         {para("Xab", Alignment::Left, 0, 0, 0, {arial("Xab")}), para("cd", Alignment::Left, 0, 0, 0, {arial("cd")})}},
        {"append leaves the cursor where it was, at the end",
         [](RichTextEditor& e) {
             e.insertText(QStringLiteral("ab"));
             // The cursor stands at the very end of the document, where the new paragraph is
             // joined on. A QTextCursor by default moves along with text inserted at its position,
             // so this case can fail where the one before it passes: X must still land behind
             // "ab".
             e.appendParagraph(QStringLiteral("cd"));
             e.insertText(QStringLiteral("X"));
         },
         {para("abX", Alignment::Left, 0, 0, 0, {arial("abX")}), para("cd", Alignment::Left, 0, 0, 0, {arial("cd")})}},
        {"move to the end goes to the end of the last paragraph",
         [](RichTextEditor& e) {
             e.insertText(QStringLiteral("a\rb"));
             // insertText leaves the cursor at the end already, so it is moved away first to give
             // moveToEnd something to do.
             e.moveToStart();
             e.moveToEnd();
             e.insertText(QStringLiteral("c"));
         },
         {para("a", Alignment::Left, 0, 0, 0, {arial("a")}), para("bc", Alignment::Left, 0, 0, 0, {arial("bc")})}},
        {"replace takes the first match from the start each time",
         [](RichTextEditor& e) {
             e.insertText(QStringLiteral("one two one"));
             // The search must not depend on the cursor: from the end, the first find still
             // returns the match at 0. The text goes to "1 two one", then to "1 two 1", and the
             // third find has nothing left.
             e.moveToEnd();
             ASSERT_TRUE(e.find(QStringLiteral("one")));
             e.replaceFound(QStringLiteral("1"));
             ASSERT_TRUE(e.find(QStringLiteral("one")));
             e.replaceFound(QStringLiteral("1"));
             EXPECT_FALSE(e.find(QStringLiteral("one")));
         },
         {para("1 two 1", Alignment::Left, 0, 0, 0, {arial("1 two 1")})}},
        {"the replacement keeps the found text's font",
         [](RichTextEditor& e) {
             e.setWritingFont(TNR, 14, Bold);
             e.insertText(QStringLiteral("ab"));
             // The writing font is Arial when the replacement happens, so only the font of the
             // found "b" can make XY bold TNR 14. Having the same font as "a", it joins it in a
             // single run.
             e.setWritingFont(Arial, 10, Regular);
             e.insertText(QStringLiteral("cd"));
             ASSERT_TRUE(e.find(QStringLiteral("b")));
             e.replaceFound(QStringLiteral("XY"));
         },
         {para("aXYcd", Alignment::Left, 0, 0, 0, {{"aXY", TNR, 14, Bold}, arial("cd")})}},
        {"replace after a failed find does nothing",
         [](RichTextEditor& e) {
             e.insertText(QStringLiteral("abc"));
             ASSERT_TRUE(e.find(QStringLiteral("abc")));
             // The failed search has to drop the earlier match. If "abc" stayed selected or
             // remembered, replacing by nothing would empty the document.
             EXPECT_FALSE(e.find(QStringLiteral("zzz")));
             e.replaceFound(QString());
         },
         {para("abc", Alignment::Left, 0, 0, 0, {arial("abc")})}},
        {"a second replace does nothing",
         [](RichTextEditor& e) {
             e.insertText(QStringLiteral("abcabc"));
             ASSERT_TRUE(e.find(QStringLiteral("abc")));
             e.replaceFound(QStringLiteral("x"));
             // The first replacement uses up the match. The second must touch neither the new "x"
             // nor the "abc" behind it, which has not been searched for again.
             e.replaceFound(QStringLiteral("y"));
         },
         {para("xabc", Alignment::Left, 0, 0, 0, {arial("xabc")})}},
        {"repeated find from the start and replace by nothing removes every match, paragraphs stay",
         [](RichTextEditor& e) {
             e.insertText(QStringLiteral("axbx\rcx"));
             e.moveToStart();
             // The loop ends because every turn removes one match: "axbx" becomes "abx", then
             // "ab", and then "cx" becomes "c". With a replacement that contained the searched
             // text it would never end, since each find begins at the start again.
             while (e.find(QStringLiteral("x")))
                 e.replaceFound(QString());
         },
         {para("ab", Alignment::Left, 0, 0, 0, {arial("ab")}), para("c", Alignment::Left, 0, 0, 0, {arial("c")})}},
        {"clear after a find makes a later replace do nothing",
         [](RichTextEditor& e) {
             e.insertText(QStringLiteral("abc"));
             ASSERT_TRUE(e.find(QStringLiteral("b")));
             e.clear();
             // The same text goes back to the same positions, so a match kept across clear would
             // point at "b" again and the replacement would leave "ac".
             e.insertText(QStringLiteral("abc"));
             e.replaceFound(QString());
         },
         {para("abc", Alignment::Left, 0, 0, 0, {arial("abc")})}},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor for each case, so that no font, match or format carries over from the one
        // before.
        RichTextEditor editor;
        c.ops(editor);
        EXPECT_EQ(editor.model(), c.expected);
    }
}

// The model holds one empty paragraph even in a new editor, but the count reports 0 for it. The
// rule looks at the content, not at how it came about: clearing, replacing everything by nothing
// and appending an empty text all give 0, while a single blank gives 1 and two empty paragraphs
// give 2.
TEST(RichTextEditor, ParagraphCountTreatsOneEmptyParagraphAsNone) {
    const struct {
        const char* name;
        std::function<void(RichTextEditor&)> ops;
        int expected;
    } cases[] = {
        {"new editor", [](RichTextEditor&) {}, 0},
        {"one blank", [](RichTextEditor& e) { e.insertText(QStringLiteral(" ")); }, 1},
        {"a single CR gives two empty paragraphs", [](RichTextEditor& e) { e.insertText(QStringLiteral("\r")); }, 2},
        {"three paragraphs", [](RichTextEditor& e) { e.insertText(QStringLiteral("a\rb\r")); }, 3},
        {"an appended empty paragraph", [](RichTextEditor& e) { e.appendParagraph(QString()); }, 0},
        {"cleared",
         [](RichTextEditor& e) {
             e.insertText(QStringLiteral("a\rb"));
             e.clear();
         },
         0},
        {"emptied by replacing its only text",
         [](RichTextEditor& e) {
             e.insertText(QStringLiteral("abc"));
             ASSERT_TRUE(e.find(QStringLiteral("abc")));
             e.replaceFound(QString());
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RichTextEditor editor;
        c.ops(editor);
        EXPECT_EQ(editor.paragraphCount(), c.expected);
    }
}

// A paragraph end and a line break each take up one position. "ab" fills 0 and 1, its end is 2, so
// "cd ab" starts at 3; that paragraph ends at 8 and "line" starts at 9. The editor is shared by
// the cases, since searching does not change the text.
TEST(RichTextEditor, FindSelectsTheFirstMatchWithinOneParagraph) {
    RichTextEditor editor;
    editor.insertText(QStringLiteral("ab\rcd ab\rline\nbreak"));
    const struct {
        QString text;
        bool found;
        int selectionStart;
    } cases[] = {
        {QStringLiteral("ab"), true, 0},
        {QStringLiteral("cd ab"), true, 3},
        {QStringLiteral("line") + LB + QStringLiteral("br"), true, 9},
        {QStringLiteral("AB"), false, -1},    // case matters
        {QStringLiteral("bc"), false, -1},    // no match across a paragraph end
        {QStringLiteral("b\ncd"), false, -1}, // nor with the paragraph end written as a line feed
        {QString(), false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Starting from the end shows that the search begins at the start of the document whatever
        // the cursor or the previous case's selection.
        editor.moveToEnd();
        EXPECT_EQ(editor.find(c.text), c.found);
        const QTextCursor cursor = editor.textEdit()->textCursor();
        // The -1 in the failing rows only fills the column; the selection is not looked at after a
        // failed find.
        if (c.found) {
            EXPECT_EQ(cursor.selectedText(), c.text);
            EXPECT_EQ(cursor.selectionStart(), c.selectionStart);
            EXPECT_EQ(cursor.position(), c.selectionStart + c.text.size()); // behind the match
        }
    }
}

// The file name belongs to the document and goes with it; the writing font is a setting of the
// editor and stays. The save is needed first, because it is what gives the editor a file name.
TEST(RichTextEditor, ClearForgetsTheFileNameButKeepsTheWritingFont) {
    testsupport::TempDir dir;
    RichTextEditor editor;
    editor.setWritingFont(TNR, 16, Bold);
    ASSERT_TRUE(editor.saveAs(dir.file(QStringLiteral("doc.txt"))));
    ASSERT_EQ(editor.fileName(), dir.file(QStringLiteral("doc.txt")));
    editor.clear();
    EXPECT_EQ(editor.fileName(), QString());
    EXPECT_EQ(editor.fontName(), TNR);
    EXPECT_EQ(editor.fontSize(), 16);
    EXPECT_EQ(editor.fontStyle(), Bold);
}

// The paragraph is laid out from the twips: first line F from the margin, the other lines L.
TEST(RichTextEditor, IndentsLayTheParagraphOutFromTheMargin) {
    // The rows cover a first line left of the others, level with them and right of them. The
    // first-line indent counts from the margin and not from the left indent, so 0/720 means a
    // hanging indent.
    const struct { int first, left, right; } cases[] = {{0, 720, 0}, {720, 720, 0}, {1440, 360, 1440}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "/" << c.left << "/" << c.right);
        RichTextEditor editor;
        // The width has to leave room for both short lines within the widest indents, because a
        // wrapped line would add to the line count checked below.
        editor.resize(600, 300);
        editor.show();
        editor.setIndents(c.first, c.left, c.right);
        // The LF keeps both lines in one paragraph, so a single block has a first line and a
        // following line to measure.
        editor.insertText(QStringLiteral("first\nsecond"));
        // An inch has 1440 twips, so this is the number of pixels in one twip: at 96 DPI an indent
        // of 720 comes to 48 pixels.
        const double px = editor.dpi() / 1440;
        QTextDocument* doc = editor.document();
        doc->documentLayout()->documentSize(); // lays the document out
        const QTextBlock block = doc->firstBlock();
        QTextLayout* layout = block.layout();
        ASSERT_EQ(layout->lineCount(), 2);
        // The line positions come from the finished layout and are allowed half a pixel. The right
        // margin is read from the block format, where no layout rounding comes in, so its
        // tolerance is smaller.
        EXPECT_NEAR(layout->lineAt(0).x(), c.first * px, 0.5);
        EXPECT_NEAR(layout->lineAt(1).x(), c.left * px, 0.5);
        EXPECT_NEAR(block.blockFormat().rightMargin(), c.right * px, 0.01);
    }
}

TEST(RichTextEditor, WidgetIsAnEditableTextEditInArialBlack) {
    RichTextEditor editor;
    QTextEdit* edit = editor.textEdit();
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(edit->overwriteMode());
    // With this on, the text edit would pass Tab on as a change of focus; the next test checks the
    // effect with real key events.
    EXPECT_FALSE(edit->tabChangesFocus());
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(edit->frameShape(), QFrame::Box);
    EXPECT_EQ(edit->lineWidth(), 1);
    EXPECT_EQ(editor.document()->defaultFont().family(), Arial);
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));
}

// What a person types goes in the default font, and Tab types a tab rather than leaving the text.
TEST(RichTextEditor, TypingWritesInTheDefaultFontAndTabTypesATab) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The window is the parent of its widgets and deletes them when it goes out of scope, so
    // nothing is deleted here.
    auto* editor = new RichTextEditor(&window);
    layout->addWidget(editor);
    layout->addWidget(new QLineEdit(&window)); // somewhere for Tab to go
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    editor->textEdit()->setFocus();
    QTest::keyClicks(editor->textEdit(), QStringLiteral("a"));
    // The keys are sent to the text edit itself, so a Tab that moved the focus would show as a
    // missing tab in the model, not as a missing "b".
    QTest::keyClick(editor->textEdit(), Qt::Key_Tab);
    QTest::keyClicks(editor->textEdit(), QStringLiteral("b"));
    EXPECT_EQ(editor->model(), QList<Paragraph>{para("a\tb", Alignment::Left, 0, 0, 0, {arial("a\tb")})});
}

// Return pressed by a person starts a paragraph every time, an empty one included, and the new
// paragraph takes over the alignment and indents.
TEST(RichTextEditor, EveryReturnStartsAParagraph) {
    // Each Return adds exactly one paragraph, so n of them in an empty document give n + 1: four
    // between two words make five paragraphs, three of them empty.
    const struct {
        const char* name;
        std::function<void(RichTextEditor&)> prepare;
        QStringList keys; // "\r" is Return, anything else is typed
        QList<Paragraph> expected;
    } cases[] = {
        {"four Returns between two words give three empty paragraphs",
         [](RichTextEditor&) {},
         {"aa", "\r", "\r", "\r", "\r", "bb"},
         {para("aa", Alignment::Left, 0, 0, 0, {arial("aa")}), empty(Alignment::Left), empty(Alignment::Left),
          empty(Alignment::Left), para("bb", Alignment::Left, 0, 0, 0, {arial("bb")})}},
        {"the first Return in an empty document",
         [](RichTextEditor&) {},
         {"\r", "x"},
         {empty(Alignment::Left), para("x", Alignment::Left, 0, 0, 0, {arial("x")})}},
        {"an empty centred and indented paragraph keeps its format",
         [](RichTextEditor& e) {
             e.setAlignment(Alignment::Center);
             e.setIndents(360, 720, 1440);
         },
         {"\r", "\r"},
         {empty(Alignment::Center, 360, 720, 1440), empty(Alignment::Center, 360, 720, 1440),
          empty(Alignment::Center, 360, 720, 1440)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RichTextEditor editor;
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        c.prepare(editor);
        for (const QString& key : c.keys) {
            // Return has to be sent as a key press of its own, so that it takes the path of a
            // person's key and not that of insertText.
            if (key == u"\r")
                QTest::keyClick(editor.textEdit(), Qt::Key_Return);
            else
                QTest::keyClicks(editor.textEdit(), key);
        }
        EXPECT_EQ(editor.model(), c.expected);
        // The expected lists have at least two paragraphs, so the rule that counts a single empty
        // paragraph as 0 does not come into play.
        EXPECT_EQ(editor.paragraphCount(), c.expected.size());
    }
}

// Copied paragraphs keep their alignment and indents when pasted into another editor, the first one
// included; the clipboard's HTML and ODF copies name the fonts the text is written in.
TEST(RichTextEditor, CopyAndPasteKeepParagraphFormatsAndFonts) {
    RichTextEditor source;
    source.setWritingFont(TNR, 12, Bold);
    source.setAlignment(Alignment::Center);
    source.setIndents(360, 720, 0);
    // The closing CR opens the next paragraph at once, so the alignment and indents set after it
    // go to "Body" and leave the heading as it is.
    source.insertText(QStringLiteral("Heading\r"));
    source.setWritingFont(Arial, 10, Regular);
    source.setAlignment(Alignment::Right);
    source.setIndents(0, 1440, 720);
    source.insertText(QStringLiteral("Body\r"));
    source.setAlignment(Alignment::Left);
    source.setIndents(0, 0, 0);
    source.insertText(QStringLiteral("not copied"));
    QTextCursor both(source.document());
    // The selection runs from position 0 to the start of the third paragraph. It therefore
    // includes the paragraph end behind "Body", which is why the copied text closes with a line
    // feed and the paste ends in an empty paragraph.
    both.setPosition(source.document()->findBlockByNumber(2).position(), QTextCursor::KeepAnchor);
    source.textEdit()->setTextCursor(both);
    source.textEdit()->copy();

    // The clipboard owns this data, and the second copy further down replaces it, so the pointer
    // must not be used after that.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), QStringLiteral("Heading\nBody\n"));
    EXPECT_TRUE(copied->html().contains(QLatin1String("font-family:'Times New Roman'")))
        << copied->html().toStdString();
    // Neither of the two fonts has "Sans" in its name, so finding it would mean that another
    // family got into the HTML.
    EXPECT_FALSE(copied->html().contains(QLatin1String("Sans"))) << copied->html().toStdString();
    // An ODF text is a zip archive, and its content is read with the external unzip. Where that is
    // not installed only this part is left out.
    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        testsupport::TempDir dir;
        QFile odf(dir.file(QStringLiteral("copy.odt")));
        ASSERT_TRUE(odf.open(QIODevice::WriteOnly));
        odf.write(copied->data(QStringLiteral("application/vnd.oasis.opendocument.text")));
        // Closing writes out what is still buffered, so that unzip finds the complete archive.
        odf.close();
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), odf.fileName(), QStringLiteral("content.xml")});
        ASSERT_TRUE(unzip.waitForFinished());
        QStringList families;
        for (const Paragraph& p : readOdf({unzip.readAllStandardOutput()}).paragraphs) {
            for (const richtext::Run& run : p.runs)
                families.append(run.fontName);
        }
        // One run for each paragraph with text, in document order; the empty one adds none.
        EXPECT_EQ(families, (QStringList{TNR, Arial}));
    }

    // The target's own paragraph is left-aligned with no indents, so the centred heading at
    // 360/720 shows that the first pasted paragraph brought its format along.
    RichTextEditor target;
    target.textEdit()->paste();
    EXPECT_EQ(
        target.model(),
        (QList<Paragraph>{para("Heading", Alignment::Center, 360, 720, 0, {{"Heading", TNR, 12, Bold}}),
                          para("Body", Alignment::Right, 0, 1440, 720, {arial("Body")}), empty(Alignment::Left)}));

    // Text from within one paragraph takes the paragraph it is pasted into, as typed text does.
    ASSERT_TRUE(source.find(QStringLiteral("copied")));
    // find has selected just the one word, so no paragraph end is copied. The source paragraph is
    // left-aligned, and the first target paragraph must stay centred after the paste.
    source.textEdit()->copy();
    target.moveToStart();
    target.textEdit()->paste();
    EXPECT_EQ(target.model().first().text, QStringLiteral("copiedHeading"));
    EXPECT_EQ(target.model().first().alignment, Alignment::Center);
}

// A paste from an empty clipboard (data without any format) inserts nothing and the editor goes on.
TEST(RichTextEditor, PasteFromAnEmptyClipboardInsertsNothing) {
    RichTextEditor editor;
    editor.insertText(QStringLiteral("kept"));
    // The clipboard takes ownership of the new object.
    QApplication::clipboard()->setMimeData(new QMimeData);
    editor.textEdit()->paste();
    // Typing after the paste shows that the editor still takes input and that the cursor is still
    // behind "kept".
    QTest::keyClicks(editor.textEdit(), QStringLiteral("!"));
    EXPECT_EQ(editor.model(), QList<Paragraph>{para("kept!", Alignment::Left, 0, 0, 0, {arial("kept!")})});
}

} // namespace
} // namespace richtext
