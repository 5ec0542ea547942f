/*
 * Makes fonts from a family name, a pixel height and style bits, registering the substitute
 * families first.
 */
#include "platform/ui/fonts.h"

#include <QStringList>

namespace ui {

void installFontSubstitutes() {
    // The initialiser of a static local runs on the first call only, even with several threads.
    static const bool done = [] {
        const QString sans = QStringLiteral("Liberation Sans");
        const QString serif = QStringLiteral("Liberation Serif");
        QFont::insertSubstitution(QStringLiteral("Arial"), sans);
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitution(QStringLiteral("System"), sans);
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
        return true;
    }();
    (void)done;
}

QFont makeFont(const QString& family, int pixelHeight, int style) {
    installFontSubstitutes();
    QFont font(family);
    // Qt does not accept a pixel size of zero or less, so the font keeps its default size then.
    if (pixelHeight > 0)
        font.setPixelSize(pixelHeight);
    // style is a set of bits: 3 gives bold and italic.
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}

} // namespace ui
