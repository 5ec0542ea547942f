#pragma once
// The tool bar's hint list: entries "key=hint", one per icon, the same list on every tool bar.

#include <QString>
#include <QStringList>

namespace richtext {

// The standard list ("WPI_Bold=Bold", ...).
const QStringList& defaultToolBarHints();
// The hint that list gives key ("WPI_Bold" gives "Bold"); the empty text when the list has none.
QString hintOf(const QStringList& list, const QString& key);

} // namespace richtext
