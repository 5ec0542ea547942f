// Saved documents as an office suite reads them: our .odt and .docx files converted by LibreOffice
// (soffice, headless) to flat ODF, whose paragraphs (text, alignment, indents, fonts) must be the
// editor's, for both compiled documents and for text that the old writer changed.

#include "documents/jobdescriptioncompiler.h"
#include "documents/requirementscompiler.h"
#include "platform/richtext/documentcontent.h"
#include "platform/richtext/richtexteditor.h"
#include "platform/ui/scripteduser.h"

#include "modelprinting.h"
#include "odfcontent.h"
#include "tempdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace richtext {
namespace {

const QString LB(LineBreak);

class OfficeReading : public ::testing::Test {
protected:
    void SetUp() override {
        m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (m_soffice.isEmpty())
            GTEST_SKIP() << "soffice is not installed (scripts/install-deps.sh installs libreoffice-writer-nogui)";
    }
    void TearDown() override {
        EXPECT_EQ(user.unexpected(), QStringList());
        EXPECT_EQ(user.shown(), ui::Shown()); // no error
    }

    // Saves the editor's document as .odt and .docx, has soffice convert both to flat ODF (with a
    // profile of this test's own, so that tests running at once do not share one) and expects each
    // to read as the editor's document: the model's paragraphs, a vertical tab read as the line
    // break it is written as, and an empty paragraph in the font that the editor shows it in.
    void expectReadAsSaved() {
        const DocumentContent content = documentContent(*editor.document(), editor.dpi());
        QList<Paragraph> expected = content.paragraphs;
        for (Paragraph& p : expected) {
            p.text.replace(u'\v', LineBreak);
            for (richtext::Run& run : p.runs)
                run.text.replace(u'\v', LineBreak);
        }
        QStringList files;
        for (const char* name : {"odt.odt", "docx.docx"}) {
            files << dir.file(QLatin1String(name));
            ASSERT_TRUE(editor.saveAs(files.last()));
        }
        const QString out = dir.file(QStringLiteral("out"));
        QProcess soffice;
        soffice.setProcessChannelMode(QProcess::MergedChannels);
        soffice.start(m_soffice, QStringList{QStringLiteral("-env:UserInstallation=") +
                                                 QUrl::fromLocalFile(dir.file(QStringLiteral("profile"))).toString(),
                                             QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                             QStringLiteral("fodt"), QStringLiteral("--outdir"), out} +
                                     files);
        if (!soffice.waitForFinished(240'000)) {
            soffice.kill();
            soffice.waitForFinished();
            FAIL() << "soffice did not finish in 4 minutes";
        }
        ASSERT_EQ(soffice.exitCode(), 0) << soffice.readAll().toStdString();
        for (const QString& file : files) {
            SCOPED_TRACE(QFileInfo(file).fileName().toStdString());
            QFile flat(out + u'/' + QFileInfo(file).completeBaseName() + QStringLiteral(".fodt"));
            ASSERT_TRUE(flat.open(QIODevice::ReadOnly)) << soffice.readAll().toStdString();
            const OdfDocument read = readOdf({flat.readAll()});
            ASSERT_EQ(read.paragraphs.size(), expected.size());
            // LibreOffice reads no font for the last paragraph of a Word document, not even of one
            // that it wrote itself; the file gives it as the paragraph mark's, which Word reads.
            const qsizetype withFont = file.endsWith(u"docx") ? expected.size() - 1 : expected.size();
            for (qsizetype i = 0; i < expected.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(read.paragraphs[i], expected[i]);
                if (expected[i].text.isEmpty() && i < withFont) {
                    EXPECT_EQ(read.marks[i], content.marks[i]);
                }
            }
            EXPECT_EQ(read.tabStopTwips, std::lround(content.tabStopTwips));
            QFile::remove(flat.fileName());
        }
    }

    ui::ScriptedUser user;
    testsupport::TempDir dir;
    RichTextEditor editor;

private:
    QString m_soffice;
};

// Multi-line key texts as the compiler stores them; the first line of the duties fills a line and
// more, so that the old writer's tab before its line break wrapped into a line of its own.
TEST_F(OfficeReading, JobDescription) {
    const QString full = QStringLiteral("Keeps the ledgers of the department and balances them every month against the "
                                        "bank statements and the cash book");
    documents::writeJobDescription(
        editor, {QStringLiteral("Senior Accounts Clerk"), QStringLiteral("Accounts"), QStringLiteral("North")},
        {QStringLiteral(" \r\nKeep the books\r\nand the ledgers\r\nJob Rating:75 Company Rating:40\r\n \r\n"),
         QStringLiteral(" \r\n"),
         QStringLiteral(" \r\n") + full + QStringLiteral("\r\nJob Rating:0 Company Rating:100\r\n \r\n")});
    ASSERT_EQ(editor.paragraphCount(), 12);
    expectReadAsSaved();
}

TEST_F(OfficeReading, PersonSpecification) {
    QList<documents::Requirement> mandatory, discretionary;
    const QStringList headings{QStringLiteral("Physical"),       QStringLiteral("Attainments"),
                               QStringLiteral("Intelligence"),   QStringLiteral("Special Aptitude"),
                               QStringLiteral("Interest Types"), QStringLiteral("Disposition"),
                               QStringLiteral("Circumstances")};
    for (int i = 0; i < 5; ++i)
        mandatory.append({headings[i], 2, QStringLiteral("must %1\r\nand\tmore  than that").arg(i)});
    for (int i = 0; i < 4; ++i)
        discretionary.append({headings[i + 3], 1, QStringLiteral("may %1").arg(i)});
    documents::writePersonSpecification(editor, {QStringLiteral("Clerk"), QStringLiteral("Accounts"), {}}, mandatory,
                                        discretionary);
    expectReadAsSaved();
}

// Text that the old writer changed or dropped: tabs, a vertical tab, blanks at the start and end of
// lines, a line that wraps, and a paragraph of 1 MiB in lines.
TEST_F(OfficeReading, TabsBreaksAndLongText) {
    QString mebibyte;
    while (mebibyte.size() < (1 << 20))
        mebibyte += QStringLiteral("a line of words in a paragraph of a mebibyte\n");
    QString wrapping;
    for (int i = 0; i < 60; ++i)
        wrapping += QStringLiteral("words that wrap ");
    editor.setWritingFont(QStringLiteral("Times New Roman"), 12, {});
    editor.setIndents(720, 720, 0);
    editor.appendParagraph(QStringLiteral("\tone\ttab\t\tand two\n  blanks before, after  \nend"));
    editor.setWritingFont(QStringLiteral("Arial"), 10, FontStyle::Italic);
    editor.appendParagraph(QStringLiteral("above\vbelow the vertical tab"));
    editor.appendParagraph(wrapping);
    editor.setWritingFont(QStringLiteral("Times New Roman"), 12, FontStyle::Bold);
    editor.appendParagraph(mebibyte);
    expectReadAsSaved();
}

} // namespace
} // namespace richtext
