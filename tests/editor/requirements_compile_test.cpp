// The requirements-report compiler through the real editor window on real table files: the report
// on page "Person Specification Report" from the fourteen boxes of the job, and its Recompile
// button.

#include "documentpages.h"
#include "platform/richtext/richtexteditor.h"
#include "uiinput.h"

#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace editortest;
using richtext::Alignment;
using richtext::FontStyle;
using richtext::Paragraph;
using richtext::Run;

// The three parts of the job's key, in the order the fixture passes them to addJob. The same list
// picks the row for setFields and the job that runEditor opens, so the two must agree.
const QStringList kClerk{"Clerk", "Accounts", "North"};
const QString LB(richtext::LineBreak);
const QString TNR = "Times New Roman";
constexpr int kReportPage = 6;

// The fields of the fourteen boxes in the order of the report: mandatory, then discretionary.
const QStringList kMandatoryFields{"Physical - M",       "Attainments - M", "Intelligence - M", "Special Aptitudes - M",
                                   "Interest types - M", "Disposition - M", "Circumstances - M"};
// The three lists run in parallel: index i is the same attribute in each, so index 3 pairs
// "Special Aptitudes - M", "Special Aptitudes - D" and the heading "Special Aptitude". Reordering
// one list breaks the match.
const QStringList kDiscretionaryFields{"Physical - D",          "Attainments - D",    "Intelligence - D",
                                       "Special Aptitudes - D", "Interest types - D", "Disposition - D",
                                       "Circumstances - D"};
// Written out because the report's headings are not simply the field names without their suffix:
// "Interest types - M" appears under "Interest Types".
const QStringList kHeadings{"Physical",       "Attainments", "Intelligence", "Special Aptitude",
                            "Interest Types", "Disposition", "Circumstances"};

class PersonSpecCompile : public ::testing::Test {
protected:
    void SetUp() override { session.addJob("Clerk", "Accounts", "North"); }

    // The report compiled by showing its page, for the job with these fields.
    QList<Paragraph> report(const FieldValues& fields) {
        // An empty list leaves the stored row as it is, so a test can prepare the fields itself
        // and then call report({}).
        if (!fields.isEmpty())
            setFields(session, "JOB.DB", kClerk, fields);
        QList<Paragraph> compiled;
        runEditor(session, user, kClerk, [&](TJobDescription& editor) {
            showPage(editor, kReportPage);
            // Copied to a variable outside the run, because the tests compare the document after
            // the editor has finished.
            compiled = editor.personwp->model();
            EXPECT_EQ(editor.personwp->textEdit()->textCursor().position(), 0);
            EXPECT_FALSE(editor.personwp->textEdit()->toPlainText().contains(u'\r'));
        });
        // Compiling must raise no message box, whatever the boxes hold.
        EXPECT_EQ(user.shown(), ui::Shown());
        return compiled;
    }

    EditorSession session;
    ui::ScriptedUser user{ui::failTest()};
};

// The indents come before the alignment here, unlike in Paragraph itself. The result has exactly
// one run even for an empty text, so paragraphs without runs are written out as braces in the
// tests.
Paragraph para(const QString& text, int first, int left, int right, double size, richtext::FontStyles style,
               Alignment a = Alignment::Justified) {
    return {text, a, first, left, right, {Run{text, TNR, size, style}}};
}

TEST_F(PersonSpecCompile, AllBoxesEmptyGiveSevenParagraphs) {
    // With no box filled, both requirement headings and the blank paragraph between them still
    // appear. The closing paragraph has no run but already carries the indents 360, 360 and 1440
    // of the attribute paragraphs.
    const QList<Paragraph> expected{
        para("Person Specification for Clerk", 0, 0, 0, 16, FontStyle::Bold, Alignment::Center),
        para("Accounts North", 0, 0, 0, 16, FontStyle::Bold | FontStyle::Underline, Alignment::Center),
        {{}, Alignment::Center, 0, 0, 0, {}},
        para("Mandatory Requirements", 0, 0, 0, 14, FontStyle::Bold | FontStyle::Underline),
        para(" ", 0, 0, 0, 14, FontStyle::Bold | FontStyle::Underline),
        para("Discretionary Requirements", 0, 0, 0, 14, FontStyle::Bold | FontStyle::Underline),
        {{}, Alignment::Justified, 360, 360, 1440, {}},
    };
    EXPECT_EQ(report({}), expected);
}

