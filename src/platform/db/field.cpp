/*
 * Converts between the values a table stores and the typed views of one column. A read fetches the
 * table's value at m_index and converts it by the field's declared type. A write converts first,
 * through the storedvalue helpers, and then hands the result to the table, so text that fails to
 * convert leaves the record as it was. The two functions at the top translate a field definition
 * to and from the SQL type written in the table file.
 */
#include "platform/db/field.h"

#include "platform/db/messages.h"
#include "platform/db/storedvalue.h"
#include "platform/db/table.h"

#include <QRegularExpression>
#include <cmath>

namespace db {

QString declaredType(const FieldDef& def) {
    switch (def.type) {
    case FieldType::Text:
        return QStringLiteral("TEXT(%1)").arg(def.size);
    case FieldType::SmallInt:
        return QStringLiteral("SMALLINT");
    case FieldType::Float:
        return QStringLiteral("FLOAT");
    case FieldType::Currency:
        return QStringLiteral("CURRENCY");
    case FieldType::Date:
        return QStringLiteral("DATE");
    case FieldType::Memo:
        return QStringLiteral("MEMO(%1)").arg(def.size);
    }
    return {};
}

bool parseDeclaredType(const QString& declared, FieldType* type, int* size) {
    // Nine digits at most, so toInt below cannot overflow: 999999999 still fits in an int.
    static const QRegularExpression sized(QStringLiteral("^(TEXT|MEMO)\\s*\\(\\s*(\\d{1,9})\\s*\\)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString t = declared.trimmed();
    const auto m = sized.match(t);
    if (m.hasMatch()) {
        *type =
            m.captured(1).compare(QLatin1String("TEXT"), Qt::CaseInsensitive) == 0 ? FieldType::Text : FieldType::Memo;
        *size = m.captured(2).toInt();
        return true;
    }
    static const struct {
        const char* name;
        FieldType type;
    } plain[] = {{"SMALLINT", FieldType::SmallInt},
                 {"FLOAT", FieldType::Float},
                 {"CURRENCY", FieldType::Currency},
                 {"DATE", FieldType::Date}};
    // These types carry no size in the file; "FLOAT(8)" matches neither list and is refused.
    for (const auto& p : plain) {
        if (t.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
            *type = p.type;
            *size = 0;
            return true;
        }
    }
    return false;
}

bool Field::isNull() const { return m_table.value(m_index).isNull(); }

QString Field::asString() const { return storedvalue::asString(m_def.type, m_table.value(m_index)); }

// Fractions round to the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
// Text must be a whole number once trimmed, so "2.5" in a text field raises NotAnInteger instead
// of being rounded.
int Field::asInteger() const {
    const QVariant& v = m_table.value(m_index);
    if (v.isNull())
        return 0;
    switch (m_def.type) {
    case FieldType::SmallInt:
        return v.toInt();
    case FieldType::Float:
    case FieldType::Currency:
        return int(std::lround(v.toDouble()));
    case FieldType::Text:
    case FieldType::Memo: {
        bool ok = false;
        const int i = v.toString().trimmed().toInt(&ok);
        if (!ok)
            msg::raise(msg::Message::NotAnInteger, {v.toString()});
        return i;
    }
    case FieldType::Date:
        return 0;
    }
    return 0;
}

double Field::asFloat() const {
    const QVariant& v = m_table.value(m_index);
    if (v.isNull())
        return 0;
    switch (m_def.type) {
    case FieldType::SmallInt:
    case FieldType::Float:
    case FieldType::Currency:
        return v.toDouble();
    case FieldType::Text:
    case FieldType::Memo:
        // The temporary definition keeps the field's name but has type Float, so the text is
        // parsed by the rules for a float and not by those of this text field.
        return storedvalue::fromText(FieldDef{m_def.name, FieldType::Float, 0}, 0, 0, v.toString()).toDouble();
    case FieldType::Date:
        return 0;
    }
    return 0;
}

QDate Field::asDate() const {
    const QVariant& v = m_table.value(m_index);
    if (v.isNull())
        return {};
    if (m_def.type == FieldType::Date)
        return v.toDate();
    if (m_def.type == FieldType::Text || m_def.type == FieldType::Memo)
        return storedvalue::fromText(FieldDef{m_def.name, FieldType::Date, 0}, 0, 0, v.toString()).toDate();
    return {};
}

QString Field::editText() const { return storedvalue::editText(m_def.type, m_table.value(m_index)); }

QString Field::displayText() const { return storedvalue::displayText(m_def.type, m_table.value(m_index)); }

void Field::setAsString(const QString& value) { write(storedvalue::fromText(m_def, m_min, m_max, value)); }

void Field::setEditText(const QString& value) { write(storedvalue::fromEditText(m_def, m_min, m_max, value)); }

// Limits are passed on for a small integer only. The other non-numeric types take the decimal
// digits as text and so follow the rules of setAsString.
void Field::setAsInteger(int value) {
    switch (m_def.type) {
    case FieldType::SmallInt:
        write(storedvalue::fromInteger(m_def, m_min, m_max, value));
        break;
    case FieldType::Float:
    case FieldType::Currency:
        // Stored as a double because SqliteConnection::bind chooses the SQL type by the variant's
        // type; an int would be bound as an integer.
        write(double(value));
        break;
    default:
        setAsString(QString::number(value));
        break;
    }
}

void Field::setAsFloat(double value) {
    switch (m_def.type) {
    case FieldType::SmallInt:
        // Rounded before the range check, so with a maximum of 10 the value 10.4 is checked as 10,
        // and 10.5 as 11.
        write(storedvalue::fromInteger(m_def, m_min, m_max, std::isfinite(value) ? std::round(value) : value));
        break;
    case FieldType::Float:
    case FieldType::Currency:
        // Infinities must not get into the record: SqliteConnection::readValue takes negative
        // infinity for an empty field.
        if (!std::isfinite(value))
            msg::raise(msg::Message::NotAFloat, {storedvalue::asString(FieldType::Float, value)});
        write(value);
        break;
    default:
        setAsString(storedvalue::asString(FieldType::Float, value));
        break;
    }
}

void Field::setAsDate(const QDate& value) {
    // An invalid date, such as a default QDate, empties the field and raises no error.
    if (!value.isValid()) {
        clear();
        return;
    }
    if (m_def.type == FieldType::Date)
        write(value);
    else
        setAsString(storedvalue::asString(FieldType::Date, value));
}

void Field::clear() { write(QVariant()); }

void Field::assign(const Field& source) {
    if (source.isNull()) {
        clear();
        return;
    }
    // Equal types can share the stored value as it is. Text and small integers are left out
    // because the target may have a smaller size or narrower limits: a TEXT(30) value must pass
    // through setAsString to be cut for a TEXT(10) field. Fields of different types also meet
    // through text.
    if (source.dataType() == m_def.type && m_def.type != FieldType::Text && m_def.type != FieldType::SmallInt) {
        write(source.m_table.value(source.m_index));
        return;
    }
    setAsString(source.asString());
}

// The one way from this class into the record; the setters, clear and assign all end here, so the
// table's checks cannot be bypassed.
void Field::write(QVariant value) { m_table.setValue(*this, std::move(value)); }

} // namespace db
