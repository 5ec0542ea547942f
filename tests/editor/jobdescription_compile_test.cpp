// The job-description compiler through the real editor window on real table files: the three key
// texts stored in the job, the document on page "Job Description", its Recompile button, saving
// it, bad input and a failing table.

#include "documentpages.h"
#include "odfcontent.h"
#include "platform/db/faultinjection.h"
#include "platform/richtext/richtexteditor.h"
#include "platform/ui/messagebox.h"
#include "uiinput.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace editortest;
using richtext::LineBreak;
using richtext::Paragraph;

// The key values in the order title, department, section. They must match the ones addEntry
// writes, or its entries belong to another job.
const QStringList kClerk{"Clerk", "Accounts", "North"};
const QString LB(LineBreak);
constexpr int kJobDescriptionPage = 5;
// This order is also that of bufferTexts and of the expected text lists, so index 0 is the
// objectives everywhere.
const QStringList kKeyFields{"Key Objectives", "Key Responsibilities", "Key Duties"};
// The case that ticks all nine stores entries for three sections, so the other six must add
// nothing.
const QStringList kDutiesBoxes{"Peopledut", "Builddut",  "Equipdut",    "MoneyDut",   "Infodut",
                               "Otherdut",  "Directdut", "Internaldut", "ExternalDut"};

// The three key texts of the job as its file holds them.
QStringList storedTexts(const EditorSession& session, const QStringList& job = kClerk) {
    // fieldOf opens the file anew for each field, so this sees what has been posted and not what
    // the editor still holds in its record.
    QStringList texts;
    for (const QString& field : kKeyFields)
        texts << fieldOf(session, "JOB.DB", job, field);
    return texts;
}

// The same three texts from the editor's current record, which can differ from the file until the
// job is posted.
QStringList bufferTexts(const TJobDescription& editor) {
    return {editor.JobKeyObjectives->asString(), editor.JobKeyResponsibilities->asString(),
            editor.JobKeyDuties->asString()};
}

// Gives each test a fresh session with the kClerk job in it. Tests that expect a message box queue
// its answer on user before they run the editor.
class JobDescriptionCompile : public ::testing::Test {
protected:
    void SetUp() override { session.addJob("Clerk", "Accounts", "North"); }

    EditorSession session;
    ui::ScriptedUser user{ui::failTest()};
};

