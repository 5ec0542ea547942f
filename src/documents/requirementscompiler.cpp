#include "documents/requirementscompiler.h"

#include "platform/richtext/richtexteditor.h"

namespace documents {

using richtext::Alignment;
using richtext::FontStyle;

namespace {

// Heading and text of one attribute whose box has lines. The heading fills the empty paragraph
// that holds the cursor, the text becomes the next paragraph with a blank at its end, and the CR
// opens the empty paragraph that whatever follows fills.
void writeAttribute(richtext::RichTextEditor& editor, const Requirement& requirement) {
    if (requirement.lineCount == 0)
        return;
    editor.moveToEnd();
    editor.setFontSize(14);
    editor.setFontStyle(FontStyle::Bold);
    editor.insertText(requirement.heading);
    editor.moveToEnd();
    editor.setFontSize(12);
    editor.setFontStyle({});
    editor.appendParagraph(requirement.text);
    editor.moveToEnd();
    editor.insertText(QStringLiteral(" \r"));
}

// The indents of the attributes' paragraphs, set on the empty paragraph at the end; the CR splits
// and appends pass them on.
void indentAttributes(richtext::RichTextEditor& editor) {
    editor.moveToEnd();
    editor.setIndents(360, 360, 1440);
}

} // namespace

void writePersonSpecification(richtext::RichTextEditor& editor, const JobKey& job, const QList<Requirement>& mandatory,
                              const QList<Requirement>& discretionary) {
    writeHeadingBlock(editor, QStringLiteral("Person Specification for ") + job.title, job);

    editor.setAlignment(Alignment::Justified);
    editor.setFontSize(14);
    editor.insertText(QStringLiteral("Mandatory Requirements\r"));
    indentAttributes(editor);
    for (const Requirement& requirement : mandatory)
        writeAttribute(editor, requirement);
    editor.moveToEnd();
    editor.setIndents(0, 0, 0);
    editor.moveToEnd();
    editor.insertText(QStringLiteral(" \r"));

    editor.setFontStyle(FontStyle::Bold | FontStyle::Underline);
    editor.setFontSize(14);
    editor.insertText(QStringLiteral("Discretionary Requirements\r"));
    indentAttributes(editor);
    for (const Requirement& requirement : discretionary)
        writeAttribute(editor, requirement);

    removeCarriageReturns(editor);
}

} // namespace documents
