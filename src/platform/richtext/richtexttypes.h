#pragma once
// Paragraph alignment and character styles of the rich-text editor.

#include <QFlags>
#include <Qt>

namespace richtext {

enum class Alignment { Left, Right, Center, Justified };

enum class FontStyle { Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

// Qt's alignment for a, and back (anything not right, centred or justified reads as left).
inline Qt::Alignment qtAlignment(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Justified:
        return Qt::AlignJustify;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

inline Alignment alignmentOf(Qt::Alignment qt) {
    if (qt & Qt::AlignJustify)
        return Alignment::Justified;
    if (qt & Qt::AlignHCenter)
        return Alignment::Center;
    if (qt & Qt::AlignRight)
        return Alignment::Right;
    return Alignment::Left;
}

// One twip is 1/1440 inch; paragraph indents are kept in twips.
constexpr int TwipsPerInch = 1440;

} // namespace richtext
