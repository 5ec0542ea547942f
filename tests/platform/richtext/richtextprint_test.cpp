// Printing through the print dialog to a PDF file, and the page set-up's choices holding for it: the
// page, its margins, and lines broken where the editor breaks them on screen.

#include "platform/richtext/richtexteditor.h"
#include "platform/ui/scripteduser.h"

#include "tempdir.h"
#include "tool.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace richtext {
namespace {

using testsupport::runTool;

// Prints a RichTextEditor's document through the real print dialog into a PDF and checks the
// result with pdfinfo and pdftotext. Helpers queue a handler on the scripted user first and only
// then open the dialog, since the handler has to be waiting when the dialog comes up. The print
// handler reads the fields accept and range, so a test sets them before it calls print(). After
// printing, the reading helpers run the tools on the shared path pdf, and the tests compare page
// counts, text and word positions in points.
class RichTextPrint : public ::testing::Test {
protected:
    // GTEST_SKIP returns from SetUp and keeps the test body from running; TearDown still runs.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    }
    void TearDown() override {
        EXPECT_EQ(user.unexpected(), QStringList());
        EXPECT_EQ(user.shown(), ui::Shown()); // no error
    }

    // Prints through the print dialog, which the user sends to pdf (or cancels).
    void print() { print(editor); }
    // Takes the editor as a parameter because the line-break test prints an editor that it builds
    // itself. The handler is queued before printed.print() opens the dialog, and it reads accept,
    // range and pdf only when the dialog runs.
    void print(RichTextEditor& printed) {
        user.onDialog(QStringLiteral("PrintDialog"), [this](QDialog& d) {
            auto* dialog = qobject_cast<QPrintDialog*>(&d);
            // A failed ASSERT in here leaves the handler only; the test goes on and fails later on
            // the PDF.
            ASSERT_NE(dialog, nullptr);
            if (!accept)
                return; // left open: cancelled
            // The settings go onto the dialog's own printer, and done() then ends the dialog as
            // accepted directly, without a detour through its accept().
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            dialog->printer()->setPrintRange(range);
            d.done(QDialog::Accepted);
        });
        printed.print();
    }
    // The page set-up dialog, in which the user clicks the radio button named choice and OK.
    void printSetup(const char* choice) {
        user.onDialog(QStringLiteral("PrintSetupDialog"), [choice](QDialog& d) {
            ASSERT_NE(qobject_cast<QPageSetupDialog*>(&d), nullptr);
            auto* button = d.findChild<QRadioButton*>(QLatin1String(choice));
            ASSERT_NE(button, nullptr) << choice;
            // click() rather than setChecked(), so that the button also sends the signals of a
            // real click.
            button->click();
            d.accept();
        });
        editor.printSetup();
    }

    // The page set-up dialog, in which the user types the four margins in millimetres and OK.
    void setMargins(double mm) {
        user.onDialog(QStringLiteral("PrintSetupDialog"), [mm](QDialog& d) {
            auto* unit = d.findChild<QComboBox*>(QStringLiteral("unitCombo"));
            ASSERT_NE(unit, nullptr);
            // The unit is chosen before the margins are entered, so that the numbers count as
            // millimetres. findText() gives -1 for a missing entry, which leaves the box without a
            // current index and fails the check below.
            unit->setCurrentIndex(unit->findText(QStringLiteral("Millimeters (mm)")));
            ASSERT_GE(unit->currentIndex(), 0);
            // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the
            // user, so it is sent by hand.
            emit unit->activated(unit->currentIndex()); // as chosen by the user
            for (const char* name : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"}) {
                auto* margin = d.findChild<QDoubleSpinBox*>(QLatin1String(name));
                ASSERT_NE(margin, nullptr) << name;
                margin->setValue(mm);
            }
            d.accept();
        });
        editor.printSetup();
    }
    // The printed page's size in points, from pdfinfo.
    QSizeF pageSize() {
        // Matches a line such as "Page size: 595.276 x 841.89 pts (A4)". Without a match the
        // result is an invalid QSizeF of -1 by -1, which no test takes for a page.
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"))
                                              .match(runTool(QStringLiteral("pdfinfo"), {pdf}));
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }

