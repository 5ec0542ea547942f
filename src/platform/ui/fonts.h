#pragma once
// Fonts by the names that layouts give. The family name stays as given on the QFont (so a control
// reports "MS Sans Serif"); Qt resolves it through substitutes to an installed font of similar
// metrics: Liberation Sans for "Arial", "MS Sans Serif" and "System", Liberation Serif for
// "Times New Roman".

#include <QFont>
#include <QString>

namespace ui {

enum FontStyle : int { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// A font of the family as named, with a character height in pixels and a combination of FontStyle.
QFont makeFont(const QString& family, int pixelHeight, int style = Plain);

// Registers the substitutes once per process; makeFont and Application call it.
void installFontSubstitutes();

} // namespace ui
