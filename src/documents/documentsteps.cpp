/*
 * Holds the shared opening and closing steps of the compilers; they work through the editor's
 * current font, alignment and cursor, so settings precede the text they shape.
 */
#include "documents/documentsteps.h"

#include "platform/richtext/richtexteditor.h"

namespace documents {

using richtext::Alignment;
using richtext::FontStyle;

void writeHeadingBlock(richtext::RichTextEditor& editor, const QString& firstLine, const JobKey& job) {
    editor.clear();
    editor.setWritingFont(kDocumentFont, 16, FontStyle::Bold);
    editor.setAlignment(Alignment::Center);
    editor.insertText(firstLine + u'\r');
    editor.setFontStyle(FontStyle::Bold | FontStyle::Underline);
    editor.insertText(job.department + u' ' + job.section + QStringLiteral("\r\r"));
}

void removeCarriageReturns(richtext::RichTextEditor& editor) {
    editor.moveToStart();
    // Each pass deletes the CR just found, so the search runs out.
    while (editor.find(QStringLiteral("\r")))
        editor.replaceFound(QString());
    editor.moveToStart();
}

} // namespace documents