    int pages() {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runTool(QStringLiteral("pdfinfo"), {pdf}));
        // 0 means that pdfinfo gave no page count; every test that asks expects at least 1.
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    QString text() {
        // With -layout the words keep their place on the line through spaces, and "-" sends the
        // text to standard output. Each page ends in a form feed, which callers comparing whole
        // lines have to strip.
        return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    }
    // Left and right edge of each printed word, in points.
    struct Word {
        int page;
        // From the box's xMin, yMin and xMax; top is measured downwards from the page's upper
        // edge.
        double left, top, right;
        QString text;
    };
    // Every printed word with its page (from 1) and its box in points.
    QList<Word> words() {
        // One pattern for both tags, so that the matches come in document order: a page tag leaves
        // all groups unset, a word fills the four.
        static const QRegularExpression item(
            QStringLiteral(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re"));
        QList<Word> found;
        int page = 0;
        const QString boxes = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        for (auto it = item.globalMatch(boxes); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Group 1 needs at least one character, so it is null only for a page tag. The tag
            // stands before its words, which takes page from 0 to 1 ahead of the first word.
            if (m.captured(4).isNull() && m.captured(1).isNull()) {
                ++page;
                continue;
            }
            found.append(
                {page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4)});
        }
        return found;
    }
    // Maps each printed word to its left and right edge. A word printed twice keeps only its last
    // place, because insert() replaces the earlier entry, so the test text must use distinct
    // words.
    QHash<QString, std::pair<double, double>> wordEdges() {
        static const QRegularExpression word(
            QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re"));
        QHash<QString, std::pair<double, double>> edges;
        const QString boxes = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            edges.insert(m.captured(3), {m.captured(1).toDouble(), m.captured(2).toDouble()});
        }
        return edges;
    }

    ui::ScriptedUser user;
    testsupport::TempDir dir;
    // Built from dir, which therefore has to be declared before it.
    QString pdf = dir.file(QStringLiteral("out.pdf"));
    RichTextEditor editor;
    // False makes the print handler return without accepting.
    bool accept = true;
    QPrinter::PrintRange range = QPrinter::AllPages;
};

TEST_F(RichTextPrint, PrintsTheDocumentToPdf) {
    editor.setWritingFont(QStringLiteral("Times New Roman"), 16, FontStyle::Bold);
    editor.setAlignment(Alignment::Center);
    // "\r" ends a paragraph, while the "\n" further down only breaks the line inside one.
    editor.insertText(QStringLiteral("Job Description - Clerk\r"));
    editor.setWritingFont(QStringLiteral("Times New Roman"), 12, {});
    editor.setAlignment(Alignment::Justified);
    editor.appendParagraph(QStringLiteral("Keep the books\nJob Rating:75 Company Rating:40"));
    print();
    EXPECT_EQ(user.modalRuns(), QStringList{QStringLiteral("PrintDialog")});
    EXPECT_EQ(pages(), 1);
    const QString printed = text();
    for (const char* line : {"Job Description - Clerk", "Keep the books", "Job Rating:75 Company Rating:40"})
        EXPECT_TRUE(printed.contains(QLatin1String(line))) << line << " in:\n" << printed.toStdString();
}

// A twip is 1/20 point on paper, whatever the printer's resolution.
TEST_F(RichTextPrint, IndentsArePrintedAtTheirSizeInTwips) {
    // The first-line indent counts from the margin, not from the left indent: "Hanging" with 0 and
    // 1440 starts its first line at the margin and its second 1440 / 20 = 72 points in.
    const struct {
        const char* word; // starts the paragraph's first line; word + "2" its second
        Alignment alignment;
        int first, left, right;
    } cases[] = {
        {"Margin", Alignment::Left, 0, 0, 0},       {"Hanging", Alignment::Left, 0, 1440, 0},
        {"Indented", Alignment::Left, 720, 720, 0}, {"Firstline", Alignment::Left, 1440, 360, 0},
        {"RightEdge", Alignment::Right, 0, 0, 0},   {"RightIndented", Alignment::Right, 0, 0, 1440},
    };
    // Alignment and indents are set before the text, and the closing "\r" gives the next case a
    // paragraph of its own.
    for (const auto& c : cases) {
        editor.setAlignment(c.alignment);
        editor.setIndents(c.first, c.left, c.right);
        const QString word = QLatin1String(c.word);
        editor.insertText(word + u'\n' + word + QStringLiteral("2\r"));
    }
    print();
    const auto edges = wordEdges();
    // value() would return 0 for a word that is missing, so its presence is asserted first.
    ASSERT_TRUE(edges.contains(QStringLiteral("Margin"))) << edges.size();
    // Both edges are measured on paragraphs without indents, so the check doesn't depend on the
    // width of the page's margins.
    const double margin = edges.value(QStringLiteral("Margin")).first;
    const double rightEdge = edges.value(QStringLiteral("RightEdge")).second;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const QString first = QLatin1String(c.word);
        const QString second = first + u'2';
        ASSERT_TRUE(edges.contains(first) && edges.contains(second));
        if (c.alignment == Alignment::Left) {
            EXPECT_NEAR(edges.value(first).first - margin, c.first / 20.0, 1.5);
            EXPECT_NEAR(edges.value(second).first - margin, c.left / 20.0, 1.5);
        } else {
            // A right indent counts inwards from the right edge: 1440 twips put the line's end 72
            // points to the left of it.
            EXPECT_NEAR(rightEdge - edges.value(second).second, c.right / 20.0, 1.5);
        }
    }
}

TEST_F(RichTextPrint, SelectionChosenInTheDialogPrintsTheSelectionOnly) {
    range = QPrinter::Selection;
    editor.insertText(QStringLiteral("kept words\rdropped words"));
    // find() leaves the match selected, and that selection is what gets printed.
    ASSERT_TRUE(editor.find(QStringLiteral("kept words")));
    print();
    const QString printed = text();
    EXPECT_TRUE(printed.contains(QLatin1String("kept words"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QLatin1String("dropped"))) << printed.toStdString();
}

TEST_F(RichTextPrint, LongDocumentRunsOverSeveralPages) {
    QString body;
    for (int i = 1; i <= 150; ++i)
        body += QStringLiteral("Line %1\r").arg(i);
    editor.insertText(body);
    print();
    EXPECT_GE(pages(), 3);
    const QString printed = text();
    EXPECT_TRUE(printed.contains(QLatin1String("Line 1\n")));
    EXPECT_TRUE(printed.contains(QLatin1String("Line 150")));
}

TEST_F(RichTextPrint, PrintsInsideTheMarginsSetWithoutPageNumbers) {
    setMargins(25);
    QString body;
    for (int i = 1; i <= 80; ++i)
        body += QStringLiteral("Line %1\r").arg(i);
    editor.insertText(body);
    // The body ends in "\r", so the cursor stands in a new, empty paragraph and only "End" is
    // aligned to the right.
    editor.setAlignment(Alignment::Right);
    editor.insertText(QStringLiteral("End"));
    print();
    ASSERT_EQ(pages(), 2) << text().toStdString();
    // 25 mm / 25.4 * 72 = 70.9 points.
    const double margin = 25 / 25.4 * 72;
    const QSizeF paper = pageSize();
    EXPECT_NEAR(paper.width(), 595.3, 0.5); // A4
    const QList<Word> printed = words();
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        // Start values beyond any page; they stay, and fail the checks below, if a page has no
        // words.
        double left = 1e9, top = 1e9;
        for (const Word& w : printed) {
            if (w.page == page) {
                left = qMin(left, w.left);
                top = qMin(top, w.top);
            }
        }
        EXPECT_NEAR(left, margin, 1.5);
        EXPECT_NEAR(top, margin, 3); // the line's top is a little above its highest glyph
    }
    const Word& end = printed.last();
    EXPECT_EQ(end.text, QStringLiteral("End"));
    // On paper 595.3 points wide, "End" should stop at about 595.3 - 70.9 = 524.4.
    EXPECT_NEAR(paper.width() - end.right, margin, 1.5);
    // No line holds a page number.
    const QString text = this->text();
    EXPECT_FALSE(QRegularExpression(QStringLiteral("(^|\n)\\s*\\d+\\s*(\n|$)")).match(text).hasMatch())
        << text.toStdString();
}

// Lines break on paper after the same words as on screen, on A4 and on Letter.
TEST_F(RichTextPrint, LinesBreakOnPaperWhereTheyBreakOnScreen) {
    for (const bool letter : {false, true}) {
        SCOPED_TRACE(letter ? "Letter" : "A4");
        // The editor takes its page size from the default locale while it is built. The locale
        // goes back to C right after, so that nothing later in this process starts out with
        // Letter.
        QLocale::setDefault(letter ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale::c());
        RichTextEditor page;
        QLocale::setDefault(QLocale::c());
        QString body;
        for (int i = 1; i <= 120; ++i)
            body += QStringLiteral("word%1 ").arg(i);
        page.setWritingFont(QStringLiteral("Times New Roman"), 12, {});
        page.insertText(body.trimmed());
        const QTextBlock block = page.document()->firstBlock();
        // Qt lays text out on demand; before this call the block's layout may hold no lines to
        // count.
        page.document()->documentLayout()->blockBoundingRect(block); // lays the paragraph out
        QStringList onScreen;
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            // textStart() counts from the start of the block, so it indexes the block's text
            // directly. Trimming drops the space at which the line was broken.
            onScreen.append(block.text().mid(line.textStart(), line.textLength()).trimmed());
        }
        ASSERT_GE(onScreen.size(), 5);
        print(page);
        EXPECT_NEAR(pageSize().width(), letter ? 612 : 595.3, 0.5);
        QStringList onPaper = text().split(u'\n', Qt::SkipEmptyParts);
        // Removes the padding from -layout and the form feed. The piece after the last line is a
        // form feed alone, which the split keeps and which becomes empty only here, hence the
        // removal below.
        for (QString& line : onPaper)
            line = line.simplified();
        onPaper.removeAll(QString());
        EXPECT_EQ(onPaper, onScreen);
    }
}

