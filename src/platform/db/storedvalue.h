#pragma once
// Values of a row in their two forms. The record buffer holds a field's value as QVariant: null
// for empty, else QString (text, memo), int (small integer), double (float, currency) or QDate.
// The stored form is what goes to and comes from SQLite: QString (text, date as yyyy-MM-dd),
// QByteArray (memo: its UTF-8, bound as text or, where memoAsBlob says so, as a blob; in a key
// always as a blob, so that the key's storage class, and so its order, never depends on the text), qint64
// (small integer) and double (float, currency); a null QVariant is SQL NULL. A memo is read back
// the same from either.
//
// Key columns never hold NULL, since a row-value comparison with NULL skips rows. An empty key value
// is stored in a form that sorts before every other value of its column and equals itself:
//   text, date, memo: the empty text ''
//   small integer:    -32769, one below the 16-bit range (a number, so it sorts before all numbers)
//   float, currency:  -infinity
//
// A text or date column whose bytes another program wrote as malformed UTF-8 is read as TextBytes,
// those exact bytes, so that a key read from the file is bound again as the same key (a decoded
// key with U+FFFD in it would name another row, and a step from it could come back to the row).

#include "platform/db/field.h"

#include <QByteArray>
#include <QVariant>

namespace db::storedvalue {

struct TextBytes {
    QByteArray utf8;
    bool operator==(const TextBytes&) const = default;
};

inline constexpr qint64 kBlankSmallIntKey = -32769;

// Whether a memo's UTF-8 goes to the file as a blob rather than as text: where the column's numeric
// affinity (its declared type MEMO(n)) could turn the text into a number ("0123" into 123, "1.50"
// into 1.5), which a blob is safe from, and where the bytes are not valid UTF-8 (a lone surrogate)
// or hold a NUL, which programs that read the file as text would refuse or cut. Everything else is
// text, as the sqlite3 tool and other programs expect to read and compare it.
bool memoAsBlob(const QByteArray& utf8);

QVariant toStored(FieldType type, bool key, const QVariant& value);
QVariant fromStored(FieldType type, const QVariant& stored);

// The buffer value of a text written to a field of def with the limits min..max: cut to size,
// read as a number (sys::EConvertError) and range-checked (EDatabaseError); "" gives null.
QVariant fromText(const FieldDef& def, int min, int max, const QString& text);
// A search value for a key field: converted as a write would convert it, in stored form.
QVariant keyFromText(const FieldDef& def, int min, int max, const QString& text);
// A number written to a small-integer field, range-checked.
QVariant fromInteger(const FieldDef& def, int min, int max, double value);

// SQLite's order of two stored values (negative, 0, positive): NULL first, then numbers by value,
// text by its UTF-8 bytes, blobs by their bytes. compareKeys orders two keys column by column.
int compare(const QVariant& a, const QVariant& b);
int compareKeys(const QVariantList& a, const QVariantList& b);

QString asString(FieldType type, const QVariant& value);
QString displayText(FieldType type, const QVariant& value);
// The text an edit control shows and takes back: as asString and fromText, except that a float or
// currency is written and read in the user's number format (QLocale(): its decimal separator and
// signs, never a group separator; text with one is refused with sys::EConvertError).
QString editText(FieldType type, const QVariant& value);
QVariant fromEditText(const FieldDef& def, int min, int max, const QString& text);

} // namespace db::storedvalue
