#pragma once
// Small drawn images for the rich-text tool bar, one per icon key of the hint list ("WPI_Bold", ...).

#include <QIcon>
#include <QString>

namespace richtext {

// The image for key; an empty icon for a key without one.
QIcon toolIcon(const QString& key);

} // namespace richtext