TEST_F(RichTextPrint, PrintedSelectionKeepsEachParagraphsIndentsAndAlignment) {
    range = QPrinter::Selection;
    editor.setIndents(1440, 1440, 0);
    editor.insertText(QStringLiteral("dropped kept\r"));
    editor.setIndents(0, 0, 0);
    editor.setAlignment(Alignment::Right);
    editor.insertText(QStringLiteral("right"));
    QTextCursor selection(editor.document());
    // "dropped " is 8 characters long, so the selection starts at "kept", in the middle of the
    // first paragraph.
    selection.setPosition(8);
    selection.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editor.textEdit()->setTextCursor(selection);
    print();
    const QList<Word> printed = words();
    ASSERT_EQ(printed.size(), 2) << text().toStdString();
    const double margin = 72; // the default page's 1 inch
    EXPECT_EQ(printed[0].text, QStringLiteral("kept"));
    // The indent of 1440 twips adds 72 points to the margin, so "kept" starts at 144 even though
    // the words before it are left out.
    EXPECT_NEAR(printed[0].left, margin + 72, 1.5);
    EXPECT_EQ(printed[1].text, QStringLiteral("right"));
    EXPECT_NEAR(pageSize().width() - printed[1].right, margin, 1.5);
}

TEST_F(RichTextPrint, CancelledPrintDialogPrintsNothing) {
    accept = false;
    editor.insertText(QStringLiteral("text"));
    print();
    EXPECT_EQ(user.modalRuns(), QStringList{QStringLiteral("PrintDialog")});
    // The directory is new for each test, so a file here could only come from this print.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(RichTextPrint, PageSetUpHoldsForLaterPrinting) {
    editor.insertText(QStringLiteral("landscape"));
    printSetup("landscape");
    print();
    EXPECT_EQ(user.modalRuns(), (QStringList{QStringLiteral("PrintSetupDialog"), QStringLiteral("PrintDialog")}));
    // Shows that the orientation chosen in the first dialog was kept by the editor for the second.
    EXPECT_GT(pageSize().width(), pageSize().height()); // wider than high
    EXPECT_TRUE(text().contains(QLatin1String("landscape")));
}

} // namespace
} // namespace richtext
