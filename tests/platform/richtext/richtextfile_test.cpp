// Saving: the format chosen by the file name's ending, each read back, other endings refused; the
// file name asked for once.

#include "platform/richtext/richtexteditor.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"

#include "modelprinting.h"
#include "odfcontent.h"
#include "tempdir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace richtext {
namespace {

const QString TNR = QStringLiteral("Times New Roman");
// As a QString the line break can be joined with other strings and passed to append in
// parseContent.
const QString LB(LineBreak);

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike. The callers compare with text that is not empty, so either one fails the test.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A document with the fonts, alignments and indents that the compilers produce, a line break, a
// tab, a run of blanks, and a paragraph typed without a font of its own.
void buildSample(RichTextEditor& e) {
    // Fonts, alignments and indents are set before the text they are for, because insertText takes
    // on the settings in force at that moment.
    e.setWritingFont(TNR, 16, FontStyle::Bold);
    e.setAlignment(Alignment::Center);
    e.insertText(QStringLiteral("Title\r"));
    e.setWritingFont(TNR, 12, {});
    e.setAlignment(Alignment::Justified);
    // The indents are first line, left and right, in twips, each measured from the page margin. A
    // first line at 0 with the left indent at 720 therefore hangs half an inch out to the left of
    // the lines below it.
    e.setIndents(0, 720, 1440);
    // "\n" breaks the line within the paragraph and "\r" ends the paragraph, so this adds one
    // paragraph of two lines.
    e.insertText(QStringLiteral("one\ntwo\r"));
    e.setWritingFont(QStringLiteral("Arial"), 10, FontStyle::Italic | FontStyle::Underline);
    e.setAlignment(Alignment::Right);
    // A new paragraph carries on with the settings of the one before, so the indents have to be
    // put back to zero here.
    e.setIndents(0, 0, 0);
    e.insertText(QStringLiteral("a\tb   c\r"));
    e.setAlignment(Alignment::Left);
    // The empty format drops the italic, underlined Arial still in force. The text then goes in
    // through the cursor and not through insertText, so that no writing font is put on it.
    e.textEdit()->setCurrentCharFormat(QTextCharFormat());
    e.textEdit()->textCursor().insertText(QStringLiteral("typed"));
}

class RichTextFile : public ::testing::Test {
protected:
    RichTextFile() { buildSample(editor); }
    ~RichTextFile() override { EXPECT_EQ(user.unexpected(), QStringList()); }
    ui::ScriptedUser user;
    testsupport::TempDir dir;
    RichTextEditor editor;
};

TEST_F(RichTextFile, EndingChoosesTheFormat) {
    const QByteArray plain = "Title\none\ntwo\na\tb   c\ntyped";
    const struct {
        const char* name;
        QByteArray starts; // empty: the whole file is the plain text
    } cases[] = {
        {"doc.odt", "PK\x03\x04"},
        {"doc.ODT", "PK\x03\x04"},
        {"doc.docx", "PK\x03\x04"},
        {"doc.html", "<!DOCTYPE HTML"},
        {"doc.htm", "<!DOCTYPE HTML"},
        {"doc.Html", "<!DOCTYPE HTML"},
        {"doc.txt", {}},
        {"doc.pdf", "%PDF-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.file(QString::fromLatin1(c.name));
        ASSERT_TRUE(editor.saveAs(path));
        const QByteArray written = readAll(path);
        if (c.starts.isEmpty())
            EXPECT_EQ(written, plain);
        else
            EXPECT_TRUE(written.startsWith(c.starts)) << written.left(20).toStdString();
        EXPECT_EQ(editor.fileName(), path);
    }
    EXPECT_EQ(user.shown(), ui::Shown());
}

// Any other ending is refused with the formats' names, and nothing is written: a file that has the
// name keeps its bytes.
TEST_F(RichTextFile, OtherEndingsAreRefused) {
    const QString kept = dir.file(QStringLiteral("kept.rtf"));
    {
        QFile old(kept);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old bytes");
    }
    for (const char* name : {"kept.rtf", "jd.doc", "jd", "jd.odt.bak", "jd.txt~"}) {
        SCOPED_TRACE(name);
        const QString path = dir.file(QString::fromLatin1(name));
        const QString message = "Cannot save \"" + path +
                                "\": files are saved as ODF text (*.odt), Word document (*.docx), HTML (*.html "
                                "*.htm), Text (*.txt) or PDF (*.pdf), chosen by the file name's ending.";
        user.clearRecords();
        user.answer(message, ui::Button::OK);
        EXPECT_FALSE(editor.saveAs(path));
        EXPECT_EQ(user.shown(),
                  (ui::Shown{{ui::Application::instance().title(), message, {ui::Button::OK}, ui::Icon::Error}}));
        EXPECT_EQ(editor.fileName(), QString());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.rtf")});
    EXPECT_EQ(readAll(kept), "old bytes");
}

QByteArray unzipped(const QString& path, const char* entry) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QLatin1String(entry)});
    EXPECT_TRUE(unzip.waitForFinished());
    EXPECT_EQ(unzip.exitCode(), 0) << entry << ": " << unzip.readAllStandardError().toStdString();
    return unzip.readAllStandardOutput();
}

