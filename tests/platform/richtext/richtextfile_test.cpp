// Saving: the format chosen by the file name's ending, each read back; the file name asked for once.

#include "platform/richtext/richtexteditor.h"
#include "platform/ui/application.h"
#include "platform/ui/scripteduser.h"

#include "modelprinting.h"
#include "odfcontent.h"
#include "tempdir.h"

#include <QComboBox>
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
const QString LB(LineBreak);

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A document with the fonts, alignments and indents that the compilers produce, a line break, a
// tab, a run of blanks, and a paragraph typed without a font of its own.
void buildSample(RichTextEditor& e) {
    e.setWritingFont(TNR, 16, FontStyle::Bold);
    e.setAlignment(Alignment::Center);
    e.insertText(QStringLiteral("Title\r"));
    e.setWritingFont(TNR, 12, {});
    e.setAlignment(Alignment::Justified);
    e.setIndents(0, 720, 1440);
    e.insertText(QStringLiteral("one\ntwo\r"));
    e.setWritingFont(QStringLiteral("Arial"), 10, FontStyle::Italic | FontStyle::Underline);
    e.setAlignment(Alignment::Right);
    e.setIndents(0, 0, 0);
    e.insertText(QStringLiteral("a\tb   c\r"));
    e.setAlignment(Alignment::Left);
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
        {"doc.html", "<!DOCTYPE HTML"},
        {"doc.htm", "<!DOCTYPE HTML"},
        {"doc.Html", "<!DOCTYPE HTML"},
        {"doc.txt", {}},
        {"doc.rtf", {}},
        {"doc", {}},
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

TEST_F(RichTextFile, HtmlReadsBackAsTheSameDocument) {
    const QString path = dir.file(QStringLiteral("doc.html"));
    ASSERT_TRUE(editor.saveAs(path));
    QTextDocument back;
    back.setHtml(QString::fromUtf8(readAll(path)));
    EXPECT_EQ(documentModel(back, editor.dpi()), editor.model());
}

TEST_F(RichTextFile, OdfTextHoldsTheParagraphsAndTheirStyles) {
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        GTEST_SKIP() << "unzip is not installed (scripts/install-deps.sh installs it)";
    const QString path = dir.file(QStringLiteral("doc.odt"));
    ASSERT_TRUE(editor.saveAs(path));
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("content.xml")});
    ASSERT_TRUE(unzip.waitForFinished());
    ASSERT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardError().toStdString();

    // Qt's writer puts a tab before every line break (so that a justified line does not stretch).
    const QString brokenLine = QStringLiteral("one\t") + LB + QStringLiteral("two");
    const QList<OdfParagraph> expected{
        {"Title", "center", "0pt", "0pt", "0pt", {{"Title", TNR, "16pt", "bold", "", "none"}}},
        {brokenLine, "justify", "36pt", "72pt", "-36pt", {{brokenLine, TNR, "12pt", "", "", "none"}}},
        {"a\tb   c", "end", "0pt", "0pt", "0pt", {{"a\tb   c", "Arial", "10pt", "", "italic", "solid"}}},
        {"typed", "start", "0pt", "0pt", "0pt", {{"typed", "Arial", "10pt", "", "", ""}}},
    };
    EXPECT_EQ(parseContent(unzip.readAllStandardOutput()), expected);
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
        {0, "a", "a.odt", "PK\x03\x04"},     {1, "b", "b.html", "<!DOCTYPE HTML"},
        {2, "c", "c.txt", "Title\none"},     {3, "d", "d", "Title\none"}, // all files: no ending added
        {1, "e.odt", "e.odt", "PK\x03\x04"},                              // an ending typed holds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RichTextEditor e;
        buildSample(e);
        user.onDialog(QStringLiteral("SaveDialog"), [&](QDialog& d) {
            auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr) << "no file type list";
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
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {dir.file(QStringLiteral("missing/doc.txt")),
         "Cannot save \"" + dir.file(QStringLiteral("missing/doc.txt")) + "\": No such file or directory."},
        {dir.path(), "Cannot save \"" + dir.path() + "\": Filename refers to a directory."},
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
