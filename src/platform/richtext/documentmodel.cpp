/*
 * Reads a Qt text document into plain values that can be compared with ==. documentModel walks the
 * blocks in order and hands each to paragraphOf, which takes alignment and indents from the block
 * format and builds the runs from the block's fragments. The three font helpers resolve each
 * fragment's format, so that a run holds a concrete font name and size. The document is only read,
 * and nothing is kept between calls.
 */
#include "platform/richtext/documentmodel.h"

#include "platform/richtext/richtexteditor.h"

#include <QTextBlock>
#include <QTextDocument>

namespace richtext {

QString fontNameOf(const QTextCharFormat& fmt, const QFont& fallback) {
    if (fmt.hasProperty(QTextFormat::FontFamilies)) {
        // The families list wins over the single family name, and only its first entry counts; an
        // empty list falls through to the checks below.
        const QStringList families = fmt.property(QTextFormat::FontFamilies).toStringList();
        if (!families.isEmpty())
            return families.first();
    }
    if (fmt.hasProperty(QTextFormat::FontFamily))
        return fmt.stringProperty(QTextFormat::FontFamily);
    return fallback.family();
}

FontStyles styleOf(const QTextCharFormat& fmt) {
    FontStyles style;
    // Any weight above Normal counts, so Medium and DemiBold text also reads as Bold.
    if (fmt.fontWeight() > QFont::Normal)
        style |= FontStyle::Bold;
    if (fmt.fontItalic())
        style |= FontStyle::Italic;
    if (fmt.fontUnderline())
        style |= FontStyle::Underline;
    if (fmt.fontStrikeOut())
        style |= FontStyle::StrikeOut;
    return style;
}

double fontSizeOf(const QTextCharFormat& fmt, const QFont& fallback) {
    return fmt.hasProperty(QTextFormat::FontPointSize) ? fmt.fontPointSize() : fallback.pointSizeF();
}

Paragraph paragraphOf(const QTextBlock& block, const QFont& defaultFont, double dpi) {
    const QTextBlockFormat fmt = block.blockFormat();
    Paragraph p;
    p.text = block.text();
    p.alignment = alignmentOf(fmt.alignment());
    p.firstIndent = RichTextEditor::firstIndentOf(fmt, dpi);
    p.leftIndent = RichTextEditor::leftIndentOf(fmt, dpi);
    p.rightIndent = RichTextEditor::rightIndentOf(fmt, dpi);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid() || fragment.length() == 0)
            continue;
        const QTextCharFormat cf = fragment.charFormat();
        Run run{fragment.text(), fontNameOf(cf, defaultFont), fontSizeOf(cf, defaultFont), styleOf(cf)};
        // Fragments that differ only in something a Run does not hold, such as colour, are joined
        // here.
        if (!p.runs.isEmpty() && p.runs.last().fontName == run.fontName && p.runs.last().size == run.size &&
            p.runs.last().style == run.style)
            p.runs.last().text += run.text;
        else
            p.runs.append(run);
    }
    return p;
}

QList<Paragraph> documentModel(const QTextDocument& doc, double dpi) {
    const QFont defaultFont = doc.defaultFont();
    QList<Paragraph> paragraphs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        paragraphs.append(paragraphOf(block, defaultFont, dpi));
    return paragraphs;
}

} // namespace richtext
