#pragma once
// Steps that both document compilers take: the heading block that opens each document and the
// removal of the CRs at its end.

#include <QString>

namespace richtext {
class RichTextEditor;
}

namespace documents {

// The job a document is about, as its record's three key fields read as text.
struct JobKey {
    QString title;
    QString department;
    QString section;
};

// The font of every character of both documents.
inline const QString kDocumentFont = QStringLiteral("Times New Roman");

// Clears editor, then writes two centred paragraphs in the document font, 16 points: firstLine in
// bold, then the department, one blank and the section in bold and underlined, and opens an empty
// third paragraph, which holds the cursor. The writing font is left at 16 points, bold and
// underlined.
void writeHeadingBlock(richtext::RichTextEditor& editor, const QString& firstLine, const JobKey& job);

// From the start of the document, finds each CR and deletes it until none is left, then puts the
// cursor at the start.
void removeCarriageReturns(richtext::RichTextEditor& editor);

} // namespace documents
