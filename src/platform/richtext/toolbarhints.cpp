/*
 * Builds the standard hint list once, on first use, and finds a hint in such a list by scanning it
 * for the first entry with the wanted key.
 */
#include "platform/richtext/toolbarhints.h"

namespace richtext {

const QStringList& defaultToolBarHints() {
    static const QStringList hints{
        QStringLiteral("WPI_Bold=Bold"),       QStringLiteral("WPI_Italic=Italic"),
        QStringLiteral("WPI_Underline=Under"), QStringLiteral("WPI_Left=Left"),
        QStringLiteral("WPI_Right=Right"),     QStringLiteral("WPI_Justified=Justified"),
        QStringLiteral("WPI_Center=Center"),   QStringLiteral("WPI_Save=Save"),
        QStringLiteral("WPI_Print=Print"),     QStringLiteral("WPI_PrintSetup=PrintSetup"),
        QStringLiteral("WPI_Copy=Copy"),       QStringLiteral("WPI_Cut=Cut"),
        QStringLiteral("WPI_Paste=Paste"),     QStringLiteral("WPI_SelectAll=SelAll"),
        QStringLiteral("WPI_Find=Find"),       QStringLiteral("WPI_Replace=Replace"),
    };
    return hints;
}

QString hintOf(const QStringList& list, const QString& key) {
    for (const QString& entry : list) {
        const qsizetype eq = entry.indexOf(u'=');
        // The test eq > 0 passes over entries without '=' and those with an empty key. Only the
        // first '=' splits: "WPI_Find=a=b" gives "a=b", untrimmed.
        if (eq > 0 && entry.left(eq).trimmed() == key)
            return entry.mid(eq + 1);
    }
    return QString();
}

} // namespace richtext