bool haveUnzip() { return !QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty(); }

// Exactly the editor's paragraphs, read back with the styles they use: the line break is a line
// break and nothing more, the blanks stay, the indents are the twips, each font is written, and an
// empty paragraph has the font that the editor shows it in.
TEST_F(RichTextFile, OdfTextHoldsTheParagraphsAndTheirStyles) {
    if (!haveUnzip())
        GTEST_SKIP() << "unzip is not installed (scripts/install-deps.sh installs it)";
    editor.setWritingFont(TNR, 14, FontStyle::Underline);
    editor.appendParagraph({});
    const QString path = dir.file(QStringLiteral("doc.odt"));
    ASSERT_TRUE(editor.saveAs(path));
    const OdfDocument read = readOdf({unzipped(path, "styles.xml"), unzipped(path, "content.xml")});
    EXPECT_EQ(read.paragraphs, editor.model());
    ASSERT_EQ(read.marks.size(), 5);
    EXPECT_EQ(read.marks[4], (richtext::Run{{}, TNR, 14, FontStyle::Underline}));
    EXPECT_EQ(read.tabStopTwips, 80 * TwipsPerInch / editor.dpi()); // Qt's 80 pixels between tabs

    // The format asks for the mimetype first in the archive, stored, with no extra field.
    const QByteArray file = readAll(path);
    const QByteArray mimetype = "application/vnd.oasis.opendocument.text";
    ASSERT_GT(file.size(), 38 + mimetype.size());
    EXPECT_EQ(file.mid(8, 2), QByteArray(2, '\0'));          // compression method: stored
    EXPECT_EQ(file.mid(26, 4), QByteArray("\x08\0\0\0", 4)); // name of 8 bytes, no extra field
    EXPECT_EQ(file.mid(30, 8 + mimetype.size()), "mimetype" + mimetype);
}