// Each case: the entries stored, the boxes ticked, and the three texts the job then holds; the
// document is the paragraph table of those texts.
TEST(JobDescriptionCompileCases, TextsAndDocument) {
    struct Entry {
        QString element, subElement, description, importance, companyImportance;
    };
    // The texts serve twice: as the content expected in the job's file and as the input from which
    // the expected document is built.
    struct Case {
        const char* name;
        QString title;
        QList<Entry> entries;
        QStringList ticked;
        QStringList texts; // objectives, responsibilities, duties
    };
    const QString thirty = "Senior Accounts Payable Clerk.";
    ASSERT_EQ(thirty.size(), 30); // "Job Description - " and the title: 48 characters
    // A compiled text starts with " \r\n", and each entry then adds its description, a rating line
    // and another " \r\n". So "count cash" with 60 and 70 adds "count cash\r\nJob Rating:60
    // Company Rating:70\r\n \r\n", and a text without entries is " \r\n" rather than empty. An
    // empty rating leaves nothing between "Job Rating:" and the space after it.
    const Case cases[] = {
        {"no box ticked: entries are left out",
         "Clerk",
         {{"People Objectives", "a", "lead people", "50", "50"}, {"Money Duties", "a", "count cash", "1", "2"}},
         {},
         {" \r\n", " \r\n", " \r\n"}},
        {"people, money and supervisor duties stored in another order, every duties box ticked; the first sub "
         "element of a section only; a ticked box without entry adds nothing",
         "Clerk",
         {{"Supervisor Duties", "a", "report weekly", "30", "40"},
          {"Money Duties", "b", "second money entry", "9", "9"},
          {"Money Duties", "a", "count cash", "60", "70"},
          {"People Duties", "a", "lead people", "10", "20"}},
         kDutiesBoxes,
         {" \r\n", " \r\n",
          " \r\nlead people\r\nJob Rating:10 Company Rating:20\r\n \r\n"
          "count cash\r\nJob Rating:60 Company Rating:70\r\n \r\n"
          "report weekly\r\nJob Rating:30 Company Rating:40\r\n \r\n"}},
        {"a two-line description",
         "Clerk",
         {{"People Objectives", "a", "first line\r\nsecond line", "75", "40"}},
         {"People"},
         {" \r\nfirst line\r\nsecond line\r\nJob Rating:75 Company Rating:40\r\n \r\n", " \r\n", " \r\n"}},
        {"ratings 0 and 100, and an empty rating",
         "Clerk",
         {{"Money Responsibility", "a", "budget", "0", "100"}, {"Other Responsibility", "a", "keys", "", "5"}},
         {"Money2", "Other2"},
         {" \r\n",
          " \r\nbudget\r\nJob Rating:0 Company Rating:100\r\n \r\nkeys\r\nJob Rating: Company Rating:5\r\n \r\n",
          " \r\n"}},
        {"a 30-character title", thirty, {}, {}, {" \r\n", " \r\n", " \r\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case has its own session and user, so rows and recorded boxes from one case cannot
        // affect the next.
        EditorSession session;
        ui::ScriptedUser user{ui::failTest()};
        const QStringList job{c.title, "Accounts", "North"};
        session.addJob(c.title, "Accounts", "North");
        // addEntry is no use here because it always writes the title "Clerk", while one case has a
        // longer title.
        for (const Entry& e : c.entries) {
            addRow(session, "JobDesc",
                   {{"Job Title", c.title},
                    {"Department", "Accounts"},
                    {"Section", "North"},
                    {"Element", e.element},
                    {"Sub Element", e.subElement},
                    {"Number", "7"}, // not the job's number: the page change ticks no box
                    {"Description", e.description},
                    {"Importance", e.importance},
                    {"Company Importance", e.companyImportance}});
        }
        runEditor(session, user, job, [&](TJobDescription& editor) {
            // The boxes must be ticked first, since the change to the document page is what
            // compiles them.
            for (const QString& box : c.ticked)
                clickBox(editor, box);
            showPage(editor, kJobDescriptionPage);
            EXPECT_EQ(editor.WPRichText1->model(),
                      jobDescriptionDocument(c.title, "Accounts", "North", c.texts[0], c.texts[1], c.texts[2]));
            // Other tests take a count of 0 as the sign of a page not compiled, so the count is
            // checked here on a compiled one.
            EXPECT_EQ(editor.WPRichText1->paragraphCount(), 12);
            EXPECT_EQ(editor.WPRichText1->textEdit()->textCursor().position(), 0);
            // Browse state shows that the compile has posted the job and left no edit open.
            EXPECT_EQ(editor.Job->state(), db::State::Browse);
            // A range left on the entries table would go on hiding rows outside it from later work
            // with the table.
            EXPECT_FALSE(editor.JobDesc->hasRange());
        });
        // Read after the editor has finished, so this checks the file and not the editor's record.
        EXPECT_EQ(storedTexts(session, job), c.texts);
        EXPECT_EQ(user.shown(), ui::Shown());
    }
}

TEST_F(JobDescriptionCompile, DocumentHoldsTheTextsWithLineBreaks) {
    session.addJob("Clerk", "", "");
    // Department and Section are not set, so the entry has to be matched to a job whose department
    // and section are empty.
    addRow(session, "JobDesc",
           {{"Job Title", "Clerk"},
            {"Element", "People Objectives"},
            {"Description", "first line\r\nsecond line"},
            {"Importance", "75"},
            {"Company Importance", "40"}});
    runEditor(session, user, {"Clerk", "", ""}, [&](TJobDescription& editor) {
        clickBox(editor, "People");
        showPage(editor, kJobDescriptionPage);
        const QList<Paragraph> document = editor.WPRichText1->model();
        ASSERT_EQ(document.size(), 12);
        EXPECT_EQ(document[1].text, " "); // the department and the section, both empty
        // Written out without inDocument, so this check does not depend on that helper. The stored
        // "\r\n" pairs each appear as a single line break.
        EXPECT_EQ(document[5].text, " " + LB + "first line" + LB + "second line" + LB +
                                        "Job Rating:75 Company Rating:40" + LB + " " + LB);
        EXPECT_EQ(document[8].text, " " + LB);
        EXPECT_EQ(document[11].text, " " + LB);
        EXPECT_FALSE(editor.WPRichText1->textEdit()->toPlainText().contains(u'\r'));
    });
}

TEST_F(JobDescriptionCompile, RecompileRebuildsTheSameDocumentDiscardingEditsAndTheFileName) {
    addEntry(session, "People Objectives", "a", "lead people", "50", "60");
    testsupport::TempDir dir;
    runEditor(session, user, kClerk, [&](TJobDescription& editor) {
        clickBox(editor, "People");
        showPage(editor, kJobDescriptionPage);
        const QList<Paragraph> first = editor.WPRichText1->model();
        const QStringList texts = bufferTexts(editor);
        ASSERT_EQ(first.size(), 12);

        // With nothing edited, a second compile must replace the document and the texts; appending
        // to them would double the entry.
        ui::click(editor, "Button5");
        EXPECT_EQ(editor.WPRichText1->model(), first);
        EXPECT_EQ(bufferTexts(editor), texts);

        // The user's edit, saved to a file; the recompile drops both.
        QTest::keyClicks(editor.WPRichText1->textEdit(), "typed by the user");
        // Saving gives the document a file name, without which the check for an empty name at the
        // end would prove nothing.
        ASSERT_TRUE(editor.WPRichText1->saveAs(dir.file("edited.txt")));
        // Makes sure the typing did change the document; otherwise the comparison after the
        // recompile would pass without any edit being dropped.
        ASSERT_NE(editor.WPRichText1->model(), first);
        ui::click(editor, "Button5");
        EXPECT_EQ(editor.WPRichText1->model(), first);
        EXPECT_EQ(editor.WPRichText1->fileName(), QString());
    });
    EXPECT_EQ(user.shown(), ui::Shown());
}

// The page change compiles a document page only while it is empty: an edited document stays, one
// whose whole text the user deleted is compiled again, also by a click on its own tab.
TEST_F(JobDescriptionCompile, PageChangeCompilesOnlyAnEmptyDocumentPage) {
    addEntry(session, "People Objectives", "a", "lead people", "50", "60");
    // Gives the person specification one mandatory attribute to report.
    setFields(session, "JOB.DB", kClerk, {{"Physical - M", "fit"}});
    runEditor(session, user, kClerk, [&](TJobDescription& editor) {
        const struct {
            int page;
            richtext::RichTextEditor* document;
        } pages[] = {{kJobDescriptionPage, editor.WPRichText1}, {6, editor.personwp}};
        for (const auto& p : pages) {
            SCOPED_TRACE(p.page);
            EXPECT_EQ(p.document->paragraphCount(), 0);
            showPage(editor, p.page);
            const QList<Paragraph> compiled = p.document->model();
            // Holds for both pages: the job description has 12 paragraphs, and personSpecDocument
            // gives 9 for one attribute (4 + 2 + 2 + 1).
            EXPECT_GT(compiled.size(), 6);

            QTest::keyClicks(p.document->textEdit(), "edited");
            const QList<Paragraph> edited = p.document->model();
            // Leaving and coming back runs the page change twice, and the edited document must
            // survive both.
            showPage(editor, 0);
            showPage(editor, p.page);
            EXPECT_EQ(p.document->model(), edited);

            p.document->textEdit()->selectAll();
            QTest::keyClick(p.document->textEdit(), Qt::Key_Delete);
            // A QTextDocument keeps one empty block even when all its text is deleted, so the
            // editor must count that state as 0 for the page to be compiled again.
            EXPECT_EQ(p.document->paragraphCount(), 0);
            // This page is already showing, so the click on its own tab has to be enough to start
            // the compile.
            showPage(editor, p.page);
            EXPECT_EQ(p.document->model(), compiled);
        }
    });
    EXPECT_EQ(user.shown(), ui::Shown());
}

// At level "0" the page change fails before its compile: both document pages stay empty.
TEST_F(JobDescriptionCompile, ReadOnlyLevelCompilesNothing) {
    addEntry(session, "People Objectives", "a", "lead people", "50", "60");
    session.setLevel("0");
    const QString readOnly = "Cannot modify a read-only dataset";
    // One answer for each of the two page changes below, as both of them fail.
    user.answer(ui::errorBoxText(readOnly), ui::Button::OK);
    user.answer(ui::errorBoxText(readOnly), ui::Button::OK);
    runEditor(session, user, kClerk, [&](TJobDescription& editor) {
        showPage(editor, kJobDescriptionPage);
        showPage(editor, 6);
        EXPECT_EQ(editor.WPRichText1->paragraphCount(), 0);
        EXPECT_EQ(editor.personwp->paragraphCount(), 0);
    });
    EXPECT_EQ(user.shown(), (ui::Shown{errorBox(readOnly), errorBox(readOnly)}));
    // Even a compile without ticked boxes stores " \r\n", so empty strings show that none was
    // stored.
    EXPECT_EQ(storedTexts(session), (QStringList{"", "", ""}));
}

TEST_F(JobDescriptionCompile, EmptyTitleShowsTheMessageAndChangesNothing) {
    // Stands beside the fixture's "Clerk" job; the two differ in the title alone.
    session.addJob("", "Accounts", "North");
    setFields(session, "JOB.DB", {"", "Accounts", "North"}, {{"Key Objectives", "kept"}});
    addRow(session, "JobDesc",
           {{"Job Title", ""},
            {"Department", "Accounts"},
            {"Section", "North"},
            {"Element", "People Objectives"},
            {"Number", "1"},
            {"Description", "d"}});
    // Two answers are needed: one for the page change and one for the click on Button5.
    user.answer("You must enter a Job Title", ui::Button::OK);
    user.answer("You must enter a Job Title", ui::Button::OK);
    runEditor(session, user, {"", "Accounts", "North"}, [&](TJobDescription& editor) {
        showPage(editor, kJobDescriptionPage);
        EXPECT_EQ(editor.WPRichText1->paragraphCount(), 0);
        // The message leaves the job in Edit state, so the record's texts matter as much as the
        // file's: "kept" must not have been cleared on the way to the check.
        EXPECT_EQ(editor.Job->state(), db::State::Edit);
        EXPECT_EQ(editor.JobKeyObjectives->asString(), "kept");
        ui::click(editor, "Button5");
        EXPECT_EQ(editor.WPRichText1->paragraphCount(), 0);
    });
    EXPECT_EQ(user.shown(),
              (ui::Shown{plainMessage("You must enter a Job Title"), plainMessage("You must enter a Job Title")}));
    EXPECT_EQ(storedTexts(session, {"", "Accounts", "North"}), (QStringList{"kept", "", ""}));
}

// The document saved by each ending and read back: every paragraph's text and the headings' fonts;
// the ODF text holds the whole document.
TEST_F(JobDescriptionCompile, SavedAsOdfHtmlAndPlainText) {
    addEntry(session, "People Objectives", "a", "first line\r\nsecond line", "75", "40");
    addEntry(session, "Money Duties", "a", "count cash", "0", "100");
    testsupport::TempDir dir;
    // Declared outside the lambda because the saved files are compared with it after the editor
    // has finished.
    QList<Paragraph> document;
    runEditor(session, user, kClerk, [&](TJobDescription& editor) {
        clickBox(editor, "People");
        clickBox(editor, "MoneyDut");
        showPage(editor, kJobDescriptionPage);
        document = editor.WPRichText1->model();
        for (const char* name : {"doc.odt", "doc.html", "doc.txt"})
            EXPECT_TRUE(editor.WPRichText1->saveAs(dir.file(name))) << name;
    });
    ASSERT_EQ(document.size(), 12);
    // Positions of the heading paragraphs in jobDescriptionDocument; these are the ones whose runs
    // are compared after the HTML round trip.
    const QList<int> headings{0, 1, 3, 6, 9};

    QFile text(dir.file("doc.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // Plain text uses the same newline for a paragraph end and for a line break inside a
    // paragraph, and has none after the last paragraph. The text is copied before replace(), which
    // changes a string in place.
    QStringList lines;
    for (const Paragraph& p : document)
        lines << QString(p.text).replace(LineBreak, u'\n');
    EXPECT_EQ(QString::fromUtf8(text.readAll()), lines.join(u'\n'));

    QFile html(dir.file("doc.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    QTextDocument back;
    back.setHtml(QString::fromUtf8(html.readAll()));
    const QList<Paragraph> read = richtext::documentModel(back, 96);
    // Stops the test here if the counts differ, since the loop below indexes both lists by the
    // same position.
    ASSERT_EQ(read.size(), document.size());
    for (qsizetype i = 0; i < document.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].text, document[i].text);
        // The other paragraphs are compared by text alone.
        if (headings.contains(i)) {
            EXPECT_EQ(read[i].runs, document[i].runs);
        }
    }

    // The ODF check comes last because GTEST_SKIP leaves the test at once; the plain text and HTML
    // checks have already run by then.
    if (QStandardPaths::findExecutable("unzip").isEmpty())
        GTEST_SKIP() << "unzip is not installed (scripts/install-deps.sh installs it)";
    QProcess unzip;
    // An ODF file is a zip archive with its text in content.xml; -p sends that member to standard
    // output, so nothing is unpacked to disk.
    unzip.start("unzip", {"-p", dir.file("doc.odt"), "content.xml"});
    ASSERT_TRUE(unzip.waitForFinished());
    EXPECT_EQ(richtext::readOdf({unzip.readAllStandardOutput()}).paragraphs, document);
}

// Descriptions as another program may have stored them are compiled as they are: only the CRs
// are gone from the document.
TEST_F(JobDescriptionCompile, BadDescriptionsAreKeptExactly) {
    // 1 MiB of lines of words.
    QString mebibyte;
    // A line is 46 characters, so the loop stops after 22,796 lines at 1,048,616 characters, the
    // first whole line past 1,048,576.
    while (mebibyte.size() < (1 << 20))
        mebibyte += "a line of words to compile into the document\r\n";
    // Each description has a section of its own, because only the first sub element of a section
    // is compiled. All five are objectives, so they end up in one text, in this order. The NUL is
    // joined on as a QChar because a plain literal would end at it.
    const struct {
        const char* element;
        const char* box;
        QString description;
    } entries[] = {
        {"People Objectives", "People", "lone\rCR"},
        {"Buildings Objectives", "buildings", "lone\nLF"},
        {"Equipment Objectives", "Equipment", QString("nul") + QChar(0) + "inside"},
        {"Money Objectives", "Money", "invalid"}, // bytes written below
        {"Information Objectives", "Information", mebibyte},
    };
    for (const auto& e : entries)
        addEntry(session, e.element, "a", e.description, "1", "2");
    // A QString cannot carry these bytes to the file, as 0xFF and 0xFE never occur in valid UTF-8.
    // The row is therefore added with a placeholder and overwritten before the editor opens the
    // table.
    writeRawMemo(session, "JobDesc", "Description", QByteArray("bad\xff\xfe bytes"), "Element", "Money Objectives");
    // Each of the two bad bytes is read as one replacement character, and the job's stored text
    // holds those characters too.
    const QString invalidRead = QString("bad") + QChar(0xFFFD) + QChar(0xFFFD) + " bytes";

    // The leading " \r\n" is added once, then each description is followed by its rating line and
    // a blank one. The CRs stay in this string, which is the stored form; inDocument removes them
    // for the comparison with the document.
    QString expected = " \r\n";
    for (const QString& description :
         {entries[0].description, entries[1].description, entries[2].description, invalidRead, mebibyte})
        expected += description + "\r\nJob Rating:1 Company Rating:2\r\n \r\n";
    runEditor(session, user, kClerk, [&](TJobDescription& editor) {
        for (const auto& e : entries)
            clickBox(editor, e.box);
        showPage(editor, kJobDescriptionPage);
        const QList<Paragraph> document = editor.WPRichText1->model();
        ASSERT_EQ(document.size(), 12);
        EXPECT_TRUE(document[5].text == inDocument(expected)); // too long to print
        // Repeats part of the check above so that a failure prints two lengths, which tell whether
        // text was lost or added.
        EXPECT_EQ(document[5].text.size(), inDocument(expected).size());
    });
    EXPECT_TRUE(storedTexts(session)[0] == expected);
    EXPECT_EQ(user.shown(), ui::Shown());
}

// A table that fails at any engine call of the page change that compiles: the data layer's message,
// the page stays empty, the stored texts stay as they were, and the next page change, which posts
// what the job holds, stores the old texts or the new ones, never a cleared or half-written mix.
TEST_F(JobDescriptionCompile, FailingTableLeavesTheStoredTextsAsTheyWere) {
    addEntry(session, "People Objectives", "a", "lead people", "50", "60");
    addEntry(session, "Money Responsibility", "a", "budget", "1", "2");
    addEntry(session, "Money Duties", "a", "count cash", "3", "4");
    // The old texts differ from the compiled ones and are not empty, so a text that was cleared or
    // only partly replaced can be told from both.
    const QStringList old{"old objectives\r\n", "old responsibilities\r\n", "old duties\r\n"};
    const QStringList compiled{" \r\nlead people\r\nJob Rating:50 Company Rating:60\r\n \r\n",
                               " \r\nbudget\r\nJob Rating:1 Company Rating:2\r\n \r\n",
                               " \r\ncount cash\r\nJob Rating:3 Company Rating:4\r\n \r\n"};
    const QString jobPath = QDir(session.dataDir()).filePath("JOB.DB");
    const QString entriesPath = QDir(session.dataDir()).filePath("JobDesc.DB");
    // The full wording is compared, path included, so the message must name the table whose call
    // failed.
    const QStringList messages{"Cannot read table: " + jobPath + " (disk I/O error)",
                               "Cannot write table: " + jobPath + " (disk I/O error)",
                               "Cannot read table: " + entriesPath + " (disk I/O error)"};
    ui::ScriptedUser tolerant; // answers each error box with OK and records it
    int failures = 0;
    bool done = false;
    // Round n makes the n-th engine call fail, so the failure moves one call further each time
    // until the compile gets through without reaching it. The limit of 100 ends the loop if that
    // never happens.
    for (int n = 1; n < 100 && !done; ++n) {
        SCOPED_TRACE(n);
        // Needed in every round: the page change at the end of the previous one may have stored
        // the compiled texts.
        setFields(session, "JOB.DB", kClerk,
                  {{kKeyFields[0], old[0]}, {kKeyFields[1], old[1]}, {kKeyFields[2], old[2]}});
        runEditor(session, tolerant, kClerk, [&](TJobDescription& editor) {
            for (const char* box : {"People", "Money2", "MoneyDut"})
                clickBox(editor, box);
            // Drops earlier boxes, so that what is recorded from here on comes from the page
            // change under test.
            tolerant.clearRecords();
            // Armed after the box clicks, so that their table calls are not counted, and set back
            // to 0 before storedTexts reads the files through the same data layer.
            db::faultinjection::failCall(n);
            showPage(editor, kJobDescriptionPage);
            db::faultinjection::failCall(0);
            if (tolerant.shown().isEmpty()) {
                done = true; // the n-th call came after the compile's last
                EXPECT_EQ(storedTexts(session), compiled);
                // Leaves the lambda only; the loop then ends because done is set.
                return;
            }
            ++failures;
            // One failure must give one box, not a chain of them. A failed ASSERT also leaves just
            // the lambda, so the next round still runs.
            ASSERT_EQ(tolerant.shown().size(), 1);
            const ui::ShownBox shown = tolerant.shown().first();
            EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const QString& m) {
                return shown == errorBox(m);
            })) << shown;
            EXPECT_EQ(editor.WPRichText1->paragraphCount(), 0);
            EXPECT_EQ(storedTexts(session), old);
            // Injection is off by now, so this page change can post whatever the failed compile
            // left in the job's record. A record left cleared or half filled would reach the file
            // here.
            showPage(editor, 4);
            const QStringList stored = storedTexts(session);
            // All three texts are compared together, so old objectives beside new duties would
            // fail.
            EXPECT_TRUE(stored == old || stored == compiled) << stored.join('|').toStdString();
        });
    }
    // Fails if the loop ran into its limit, which would mean that no compile got through.
    EXPECT_TRUE(done);
    // If the injected failures had no effect, the first round would finish cleanly with a count of
    // 0; at least four failing rounds are required.
    EXPECT_GT(failures, 3);
}

} // namespace
