#pragma once
// Text as the table files hold it: UTF-8, with sizes counted in characters (code points).

#include <QByteArray>
#include <QString>

namespace db::textcodec {

// UTF-8 of text. A lone surrogate (a QString that is not valid UTF-16) is written in its own
// three-byte form, so that decode(encode(s)) == s for every QString.
QByteArray encode(const QString& text);
// As encode, into *out, whose storage is reused when it is large enough.
void encode(const QString& text, QByteArray* out);
// The text of UTF-8 bytes; three-byte surrogate forms come back as the lone surrogate, any other
// malformed byte as U+FFFD. *exact (when given) tells whether encode gives the same bytes back.
QString decode(const char* data, qsizetype size, bool* exact = nullptr);
// As decode, into *out, whose storage is reused when it is not shared and large enough.
void decode(const char* data, qsizetype size, QString* out, bool* exact = nullptr);
// The first maxChars characters of text; a surrogate pair counts as one and is never split.
QString cut(const QString& text, int maxChars);

} // namespace db::textcodec