// Characters that XML cannot hold: a vertical tab is kept as a line break and a form feed as a page
// break; any other is refused with its paragraph, and nothing is written.
TEST_F(RichTextFile, ControlCharactersAreKeptOrRefused) {
    if (!haveUnzip())
        GTEST_SKIP() << "unzip is not installed (scripts/install-deps.sh installs it)";
    RichTextEditor kept;
    kept.appendParagraph(QStringLiteral("up\vdown"));
    kept.appendParagraph(QStringLiteral("before\fafter"));
    ASSERT_TRUE(kept.saveAs(dir.file(QStringLiteral("kept.odt"))));
    const OdfDocument read = readOdf({unzipped(dir.file(QStringLiteral("kept.odt")), "content.xml")});
    QStringList texts;
    for (const Paragraph& p : read.paragraphs)
        texts << p.text;
    EXPECT_EQ(texts, (QStringList{"up" + LB + "down", "before", "after"}));
    EXPECT_EQ(read.pageBreakBefore, (QList<bool>{false, false, true}));
    ASSERT_TRUE(kept.saveAs(dir.file(QStringLiteral("kept.docx"))));
    const QByteArray body = unzipped(dir.file(QStringLiteral("kept.docx")), "word/document.xml");
    EXPECT_TRUE(body.contains(R"(<w:t xml:space="preserve">up</w:t><w:br/><w:t xml:space="preserve">down</w:t>)"));
    EXPECT_TRUE(body.contains(R"(before</w:t><w:br w:type="page"/><w:t xml:space="preserve">after)"));

    const struct {
        QString text;
        const char* code;
    } refused[] = {
        {QStringLiteral("bell\a"), "0007"},
        {QStringLiteral("nul") + QChar(u'\0'), "0000"},
        {QStringLiteral("escape\x1b"), "001B"},
        {QStringLiteral("half a pair ") + QChar(0xD800), "D800"},
        {QStringLiteral("not a character ") + QChar(0xFFFF), "FFFF"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.code);
        RichTextEditor e;
        e.appendParagraph(QStringLiteral("first"));
        e.appendParagraph(c.text);
        ASSERT_EQ(e.model().value(1).text, c.text);
        for (const char* type : {"ODF text", "Word document"}) {
            const QString path = dir.file(type == QLatin1String("ODF text") ? QStringLiteral("refused.odt")
                                                                            : QStringLiteral("refused.docx"));
            const QString message = "Cannot save \"" + path + "\": paragraph 2 holds the character U+" +
                                    QLatin1String(c.code) + ", which " + QLatin1String(type) + " cannot hold.";
            user.clearRecords();
            user.answer(message, ui::Button::OK);
            EXPECT_FALSE(e.saveAs(path));
            EXPECT_EQ(user.shown(),
                      (ui::Shown{{ui::Application::instance().title(), message, {ui::Button::OK}, ui::Icon::Error}}));
            EXPECT_FALSE(QFile::exists(path));
        }
    }
}