TEST_F(PersonSpecCompile, OnlyPhysDGivesItsHeadingAfterDiscretionaryRequirements) {
    const QList<Paragraph> document = report({{"Physical - D", "Tall"}});
    // One filled box adds two paragraphs, its heading and its text, to the seven of the empty
    // report.
    ASSERT_EQ(document.size(), 9);
    EXPECT_EQ(document[4], para(" ", 0, 0, 0, 14, FontStyle::Bold | FontStyle::Underline));
    EXPECT_EQ(document[5].text, "Discretionary Requirements");
    EXPECT_EQ(document[6], para("Physical", 360, 360, 1440, 14, FontStyle::Bold));
    // The compiler appends one blank to the box's text, so "Tall" becomes "Tall ".
    EXPECT_EQ(document[7], para("Tall ", 360, 360, 1440, 12, {}));
    EXPECT_EQ(document[8], (Paragraph{{}, Alignment::Justified, 360, 360, 1440, {}}));
    // Ties the helper personSpecDocument to a result spelled out above; the tests that follow take
    // their expected documents from it.
    EXPECT_EQ(document, personSpecDocument("Clerk", "Accounts", "North", {}, {{"Physical", "Tall"}}));
}

TEST_F(PersonSpecCompile, AllFourteenBoxesInTheOrderOfTheReport) {
    FieldValues fields;
    Attributes mandatory;
    Attributes discretionary;
    for (int i = 0; i < 7; ++i) {
        fields << std::pair{kMandatoryFields[i], "must " + QString::number(i)}
               << std::pair{kDiscretionaryFields[i], "may " + QString::number(i)};
        mandatory << std::pair{kHeadings[i], "must " + QString::number(i)};
        discretionary << std::pair{kHeadings[i], "may " + QString::number(i)};
    }
    const QList<Paragraph> document = report(fields);
    // Four opening paragraphs, seven pairs of heading and text, the blank one with the
    // discretionary heading, seven more pairs and the closing one: 35.
    EXPECT_EQ(document.size(), 4 + 14 + 2 + 14 + 1);
    EXPECT_EQ(document, personSpecDocument("Clerk", "Accounts", "North", mandatory, discretionary));
}

// Box texts with line breaks, blanks and tabs, and texts as another program may have stored them:
// each is its attribute's paragraph with only the CRs gone.
TEST_F(PersonSpecCompile, BoxTextsAreKeptExceptTheirCRs) {
    QString mebibyte;
    // Each piece is 32 characters with its CR and LF, so the loop stops at exactly 1048576
    // characters after 32768 lines.
    while (mebibyte.size() < (1 << 20))
        mebibyte += "a line of words for the report\r\n";
    // A CR and LF pair and a lone LF both become one line break, while a lone CR vanishes without
    // one. A box holding a single blank still counts as filled and gives two blanks.
    const struct {
        const char* field;
        QString text;
        QString shown; // the paragraph's text
    } boxes[] = {
        {"Physical - M", "first\r\nsecond", "first" + LB + "second "},
        {"Attainments - M", " ", "  "},
        {"Intelligence - M", "a\tb", "a\tb "},
        {"Special Aptitudes - M", "\r\n", LB + " "},
        {"Interest types - M", "lone\rCR", "loneCR "},
        {"Disposition - M", "lone\nLF", "lone" + LB + "LF "},
        {"Circumstances - M", QString("nul") + QChar(0) + "inside", QString("nul") + QChar(0) + "inside "},
        {"Physical - D", "invalid", QString("bad") + QChar(0xFFFD) + " bytes "}, // bytes written below
        {"Attainments - D", mebibyte, inDocument(mebibyte) + " "},
    };
    FieldValues fields;
    for (const auto& b : boxes)
        fields << std::pair{QString(b.field), b.text};
    setFields(session, "JOB.DB", kClerk, fields);
    // Must follow setFields, which would otherwise overwrite the raw bytes with the placeholder
    // "invalid". The byte 0xFF is expected to come back as the replacement character U+FFFD.
    writeRawMemo(session, "JOB", "Physical - D", QByteArray("bad\xff bytes"), "Job Title", "Clerk");

    const QList<Paragraph> document = report({});
    ASSERT_EQ(document.size(), 4 + 14 + 2 + 4 + 1);
    // Headings start at 4 and alternate with texts, so the mandatory texts are 5 to 17 at odd
    // positions. Positions 18 and 19 hold the blank paragraph and the discretionary heading, which
    // puts the next texts at 21 and 23.
    const QList<int> textParagraphs{5, 7, 9, 11, 13, 15, 17, 21, 23};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(boxes[i].field);
        // Compared inside EXPECT_TRUE so that a failure prints at most 80 characters instead of
        // the whole mebibyte.
        EXPECT_TRUE(document[textParagraphs[i]].text == boxes[i].shown)
            << richtext::visible(document[textParagraphs[i]].text.left(80)).toStdString();
        EXPECT_EQ(document[textParagraphs[i]].runs.size(), 1);
    }
    EXPECT_EQ(document[4].text, "Physical");
    EXPECT_EQ(document[20].text, "Physical");
    EXPECT_EQ(document[22].text, "Attainments");
}

