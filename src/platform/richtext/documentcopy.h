#pragma once
// Copies of a document's text for the clipboard, printing and the writers.

#include <QTextCursor>

#include <memory>

class QTextDocument;

namespace richtext {

// A new document holding what selection selects, with the source's default font, every paragraph
// with its own block format (also the first and last, which the selection may cover only in part),
// and every character with its format. A cursor without a selection gives an empty document.
std::unique_ptr<QTextDocument> copyOfSelection(const QTextCursor& selection);

// Writes every character's font name and size into its own format, filling in the document's
// default font where it has none, with the name also under the property that Qt's ODF writer
// reads: so a copy names the fonts that the text shows.
void completeFonts(QTextDocument& doc);

} // namespace richtext
