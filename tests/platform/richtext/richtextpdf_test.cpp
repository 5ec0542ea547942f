// Saving as PDF by the file name's ending: the print path to a file, on the page and inside the
// margins that the printer is set to, without page numbers.

#include "platform/richtext/richtexteditor.h"
#include "platform/ui/scripteduser.h"

#include "qtprinting.h"
#include "tempdir.h"
#include "tool.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace richtext {
namespace {

using testsupport::runTool;

class RichTextPdf : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
        editor.setWritingFont(QStringLiteral("Times New Roman"), 12, {});
    }
    void TearDown() override {
        EXPECT_EQ(user.unexpected(), QStringList());
        EXPECT_EQ(user.shown(), ui::Shown()); // no error
    }

    QString info() { return runTool(QStringLiteral("pdfinfo"), {pdf}); }
    // The printed lines, without the empty ones and the page ends.
    QStringList lines() {
        QStringList printed;
        const QString text =
            runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (const QString& line : text.split(u'\n')) {
            const QString trimmed = QString(line).remove(u'\f').trimmed();
            if (!trimmed.isEmpty())
                printed << trimmed;
        }
        return printed;
    }
    // Left and top edge of the first printed word, in points.
    QPointF firstWord() {
        static const QRegularExpression word(QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)")re"));
        const QRegularExpressionMatch m =
            word.match(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
        EXPECT_TRUE(m.hasMatch());
        return {m.captured(1).toDouble(), m.captured(2).toDouble()};
    }

    ui::ScriptedUser user;
    testsupport::TempDir dir;
    QString pdf = dir.file(QStringLiteral("doc.pdf"));
    RichTextEditor editor;
};

TEST_F(RichTextPdf, PrintedOnTheSetPageInsideTheSetMargins) {
    const struct {
        QPageSize::PageSizeId page;
        QPageLayout::Orientation orientation;
        QMarginsF margins; // points: left, top, right, bottom
        const char* size;  // as pdfinfo gives it
    } cases[] = {
        {QPageSize::A4, QPageLayout::Portrait, {72, 144, 36, 36}, "595 x 842 pts (A4)"},
        {QPageSize::Letter, QPageLayout::Landscape, {36, 72, 72, 72}, "792 x 612 pts (letter)"},
    };
    editor.insertText(QStringLiteral("First words\rsecond paragraph"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        editor.printer().setPageLayout(QPageLayout(QPageSize(c.page), c.orientation, c.margins, QPageLayout::Point));
        ASSERT_TRUE(editor.saveAs(pdf));
        EXPECT_TRUE(info().contains(QLatin1String(c.size))) << info().toStdString();
        EXPECT_TRUE(info().contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))));
        const QPointF first = firstWord();
        EXPECT_NEAR(first.x(), c.margins.left(), 1);
        EXPECT_NEAR(first.y(), c.margins.top(), 3); // the line's top, a little above the letters
        EXPECT_EQ(lines(), (QStringList{"First words", "second paragraph"})); // and no page number
    }
}

TEST_F(RichTextPdf, LongDocumentRunsOntoASecondPageWithoutPageNumbers) {
    QStringList expected;
    for (int i = 1; i <= 80; ++i)
        expected << QStringLiteral("Line %1").arg(i);
    editor.insertText(expected.join(u'\r'));
    editor.printer().setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {72, 72, 72, 72}, QPageLayout::Point));
    ASSERT_TRUE(editor.saveAs(pdf));
    EXPECT_TRUE(info().contains(QRegularExpression(QStringLiteral("Pages:\\s+2\n")))) << info().toStdString();
    EXPECT_EQ(lines(), expected);
}

} // namespace
} // namespace richtext
