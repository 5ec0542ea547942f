#pragma once
// A field object: one column of a table's current row, read and written as text or number.

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {

class Table;

enum class FieldType { Text, SmallInt, Float, Currency, Date, Memo };

// One column as a table file declares it: name, type and size (characters for text, the memo size
// for memo, 0 otherwise).
struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;
    bool operator==(const FieldDef&) const = default;
};

// The declared SQL type of a field in a table file: "TEXT(30)", "SMALLINT", "FLOAT", "CURRENCY",
// "DATE", "MEMO(8)". parseDeclaredType gives false for any other text.
QString declaredType(const FieldDef& def);
bool parseDeclaredType(const QString& declared, FieldType* type, int* size);

// Owned by its table; created with Table::addField (persistent field objects, before open) or by
// open itself for the columns that have none. Every write needs the table in edit or insert state
// ("Dataset not in edit or insert mode") and a writable table ("Cannot modify a read-only dataset").
class Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const QString& fieldName() const { return m_def.name; }
    FieldType dataType() const { return m_def.type; }
    int size() const { return m_def.size; }
    const FieldDef& def() const { return m_def; }
    Table& dataSet() const { return m_table; }

    // Limits of a small-integer field; a write outside them fails with the range message.
    void setMinValue(int v) { m_min = v; }
    void setMaxValue(int v) { m_max = v; }
    int minValue() const { return m_min; }
    int maxValue() const { return m_max; }

    bool isNull() const;
    // Empty reads as "" and as 0. A small integer reads in decimal digits, a memo as its whole
    // text (line breaks CR LF), a date as yyyy-MM-dd, a float in the shortest exact form.
    QString asString() const;
    int asInteger() const;
    double asFloat() const;
    QDate asDate() const;
    // What an edit control shows: as asString, but a float or currency in the user's number format
    // (the locale's decimal separator, no group separators); setEditText reads that format back.
    QString editText() const;
    // What a display control shows: as editText, but currency in the user's currency format.
    QString displayText() const;

    // Text is cut to size characters (never splitting one); for a number field it is read as a
    // number (EConvertError when it is not one) and range-checked; the empty text clears the field.
    void setAsString(const QString& value);
    // As setAsString, but a float or currency is read in the user's number format, as editText
    // shows it (EConvertError for any other text, a group separator included).
    void setEditText(const QString& value);
    void setAsInteger(int value);
    void setAsFloat(double value);
    void setAsDate(const QDate& value);
    void clear();
    // Copies the value of another field; an empty source empties this one.
    void assign(const Field& source);

private:
    friend class Table;
    Field(Table& table, FieldDef def) : m_table(table), m_def(std::move(def)) {}
    void write(QVariant value); // through the table's checks and notifications

    Table& m_table;
    FieldDef m_def;
    int m_index = -1; // column in the table's record buffer, set on open
    int m_min = -32768;
    int m_max = 32767;
};

} // namespace db
