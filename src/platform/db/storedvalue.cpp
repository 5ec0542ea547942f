/*
 * Converts field values between the record buffer, the SQLite file, and the texts that users read
 * and type, and orders stored values and keys in memory. Typed text goes through fromText or
 * fromEditText into a buffer value, which toStored turns into what is bound; fromStored leads
 * back, and turns the blank markers that toStored writes for empty keys into null again. The
 * comparison functions work on stored forms, not on buffer values, so a search value goes through
 * keyFromText first. The functions share no mutable state; the user's locale is looked up on each
 * call that needs it.
 */
#include "platform/db/storedvalue.h"

#include <cstring>

#include "platform/db/messages.h"
#include "platform/db/textcodec.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace db::storedvalue {

namespace {

constexpr const char* kDateFormat = "yyyy-MM-dd";

// The shortest digits that read back as the same double, with a decimal point whatever the user's
// locale: 0.1 gives "0.1".
QString formatFloat(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

[[noreturn]] void rangeError(const FieldDef& def, double value, int min, int max) {
    msg::raise(msg::Message::OutOfRange, {value, def.name, min, max});
}

[[noreturn]] void floatError(const QString& text) { msg::raise(msg::Message::NotAFloat, {text}); }

// The user's number format as edit controls show and read it: no group separators either way, so
// that a text reads back as the number it shows and "38.500" is never 38500 under a decimal comma.
QLocale userNumbers() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

bool isDecimal(FieldType type) { return type == FieldType::Float || type == FieldType::Currency; }

double parseFloat(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        v = QLocale().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        floatError(text);
    return v;
}

} // namespace

QVariant toStored(FieldType type, bool key, const QVariant& value) {
    if (value.isNull()) {
        if (!key)
            return {};
        switch (type) {
        case FieldType::Text:
        case FieldType::Date:
            return QString(QLatin1String(""));
        case FieldType::Memo:
            return QByteArray("");
        case FieldType::SmallInt:
            return kBlankSmallIntKey;
        case FieldType::Float:
        case FieldType::Currency:
            return -std::numeric_limits<double>::infinity();
        }
    }
    switch (type) {
    case FieldType::Text:
        return value.toString();
    case FieldType::Memo:
        return textcodec::encode(value.toString());
    case FieldType::SmallInt:
        return qint64(value.toInt());
    case FieldType::Float:
    case FieldType::Currency:
        return value.toDouble();
    case FieldType::Date:
        // An invalid date formats as an empty string, which fromStored reads back as null.
        return value.toDate().toString(QLatin1String(kDateFormat));
    }
    return {};
}

// Blank markers are recognised whether or not the column belongs to a key, so -32769 reads as null
// in any small-integer column.
QVariant fromStored(FieldType type, const QVariant& stored) {
    if (stored.isNull())
        return {};
    if (stored.metaType() == QMetaType::fromType<TextBytes>()) {
        const QByteArray b = stored.value<TextBytes>().utf8;
        // The decoded text goes through the same switch once more, so a date in TextBytes is
        // parsed like any other; the call nests one level.
        return fromStored(type, textcodec::decode(b.constData(), b.size()));
    }
    switch (type) {
    case FieldType::Text: {
        QString s = stored.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FieldType::Memo: {
        const QByteArray b = stored.toByteArray();
        return b.isEmpty() ? QVariant() : QVariant(textcodec::decode(b.constData(), b.size()));
    }
    case FieldType::SmallInt: {
        const qint64 v = stored.toLongLong();
        if (v == kBlankSmallIntKey)
            return {};
        return int(v);
    }
    case FieldType::Float:
    case FieldType::Currency: {
        const double v = stored.toDouble();
        // Positive infinity is no marker and passes through as a value.
        if (std::isinf(v) && v < 0)
            return {};
        return v;
    }
    case FieldType::Date: {
        // Stored text that is not a date in this format reads as null and raises no error.
        const QDate d = QDate::fromString(stored.toString(), QLatin1String(kDateFormat));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    }
    return {};
}

QVariant fromInteger(const FieldDef& def, int min, int max, double value) {
    // Written as a negated condition so that NaN, for which both comparisons are false, is refused
    // too. The test comes before the truncation below: with a maximum of 10, 10.5 is refused,
    // while 9.7 becomes 9.
    if (!(value >= min && value <= max))
        rangeError(def, value, min, max);
    return int(value);
}

QVariant fromText(const FieldDef& def, int min, int max, const QString& text) {
    if (text.isEmpty())
        return {};
    switch (def.type) {
    case FieldType::Text: {
        // A size of 0 or less means no limit.
        const QString cut = def.size > 0 ? textcodec::cut(text, def.size) : text;
        return cut.isEmpty() ? QVariant() : QVariant(cut);
    }
    case FieldType::Memo:
        return text;
    case FieldType::SmallInt: {
        bool ok = false;
        const qlonglong v = text.trimmed().toLongLong(&ok);
        if (!ok)
            msg::raise(msg::Message::NotAnInteger, {text});
        // A number beyond 2^53 may be rounded by the conversion to double, but it stays far
        // outside any int limits, so the range check still refuses it.
        return fromInteger(def, min, max, double(v));
    }
    case FieldType::Float:
    case FieldType::Currency:
        return parseFloat(text);
    case FieldType::Date: {
        const QString t = text.trimmed();
        // The stored format is tried first, so 2024-03-05 means the same day in every locale; the
        // user's short format is the fallback.
        QDate d = QDate::fromString(t, QLatin1String(kDateFormat));
        if (!d.isValid())
            d = QLocale().toDate(t, QLocale::ShortFormat);
        if (!d.isValid())
            msg::raise(msg::Message::NotADate, {text});
        return d;
    }
    }
    return {};
}

bool memoAsBlob(const QByteArray& utf8) {
    // A numeric literal, as the affinity reads one, has only digits, signs, a point, an exponent
    // and white space; any text of those characters with a digit in it is taken to be one.
    bool numeric = true, digit = false;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        // Unsigned, because a plain char may be negative and would then never equal 0xED. The byte
        // 0xED followed by 80..9F begins a valid character (U+D000 to U+D7FF) and does not force a
        // blob.
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // encode writes a lone surrogate as ED A0..BF xx, which is not UTF-8; a NUL ends the text
        // for many readers.
        if (c == 0 || (c == 0xED && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0xA0))
            return true;
        digit = digit || (c >= '0' && c <= '9');
        numeric = numeric && ((c >= '0' && c <= '9') || std::strchr(" \t\n\v\f\r+-.eE", c) != nullptr);
    }
    // "0123" and "1-2" give a blob; "-" has no digit, "abc1" has other characters, and an empty
    // memo has neither, so these stay text.
    return numeric && digit;
}

QVariant keyFromText(const FieldDef& def, int min, int max, const QString& text) {
    // Text, the usual key, directly: what fromText and toStored give for it, without the two
    // intermediate values.
    if (def.type == FieldType::Text) {
        const QString cut = def.size > 0 ? textcodec::cut(text, def.size) : text;
        return cut.isEmpty() ? QString(QLatin1String("")) : cut;
    }
    // Empty text becomes null in fromText and then the blank marker in toStored: "" for a small
    // integer searches for -32769.
    return toStored(def.type, true, fromText(def, min, max, text));
}

namespace {

// The order of the enumerators is the sort order between classes, since compare ranks them with <.
enum StorageClass { Null, Number, Text, Blob };

StorageClass storageClass(const QVariant& v) {
    if (v.isNull())
        return Null;
    switch (v.typeId()) {
    case QMetaType::QString:
        return Text;
    case QMetaType::QByteArray:
        return Blob;
    default:
        return v.metaType() == QMetaType::fromType<TextBytes>() ? Text : Number;
    }
}

QByteArray textBytes(const QVariant& v) {
    return v.typeId() == QMetaType::QString ? textcodec::encode(v.toString()) : v.value<TextBytes>().utf8;
}

template <class T> int order(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

// The character at i of s as encode writes it: a surrogate pair as its code point, a lone
// surrogate as itself.
char32_t codePointAt(const QString& s, qsizetype i) {
    const char16_t c = s[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, s[i + 1].unicode());
    return c;
}

// Two texts in the order of their UTF-8 bytes (encode's), without encoding them: UTF-8 orders as
// the code points do, and the first differing UTF-16 unit decides except where a surrogate pair
// begins one unit earlier.
int compareText(const QString& a, const QString& b) {
    // Unit order alone fails for U+FF5E against U+1F600 (D83D DE00): FF5E is the larger unit but
    // the smaller code point, so the result comes from whole code points.
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    if (i == n)
        return order(a.size(), b.size());
    // The texts differ in the second half of a pair, so both go back to its start. Otherwise D83D
    // DE00 against D83D FF5E would compare DE00 with FF5E and sort first, though its bytes start
    // with F0 against ED.
    if (i > 0 && a[i - 1].isHighSurrogate() && (a[i].isLowSurrogate() || b[i].isLowSurrogate()))
        --i;
    return order(codePointAt(a, i), codePointAt(b, i));
}

} // namespace

int compare(const QVariant& a, const QVariant& b) {
    const StorageClass ca = storageClass(a);
    const StorageClass cb = storageClass(b);
    if (ca != cb)
        return ca < cb ? -1 : 1;
    switch (ca) {
    case Null:
        return 0;
    case Number:
        // Two integers compare exactly; as doubles, neighbours above 2^53 could come out equal.
        // With a double on either side both are compared as doubles, so 3 equals 3.0.
        if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double)
            return order(a.toLongLong(), b.toLongLong());
        return order(a.toDouble(), b.toDouble());
    case Text:
        // The strings are read in place inside the variants, which the type check just above makes
        // valid. If either side is TextBytes, both are compared as bytes instead.
        if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
            return compareText(*static_cast<const QString*>(a.constData()),
                               *static_cast<const QString*>(b.constData()));
        return order(textBytes(a), textBytes(b));
    case Blob:
        return order(a.toByteArray(), b.toByteArray());
    }
    return 0;
}

// The first differing column decides. When one key is the beginning of the other, the shorter
// sorts first: (5) before (5, 1).
int compareKeys(const QVariantList& a, const QVariantList& b) {
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i)
        if (const int c = compare(a[i], b[i]))
            return c;
    return order(a.size(), b.size());
}

QString asString(FieldType type, const QVariant& value) {
    if (value.isNull())
        return QString(QLatin1String(""));
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
        return value.toString();
    case FieldType::SmallInt:
        return QString::number(value.toInt());
    case FieldType::Float:
    case FieldType::Currency:
        return formatFloat(value.toDouble());
    case FieldType::Date:
        return value.toDate().toString(QLatin1String(kDateFormat));
    }
    return {};
}

QString displayText(FieldType type, const QVariant& value) {
    if (type == FieldType::Currency && !value.isNull())
        return QLocale().toCurrencyString(value.toDouble());
    return editText(type, value);
}

QString editText(FieldType type, const QVariant& value) {
    if (!isDecimal(type) || value.isNull())
        return asString(type, value);
    // 1234.5 under a decimal comma gives "1234,5", which fromEditText reads back.
    return userNumbers().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
}

QVariant fromEditText(const FieldDef& def, int min, int max, const QString& text) {
    if (!isDecimal(def.type) || text.isEmpty())
        return fromText(def, min, max, text);
    bool ok = false;
    // Unlike parseFloat, this tries the user's format alone. Text of blanks only is not empty, so
    // it gets here, trims to nothing and is refused rather than read as null.
    const double v = userNumbers().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        floatError(text);
    return v;
}

} // namespace db::storedvalue
