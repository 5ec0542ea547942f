#pragma once
// A read-only view of a rich-text document: its paragraphs with text, alignment, indents and runs.
// Built for tests (of the editor and of the document compilers) and for comparing documents.

#include "platform/richtext/richtexttypes.h"

#include <QList>
#include <QString>

class QFont;
class QTextBlock;
class QTextCharFormat;
class QTextDocument;

namespace richtext {

// A stretch of a paragraph's text in one font.
struct Run {
    QString text;
    QString fontName;
    double size = 0; // points
    FontStyles style;
    bool operator==(const Run&) const = default;
};

// One paragraph. A line break inside it is the character U+2028 (QChar::LineSeparator) in text
// and in the runs' texts; tabs are '\t'. An empty paragraph has no runs.
struct Paragraph {
    QString text;
    Alignment alignment = Alignment::Left;
    int firstIndent = 0; // twips from the left margin, not added to leftIndent
    int leftIndent = 0;  // twips from the left margin
    int rightIndent = 0; // twips from the right margin
    QList<Run> runs;     // adjacent fragments of the same font name, size and style are one run
    bool operator==(const Paragraph&) const = default;
};

// Every paragraph of doc, in order. Indents come from the twips that the editor stores with each
// paragraph; a paragraph without them (e.g. one read from HTML) has them derived from its margins
// at dpi pixels per inch. Characters without their own font get the document's default font.
QList<Paragraph> documentModel(const QTextDocument& doc, double dpi);
// One paragraph of it: block, with defaultFont for characters without their own.
Paragraph paragraphOf(const QTextBlock& block, const QFont& defaultFont, double dpi);

// The font of a character format; what the format leaves open comes from fallback (the document's
// default font).
QString fontNameOf(const QTextCharFormat& fmt, const QFont& fallback);
double fontSizeOf(const QTextCharFormat& fmt, const QFont& fallback);
FontStyles styleOf(const QTextCharFormat& fmt);

// The line break inside a paragraph as the model shows it.
constexpr QChar LineBreak = QChar::LineSeparator;

} // namespace richtext
