#include "platform/system/textcodec.h"

#include <QStringDecoder>

namespace sys {

// Texts from outside are single-byte: on this platform hosts and editors write UTF-8, while texts
// made on older systems use Latin-1 (or a close relative of it). Latin-1 text with non-ASCII
// characters is practically never valid UTF-8, so trying UTF-8 first and falling back to Latin-1
// reads both kinds correctly, and a damaged byte sequence still gives a text instead of an error.
QString decodeText(QByteArrayView bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes.data(), bytes.size());
}

} // namespace sys
