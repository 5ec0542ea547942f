/*
 * Builds a job description in two stages: compileKeyText turns the ticked categories into plain
 * text, asking find for each section's entry, and writeJobDescription lays three such texts out
 * below the shared heading block. The editor carries style and indents from step to step, so each
 * is set before the text that takes it.
 */
#include "documents/jobdescriptioncompiler.h"

#include "platform/richtext/richtexteditor.h"

#include <QStringList>

namespace documents {

using richtext::Alignment;
using richtext::FontStyle;
using richtext::FontStyles;

namespace {

const QString kBlankLine = QStringLiteral(" ");
const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

QString ratingLine(const RatedEntry& entry) {
    return QStringLiteral("Job Rating:") + entry.importance + QStringLiteral(" Company Rating:") +
           entry.companyImportance;
}

// Unticked categories and those without an entry add no lines. One entry "Plan" rated 50 and 70
// gives a blank line, "Plan", "Job Rating:50 Company Rating:70" and a blank line, each ended by CR
// LF; no entry at all gives just the first blank line.
QString compileKeyText(const QList<KeyCategory>& categories, const EntryFinder& find) {
    // The working list of lines lives for this one compile; a line may hold line breaks itself.
    QStringList lines{kBlankLine};
    for (const KeyCategory& category : categories) {
        if (!category.ticked)
            continue;
        if (const std::optional<RatedEntry> entry = find(category.section))
            lines << entry->description << ratingLine(*entry) << kBlankLine;
    }
    QString text;
    for (const QString& line : lines)
        text += line + kLineEnd;
    return text;
}

void writeJobDescription(richtext::RichTextEditor& editor, const JobKey& job, const KeyTexts& texts) {
    constexpr FontStyles BoldUnderlined = FontStyle::Bold | FontStyle::Underline;
    writeHeadingBlock(editor, QStringLiteral("Job Description - ") + job.title, job);

    // The heading block leaves centring and 16-point underlined bold behind, so alignment, style
    // and size are set anew.
    editor.setAlignment(Alignment::Justified);
    editor.setLeftIndent(0);
    editor.setFirstIndent(0);
    editor.setFontStyle(FontStyle::Bold);
    editor.setFontSize(14);
    editor.insertText(QStringLiteral("Key Objectives\r"));
    editor.setFontSize(12);
    editor.setFontStyle({});
    editor.appendParagraph(texts.objectives);
    // Puts the cursor behind the appended text, so that the indents and the next heading land
    // there.
    editor.moveToEnd();
    editor.setFirstIndent(720);
    editor.setLeftIndent(720);
    editor.insertText(QStringLiteral("\r"));
    editor.setFirstIndent(0);
    editor.setLeftIndent(0);

    editor.setFontStyle(BoldUnderlined);
    editor.setFontSize(14);
    editor.insertText(QStringLiteral("Key Responsibilities\r"));
    editor.setFontSize(12);
    editor.setFontStyle({});
    editor.appendParagraph(texts.responsibilities);
    editor.moveToEnd();
    editor.setLeftIndent(720);
    editor.setFirstIndent(720);
    editor.insertText(QStringLiteral("\r"));
    editor.setIndents(0, 0, 0);

    editor.setFontStyle(BoldUnderlined);
    editor.setFontSize(14);
    editor.insertText(QStringLiteral("Key Duties\r"));
    editor.setFontSize(12);
    editor.setFontStyle({});
    // The indents go to the empty paragraph that holds the cursor; the appended one takes them over.
    editor.setLeftIndent(720);
    editor.setFirstIndent(720);
    editor.appendParagraph(texts.duties);

    // Comes last because it searches the whole text, the line ends of the three key texts
    // included.
    removeCarriageReturns(editor);
}

} // namespace documents
