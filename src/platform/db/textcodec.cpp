#include "platform/db/textcodec.h"

#include <cstring>

namespace db::textcodec {

// Both directions write through a pointer into a buffer of the largest possible size and then
// truncate it: no per-character append. A UTF-16 unit takes at most 3 bytes; a byte gives at most
// one UTF-16 unit (a 4-byte form gives two).
QByteArray encode(const QString& text) {
    QByteArray out;
    encode(text, &out);
    return out;
}

void encode(const QString& text, QByteArray* buffer) {
    const qsizetype n = text.size();
    QByteArray& out = *buffer;
    out.resize(n * 3);
    char* d = out.data();
    const auto* s = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < n; ++i) {
        char32_t cp = s[i];
        if (cp < 0x80) {
            *d++ = char(cp);
            continue;
        }
        if (QChar::isHighSurrogate(cp) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            cp = QChar::surrogateToUcs4(char16_t(cp), s[i + 1]);
            ++i;
        }
        if (cp < 0x800) {
            *d++ = char(0xC0 | (cp >> 6));
            *d++ = char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *d++ = char(0xE0 | (cp >> 12));
            *d++ = char(0x80 | ((cp >> 6) & 0x3F));
            *d++ = char(0x80 | (cp & 0x3F));
        } else {
            *d++ = char(0xF0 | (cp >> 18));
            *d++ = char(0x80 | ((cp >> 12) & 0x3F));
            *d++ = char(0x80 | ((cp >> 6) & 0x3F));
            *d++ = char(0x80 | (cp & 0x3F));
        }
    }
    out.truncate(d - out.constData());
}

namespace {

// Eight bytes at a time: no byte of ASCII has its top bit set.
bool isAscii(const char* data, qsizetype size) {
    quint64 any = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, 8);
        any |= word;
    }
    for (; i < size; ++i)
        any |= static_cast<unsigned char>(data[i]);
    return (any & 0x8080808080808080ULL) == 0;
}

} // namespace

QString decode(const char* data, qsizetype size, bool* exact) {
    QString out;
    decode(data, size, &out, exact);
    return out;
}

void decode(const char* data, qsizetype size, QString* text, bool* exact) {
    if (exact)
        *exact = true;
    // ASCII, the usual case, is Latin-1 as well, which Qt widens in bulk.
    if (isAscii(data, size)) {
        *text = QLatin1StringView(data, size);
        return;
    }
    QString& out = *text;
    if (out.isDetached())
        out.resize(size);
    else
        out = QString(size, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* d = begin;
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
    auto continuation = [&](qsizetype at) { return at < size && (p[at] & 0xC0) == 0x80; };
    while (i < size) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            *d++ = b;
            ++i;
            continue;
        }
        char32_t cp = 0;
        int len = 0;
        char32_t min = 0;
        if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F, len = 2, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F, len = 3, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07, len = 4, min = 0x10000;
        }
        bool ok = len > 0;
        for (int k = 1; ok && k < len; ++k) {
            if (!continuation(i + k))
                ok = false;
            else
                cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (!ok || cp < min || cp > 0x10FFFF) {
            *d++ = QChar::ReplacementCharacter;
            ++i;
            if (exact)
                *exact = false;
            continue;
        }
        // Two three-byte surrogate forms that make a pair come back as one character, which
        // encode writes in four bytes.
        if (exact && QChar::isLowSurrogate(cp) && d > begin && QChar::isHighSurrogate(d[-1]))
            *exact = false;
        if (cp >= 0x10000) {
            *d++ = QChar::highSurrogate(cp);
            *d++ = QChar::lowSurrogate(cp);
        } else {
            *d++ = char16_t(cp);
        }
        i += len;
    }
    out.truncate(d - begin);
}

QString cut(const QString& text, int maxChars) {
    // A text never has more characters than UTF-16 units, so one this short needs no counting.
    if (text.size() <= maxChars)
        return text;
    qsizetype pos = 0;
    for (int chars = 0; chars < maxChars && pos < text.size(); ++chars) {
        if (text.at(pos).isHighSurrogate() && pos + 1 < text.size() && text.at(pos + 1).isLowSurrogate())
            pos += 2;
        else
            pos += 1;
    }
    return text.left(pos);
}

} // namespace db::textcodec
