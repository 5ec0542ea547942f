#pragma once
// Decoding of the single-byte texts that reach us from outside: profile files and the host's
// long strings.

#include <QByteArrayView>
#include <QString>

namespace sys {

// The bytes as UTF-8 when they are valid UTF-8 as a whole, otherwise as Latin-1 (every byte one
// character). Never fails: any byte sequence gives a text. A leading UTF-8 byte-order mark is
// dropped.
QString decodeText(QByteArrayView bytes);

} // namespace sys
