// The ruler: it runs over the page's printable width, its markers stand at the indents of the
// cursor's paragraph, and dragging one sets that indent in twips.

#include "platform/richtext/richtextruler.h"

#include "platform/richtext/richtexteditor.h"
#include "platform/ui/scripteduser.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSetupDialog>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace richtext {
namespace {

using Marker = RichTextRuler::Marker;

// Puts a ruler above an editor in a shown window and compares the ruler's marker positions, in
// pixels, with the paragraph indents in the editor's model, in twips. The tests go both ways: they
// set indents and look where the markers stand, or drag a marker with the mouse and read the
// indents back from the paragraph at the cursor. px() converts between the two units at the
// editor's resolution. The last test changes the page in the set-up dialog and expects text and
// ruler to take on its new width.
class RichTextRulerTest : public ::testing::Test {
protected:
    RichTextRulerTest() {
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(ruler);
        layout->addWidget(editor);
        page.resize(700, 400);
        page.show();
        // Positions are settled only once the window is on screen. This is an EXPECT because the
        // ASSERT macros return from the function, which a constructor doesn't allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    // 1440 twips are an inch: at 96 dpi, 720 twips give 720 * 96 / 1440 = 48 pixels.
    double px(int twips) const { return twips * editor->dpi() / 1440; }
    // Reads the paragraph at the cursor as first-line, left and right indent. The model has one
    // entry for each text block, so the block number serves as index.
    std::array<int, 3> indents() const {
        const Paragraph p = editor->model().at(editor->textEdit()->textCursor().blockNumber());
        return {p.firstIndent, p.leftIndent, p.rightIndent};
    }
    void drag(Marker marker, int toX) {
        // The first-line marker is gripped near the ruler's upper edge and the others near its
        // lower edge, which tells markers apart that stand at the same x.
        const int y = marker == Marker::FirstIndent ? 2 : ruler->height() - 3;
        const QPoint from(ruler->markerX(marker), y);
        QTest::mousePress(ruler, Qt::LeftButton, {}, from);
        // A move to half way comes before the release, as in a real drag; the release at toX
        // decides the result.
        QTest::mouseMove(ruler, QPoint((from.x() + toX) / 2, y));
        QTest::mouseRelease(ruler, Qt::LeftButton, {}, QPoint(toX, y));
    }

    QWidget page;
    // Editor and ruler are children of page, which deletes them. The order of the three fields
    // matters: page is the parent of both, and the ruler is given the editor.
    RichTextEditor* editor = new RichTextEditor(&page);
    RichTextRuler* ruler = new RichTextRuler(editor, &page);
};

TEST_F(RichTextRulerTest, MarkersStandAtTheCursorParagraphsIndents) {
    const int left = ruler->leftMarginX();
    const int right = ruler->rightMarginX();
    EXPECT_GT(right - left, 500);
    editor->setIndents(720, 1440, 360);
    editor->insertText(QStringLiteral("indented\r"));
    editor->setIndents(0, 0, 0);
    editor->insertText(QStringLiteral("plain"));
    // "indented" takes positions 0 to 7 and its paragraph end 8, so position 1 lies in the first
    // paragraph and 12 inside "plain", which starts at 9.
    const struct {
        const char* where;
        int position;
        int first, leftIndent, rightIndent;
    } cases[] = {{"first paragraph", 1, 720, 1440, 360}, {"second paragraph", 12, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        QTextCursor cursor = editor->textEdit()->textCursor();
        cursor.setPosition(c.position);
        editor->textEdit()->setTextCursor(cursor);
        EXPECT_NEAR(ruler->markerX(Marker::FirstIndent), left + px(c.first), 1);
        EXPECT_NEAR(ruler->markerX(Marker::LeftIndent), left + px(c.leftIndent), 1);
        EXPECT_NEAR(ruler->markerX(Marker::RightIndent), right - px(c.rightIndent), 1);
    }
    // The text itself starts where the ruler's left margin is.
    QTextCursor start(editor->document());
    start.setPosition(editor->document()->find(QStringLiteral("plain")).selectionStart());
    // cursorRect() is relative to the editor's viewport, so caret and ruler are both mapped to the
    // window before they are compared.
    const QRect caret = editor->textEdit()->cursorRect(start);
    EXPECT_NEAR(editor->textEdit()->viewport()->mapTo(&page, caret.topLeft()).x(),
                ruler->mapTo(&page, QPoint(left, 0)).x(), 2);
}

TEST_F(RichTextRulerTest, DraggingAMarkerSetsThatIndentOnly) {
    // Each case starts from the indents 0, 360, 0, and expected names all three values, so a
    // marker that drags another along fails. The snapping case: 1/16 inch is 90 twips, and 380
    // lies nearest to 4 * 90 = 360.
    const struct {
        const char* name;
        Marker marker;
        int toTwips; // from the left margin, or from the right one for the right indent
        std::array<int, 3> expected;
    } cases[] = {
        {"first-line indent to half an inch", Marker::FirstIndent, 720, {720, 360, 0}},
        {"left indent to one inch", Marker::LeftIndent, 1440, {0, 1440, 0}},
        {"right indent a quarter inch in", Marker::RightIndent, 360, {0, 360, 360}},
        {"left indent beyond the margin stops at 0", Marker::LeftIndent, -720, {0, 0, 0}},
        {"first-line indent to a point between steps snaps to 1/16 inch", Marker::FirstIndent, 380, {360, 360, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor->clear();
        editor->setIndents(0, 360, 0);
        // The right indent grows to the left from the right margin, the others to the right from
        // the left margin.
        const int x = c.marker == Marker::RightIndent ? ruler->rightMarginX() - qRound(px(c.toTwips))
                                                      : ruler->leftMarginX() + qRound(px(c.toTwips));
        drag(c.marker, x);
        EXPECT_EQ(indents(), c.expected);
    }
}

TEST_F(RichTextRulerTest, PressAwayFromTheMarkersChangesNothing) {
    editor->setIndents(0, 720, 0);
    // Three inches from the left margin, at the height where the left and right markers are
    // gripped but far from the left one at 720. The release 40 pixels further on would change an
    // indent if a marker had been caught.
    const QPoint between(ruler->leftMarginX() + qRound(px(1440 * 3)), ruler->height() - 3);
    QTest::mousePress(ruler, Qt::LeftButton, {}, between);
    QTest::mouseRelease(ruler, Qt::LeftButton, {}, between + QPoint(40, 0));
    EXPECT_EQ(indents(), (std::array{0, 720, 0}));
}

// The text is laid out on the page of the printer set-up, whatever the window's width, and the ruler
// runs from 0 at the left margin to the printable width.
TEST_F(RichTextRulerTest, TextAndRulerSpanThePrintableWidthOfThePage) {
    QString body;
    for (int i = 1; i <= 200; ++i)
        body += QStringLiteral("word%1 ").arg(i);
    editor->insertText(body);
    // Returns the width of each line of the first paragraph; equal lists before and after a change
    // mean that the lines still break alike. The call to blockBoundingRect() makes sure that the
    // layout is up to date.
    auto lines = [this] {
        const QTextBlock block = editor->document()->firstBlock();
        editor->document()->documentLayout()->blockBoundingRect(block);
        QList<double> widths;
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            widths.append(block.layout()->lineAt(i).naturalTextWidth());
        return widths;
    };
    auto widest = [](const QList<double>& widths) { return *std::max_element(widths.begin(), widths.end()); };
    // 210 mm are 8.27 inches, which leaves 6.27 between the margins, about 602 pixels at 96 dpi.
    const double a4 = (210 / 25.4 - 2) * editor->dpi(); // less the margins of 1 inch
    EXPECT_NEAR(editor->pageWidth(), a4, 1);
    EXPECT_EQ(ruler->rightMarginX() - ruler->leftMarginX(), editor->pageWidth());
    const QList<double> portrait = lines();
    EXPECT_LE(widest(portrait), editor->pageWidth());
    // Lines break between words and so stop a little short; the widest has to come within 60
    // pixels of the page's width.
    EXPECT_GT(widest(portrait), editor->pageWidth() - 60);

    page.resize(1400, 400); // a wider window breaks no line elsewhere
    QCoreApplication::processEvents();
    EXPECT_EQ(lines(), portrait);
    EXPECT_EQ(ruler->rightMarginX() - ruler->leftMarginX(), editor->pageWidth());

    // Only this test opens a dialog, so the scripted user lives here, and its check for unexpected
    // dialogs stands at the end of the test.
    ui::ScriptedUser user;
    user.onDialog(QStringLiteral("PrintSetupDialog"), [](QDialog& d) {
        auto* landscape = d.findChild<QRadioButton*>(QStringLiteral("landscape"));
        ASSERT_NE(landscape, nullptr);
        landscape->click();
        d.accept();
    });
    editor->printSetup();
    // 297 mm less two inches leave 9.69 inches, about 931 pixels at 96 dpi.
    const double a4Landscape = (297 / 25.4 - 2) * editor->dpi();
    EXPECT_NEAR(editor->pageWidth(), a4Landscape, 1);
    EXPECT_EQ(ruler->rightMarginX() - ruler->leftMarginX(), editor->pageWidth());
    // The same text has been wrapped anew, to the longer lines.
    EXPECT_GT(widest(lines()), a4Landscape - 60);
    EXPECT_EQ(user.unexpected(), QStringList());
}

} // namespace
} // namespace richtext