TEST_F(PersonSpecCompile, EmptyJobKeyFieldsNeedNoTitle) {
    session.addJob("", "", "");
    QList<Paragraph> document;
    // Calls runEditor directly because report() always opens kClerk.
    runEditor(session, user, {"", "", ""}, [&](TJobDescription& editor) {
        showPage(editor, kReportPage);
        document = editor.personwp->model();
    });
    ASSERT_EQ(document.size(), 7);
    EXPECT_EQ(document[0].text, "Person Specification for ");
    // Only the blank that joins the second and third key fields remains.
    EXPECT_EQ(document[1].text, " ");
    EXPECT_EQ(user.shown(), ui::Shown());
}

// Compiling again gives the same report; after the user's edits and a save, the Recompile button
// rebuilds it from the job's fields as they are now and forgets the file name. Nothing is stored.
TEST_F(PersonSpecCompile, RecompileRebuildsFromTheFieldsDiscardingEditsAndTheFileName) {
    setFields(session, "JOB.DB", kClerk, {{"Disposition - M", "calm"}});
    testsupport::TempDir dir;
    runEditor(session, user, kClerk, [&](TJobDescription& editor) {
        showPage(editor, kReportPage);
        const QList<Paragraph> first = editor.personwp->model();
        EXPECT_EQ(first, personSpecDocument("Clerk", "Accounts", "North", {{"Disposition", "calm"}}, {}));
        // Taken after the first compile, so the comparison below covers just the button's work.
        const QStringList files = session.dataFiles();
        ui::click(editor, "Button6");
        EXPECT_EQ(editor.personwp->model(), first);
        EXPECT_EQ(session.dataFiles(), files);
        EXPECT_EQ(editor.Job->state(), db::State::Browse);

        QTest::keyClicks(editor.personwp->textEdit(), "typed by the user");
        ASSERT_TRUE(editor.personwp->saveAs(dir.file("edited.txt")));
        // Without a real difference here, the check after the next click would pass even if
        // nothing were rebuilt.
        ASSERT_NE(editor.personwp->model(), first);
        ui::click(editor, "Button6");
        EXPECT_EQ(editor.personwp->model(), first);
        EXPECT_EQ(editor.personwp->fileName(), QString());

        // A box typed into shows at the next recompile; the page change does not recompile.
        showPage(editor, 4);
        // Typed but not explicitly posted by the test; the recompile must still pick it up from
        // the open job.
        ui::typeInto(editor, "CircD", "own car");
        showPage(editor, kReportPage);
        EXPECT_EQ(editor.personwp->model(), first);
        ui::click(editor, "Button6");
        EXPECT_EQ(editor.personwp->model(), personSpecDocument("Clerk", "Accounts", "North", {{"Disposition", "calm"}},
                                                               {{"Circumstances", "own car"}}));
    });
}

} // namespace
