#pragma once
// The document as the file writers (ODF text, Office Open XML) see it, from one walk of the
// QTextDocument: the model's paragraphs with the font of each paragraph's end, the default font
// and the tab spacing; and how a run's text is cut into what those formats write as text and as
// elements (tabs, line breaks, page breaks).

#include "platform/richtext/documentmodel.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QTextDocument;

namespace richtext {

struct DocumentContent {
    QList<Paragraph> paragraphs;
    // For each paragraph, the font of its end (text empty): an empty paragraph is laid out in it, and
    // so is the empty line after a final line break. The block's own character format for an empty
    // paragraph, else the font of its last character.
    QList<Run> marks;
    QString defaultFontName;
    double defaultFontSize = 0; // points
    double tabStopTwips = 0;    // distance between the default tab stops, as the editor lays them out
};

// doc's content; indents as documentModel gives them, the tab spacing converted from the
// document's pixels at dpi.
DocumentContent documentContent(const QTextDocument& doc, double dpi);

// What a character of a run's text is written as. A vertical tab is written as a line break and a
// form feed as a page break, so that neither is lost: XML cannot hold them.
enum class Piece { Text, Tab, LineBreak, PageBreak };

// Calls write for each stretch of text and each tab, line break and page break of text, in order.
void forEachPiece(QStringView text, const std::function<void(Piece, QStringView)>& write);

// A character that no XML document can hold (a control character other than the tab, vertical tab
// and form feed; U+FFFE, U+FFFF; half a surrogate pair), with its paragraph counted from 1.
struct Unwritable {
    int paragraph = 0;
    char16_t character = 0;
};
std::optional<Unwritable> firstUnwritable(const DocumentContent& content);

} // namespace richtext