// Indents in saved files come from the twips, not from the screen: a job description and a
// requirements report saved at 96 and at 144 dots per inch give the same files (the tab spacing
// aside, which is the editor's 80 pixels at either resolution).
TEST_F(RichTextFile, SavedFilesDoNotDependOnTheScreensResolution) {
    if (!haveUnzip())
        GTEST_SKIP() << "unzip is not installed (scripts/install-deps.sh installs it)";
    auto saveAt = [this](const char* dpi) {
        const QString out = dir.file(QLatin1String(dpi));
        EXPECT_TRUE(QDir().mkpath(out));
        QProcess save;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
        env.insert(QStringLiteral("QT_FONT_DPI"), QLatin1String(dpi));
        save.setProcessEnvironment(env);
        save.start(qEnvironmentVariable("MIRVAN_BUILD_BIN") + QStringLiteral("/richtext-save"), {out});
        EXPECT_TRUE(save.waitForFinished(60'000));
        EXPECT_EQ(save.exitCode(), 0) << save.readAllStandardError().toStdString();
        EXPECT_EQ(save.readAllStandardOutput().trimmed(), QByteArray(dpi)); // the editor's resolution
        return out;
    };
    const QString at96 = saveAt("96");
    const QString at144 = saveAt("144");
    for (const char* document : {"jd", "ps"}) {
        SCOPED_TRACE(document);
        const QString name = QLatin1String(document);
        const struct {
            const char* ending;
            const char* entry; // in the archive; null: the whole file
        } parts[] = {{"odt", "content.xml"}, {"docx", "word/document.xml"}, {"html", nullptr}, {"txt", nullptr}};
        for (const auto& part : parts) {
            SCOPED_TRACE(part.ending);
            const QString file = u'/' + name + u'.' + QLatin1String(part.ending);
            const QByteArray a = part.entry ? unzipped(at96 + file, part.entry) : readAll(at96 + file);
            const QByteArray b = part.entry ? unzipped(at144 + file, part.entry) : readAll(at144 + file);
            EXPECT_FALSE(a.isEmpty());
            EXPECT_EQ(a, b);
        }
    }
    // The indents in the files are 720 twips: 36 points, 48 CSS pixels.
    const QByteArray jd = readAll(at144 + QStringLiteral("/jd.html"));
    EXPECT_TRUE(jd.contains("margin-left:48px")) << jd.toStdString();
    EXPECT_TRUE(unzipped(at144 + QStringLiteral("/jd.odt"), "content.xml").contains(R"(fo:margin-left="36pt")"));
    EXPECT_TRUE(unzipped(at144 + QStringLiteral("/jd.docx"), "word/document.xml").contains(R"(w:left="720")"));
}

TEST_F(RichTextFile, SaveAsksForAFileNameOnlyWhenTheDocumentHasNone) {
    const QString first = dir.file(QStringLiteral("first.txt"));
    const QString second = dir.file(QStringLiteral("second.txt"));
    const QStringList asked{QStringLiteral("SaveDialog")};
    user.answerFileName(QStringLiteral("SaveDialog"), first);
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(user.modalRuns(), asked);
    EXPECT_EQ(editor.fileName(), first);

    editor.moveToEnd();
    editor.insertText(QStringLiteral(" more"));
    ASSERT_TRUE(editor.save()); // to the same file, without asking
    EXPECT_EQ(user.modalRuns(), asked);
    EXPECT_TRUE(readAll(first).endsWith("typed more"));

    editor.clear();
    EXPECT_EQ(editor.fileName(), QString());
    user.answerFileName(QStringLiteral("SaveDialog"), second);
    editor.insertText(QStringLiteral("new"));
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(user.modalRuns(), asked + asked);
    EXPECT_EQ(readAll(second), "new");
    EXPECT_TRUE(readAll(first).endsWith("typed more"));
    EXPECT_EQ(user.shown(), ui::Shown());
}

// The file dialog itself: the ending of the chosen file type goes to a name typed without one.
TEST_F(RichTextFile, FileDialogGivesANameTheChosenTypesEnding) {
    const struct {
        int typeDowns; // presses of the down key in the file type list, from its first entry
        const char* typed;
        const char* saved;
        QByteArray starts;
    } cases[] = {
        {0, "a", "a.odt", "PK\x03\x04"},      {1, "b", "b.docx", "PK\x03\x04"},
        {2, "c", "c.html", "<!DOCTYPE HTML"}, {3, "d", "d.txt", "Title\none"},
        {4, "e", "e.pdf", "%PDF-"},           {1, "f.odt", "f.odt", "PK\x03\x04"}, // an ending typed holds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RichTextEditor e;
        buildSample(e);
        user.onDialog(QStringLiteral("SaveDialog"), [&](QDialog& d) {
            auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr) << "no file type list";
            QStringList offered;
            for (int i = 0; i < types->count(); ++i)
                offered << types->itemText(i);
            EXPECT_EQ(offered, (QStringList{"ODF text (*.odt)", "Word document (*.docx)", "HTML (*.html *.htm)",
                                            "Text (*.txt)", "PDF (*.pdf)"}));
            for (int i = 0; i < c.typeDowns; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            static_cast<QFileDialog&>(d).selectFile(dir.file(QString::fromLatin1(c.typed)));
            d.done(QDialog::Accepted);
        });
        ASSERT_TRUE(e.save());
        EXPECT_EQ(e.fileName(), dir.file(QString::fromLatin1(c.saved)));
        EXPECT_TRUE(readAll(e.fileName()).startsWith(c.starts));
    }
    EXPECT_EQ(user.shown(), ui::Shown());
}

TEST_F(RichTextFile, CancelledFileNameWritesNothing) {
    user.answerFileName(QStringLiteral("SaveDialog"), QString());
    EXPECT_FALSE(editor.save());
    EXPECT_EQ(user.modalRuns(), QStringList{QStringLiteral("SaveDialog")});
    EXPECT_EQ(editor.fileName(), QString());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_EQ(user.shown(), ui::Shown());
}

TEST_F(RichTextFile, FailedWriteIsShownAndKeepsTheFileName) {
    const QString good = dir.file(QStringLiteral("good.txt"));
    ASSERT_TRUE(editor.saveAs(good));
    const QString folder = dir.file(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {dir.file(QStringLiteral("missing/doc.txt")),
         "Cannot save \"" + dir.file(QStringLiteral("missing/doc.txt")) + "\": No such file or directory."},
        {folder, "Cannot save \"" + folder + "\": Filename refers to a directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        user.clearRecords();
        user.answer(c.message, ui::Button::OK);
        EXPECT_FALSE(editor.saveAs(c.path));
        // the standard error box, as for the data layer's errors
        EXPECT_EQ(user.shown(),
                  (ui::Shown{{ui::Application::instance().title(), c.message, {ui::Button::OK}, ui::Icon::Error}}));
        EXPECT_EQ(editor.fileName(), good);
    }
}

} // namespace
} // namespace richtext
