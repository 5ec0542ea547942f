/*
 * Expands message templates with arguments and formats numbers.
 */
#include "platform/db/errors.h"

namespace db::msg {

QString fill(const char* text, const QVariantList& args) {
    QString out;
    qsizetype next = 0;
    const char* literal = text;
    const char* p = text;
    for (; *p; ++p) {
        // A '%' that ends the text is no placeholder and stays in the literal run.
        if (*p != '%' || !p[1])
            continue;
        out += QString::fromUtf8(literal, p - literal);
        ++p;
        if (*p == '%') {
            out += QLatin1Char('%');
        } else {
            // With the arguments used up, %s gives nothing and %g gives 0.
            const QVariant arg = next < args.size() ? args[next++] : QVariant();
            out += *p == 'g' ? general(arg.toDouble()) : arg.toString();
        }
        literal = p + 1;
    }
    out += QString::fromUtf8(literal, p - literal);
    return out;
}

QString general(double value) { return QString::asprintf("%.15g", value); }

} // namespace db::msg
