/*
 * Turns a QTextDocument into plain paragraph data for the writers and examines that data's text.
 * documentContent adds one paragraph and one mark per block, so both lists share their indices.
 * forEachPiece cuts a text at its special characters, and firstUnwritable scans the finished
 * content for the first character that has to be refused. No state is kept between calls.
 */
#include "platform/richtext/documentcontent.h"

#include <QTextBlock>
#include <QTextDocument>

namespace richtext {

DocumentContent documentContent(const QTextDocument& doc, double dpi) {
    DocumentContent content;
    const QFont font = doc.defaultFont();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const Paragraph& p = content.paragraphs.emplace_back(paragraphOf(block, font, dpi));
        // An empty paragraph is laid out in the block's own format; a line after a final line break
        // in the format of that break, the paragraph's last character.
        Run mark;
        if (p.runs.isEmpty()) {
            const QTextCharFormat fmt = block.charFormat();
            mark = Run{{}, fontNameOf(fmt, font), fontSizeOf(fmt, font), styleOf(fmt)};
        } else {
            mark = p.runs.last();
            mark.text.clear();
        }
        content.marks.append(mark);
    }
    content.defaultFontName = font.family();
    content.defaultFontSize = font.pointSizeF();
    // Pixels divided by dpi are inches, so dpi must not be zero: 48 pixels at 96 dpi are half an
    // inch, or TwipsPerInch / 2.
    content.tabStopTwips = doc.defaultTextOption().tabStopDistance() * TwipsPerInch / dpi;
    return content;
}

void forEachPiece(QStringView text, const std::function<void(Piece, QStringView)>& write) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        Piece piece;
        switch (text[i].unicode()) {
        case u'\t':
            piece = Piece::Tab;
            break;
        case LineBreak.unicode():
        case u'\v':
            piece = Piece::LineBreak;
            break;
        case u'\f':
            piece = Piece::PageBreak;
            break;
        default:
            continue;
        }
        // Skips empty stretches: "a\t\tb" gives Text "a", Tab, Tab, Text "b", with no call between
        // the two tabs.
        if (i > start)
            write(Piece::Text, text.sliced(start, i - start));
        write(piece, text.sliced(i, 1));
        start = i + 1;
    }
    // The loop writes text only when it meets a special character, so what follows the last one is
    // still pending here.
    if (start < text.size())
        write(Piece::Text, text.sliced(start));
}

std::optional<Unwritable> firstUnwritable(const DocumentContent& content) {
    for (qsizetype p = 0; p < content.paragraphs.size(); ++p) {
        const QString& text = content.paragraphs[p].text;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            bool bad = (c < 0x20 && c != u'\t' && c != u'\v' && c != u'\f') || c == 0xFFFE || c == 0xFFFF;
            if (QChar::isHighSurrogate(c)) {
                bad = i + 1 == text.size() || !QChar::isLowSurrogate(text[i + 1].unicode());
                // Steps over the low half of a valid pair, which the next turn would otherwise
                // report as a lone surrogate.
                if (!bad)
                    ++i;
            } else if (QChar::isLowSurrogate(c)) {
                bad = true;
            }
            if (bad)
                return Unwritable{int(p) + 1, c};
        }
    }
    return std::nullopt;
}

} // namespace richtext
