/*
 * Keeps the texts of the data layer's errors in one constant table and turns them into exceptions.
 * A Message value is used directly as an index into that table, and a compile-time check holds the
 * two in step. Both text and raise look up the entry and fill its format with the arguments; raise
 * then picks the exception class from the entry's kind.
 */
#include "platform/db/messages.h"

#include "platform/db/errors.h"

#include <iterator>

namespace db::msg {

namespace {

// Decides the class thrown by raise: EDatabaseError, EDBEngineError or sys::EConvertError, in this
// order.
enum class Kind { Refusal, Engine, Convert };

// The message is stored beside its format only so that inEnumOrder can compare it with the entry's
// position.
struct Entry {
    Message message;
    Kind kind;
    const char* format;
};

// Placeholders take the arguments by position, so reordering the words of a format also means
// reordering the arguments at its callers.
constexpr Entry kCatalogue[] = {
    {Message::NotEditing, Kind::Refusal, "Dataset not in edit or insert mode"},
    {Message::ReadOnly, Kind::Refusal, "Cannot modify a read-only dataset"},
    {Message::Closed, Kind::Refusal, "Cannot perform this operation on a closed dataset"},
    {Message::OutOfRange, Kind::Refusal, "%g is not a valid value for field '%s'. The allowed range is %g to %g"},
    {Message::OpenDataset, Kind::Refusal, "Cannot perform this operation on an open dataset: %s"},
    {Message::EmptyDataset, Kind::Refusal, "Cannot perform this operation on an empty dataset: %s"},
    {Message::DuplicateField, Kind::Refusal, "Duplicate field name '%s' in %s"},
    {Message::FieldNotFound, Kind::Refusal, "Field '%s' not found in table %s"},
    {Message::TooManyKeyValues, Kind::Refusal, "Too many key values for %s"},
    {Message::RecordNotFound, Kind::Refusal, "Record not found in %s"},
    {Message::BadDefinition, Kind::Refusal, "A table needs fields and a key of 1 to %s fields: %s"},
    {Message::FieldWithoutName, Kind::Refusal, "A field has no name: %s"},
    {Message::NoTable, Kind::Engine, "Table does not exist: %s"},
    {Message::NoDirectory, Kind::Engine, "Table does not exist: %s (no directory %s)"},
    {Message::NotATableFile, Kind::Engine, "Not a table file: %s"},
    {Message::NotATableFileWhy, Kind::Engine, "Not a table file: %s (%s)"},
    {Message::MissingColumn, Kind::Engine, "Field '%s' not found in %s"},
    {Message::TypeMismatch, Kind::Engine, "Type mismatch for field '%s' in %s: expecting %s, actual %s"},
    {Message::CannotOpen, Kind::Engine, "Cannot open table: %s (%s)"},
    {Message::CannotRead, Kind::Engine, "Cannot read table: %s (%s)"},
    {Message::CannotWrite, Kind::Engine, "Cannot write table: %s (%s)"},
    {Message::CannotWriteFolder, Kind::Engine,
     "Cannot write table: %s (no journal can be created in the folder %s: %s)"},
    {Message::Damaged, Kind::Engine, "Table file is damaged: %s (its key index is out of order)"},
    {Message::KeyViolation, Kind::Engine, "Key violation: %s already holds %s"},
    {Message::TableExists, Kind::Engine, "Table already exists: %s"},
    {Message::CannotCreate, Kind::Engine, "Cannot create table: %s (%s)"},
    {Message::NotAnInteger, Kind::Convert, "'%s' is not a valid integer value"},
    {Message::NotAFloat, Kind::Convert, "'%s' is not a valid floating point value"},
    {Message::NotADate, Kind::Convert, "'%s' is not a valid date"},
};

// The catalogue holds every message once, in the enum's order, so that a message is its index.
constexpr bool inEnumOrder() {
    // Finds an entry that is swapped, repeated or left out in the middle: from there on the
    // position and the enum value differ.
    for (std::size_t i = 0; i < std::size(kCatalogue); ++i)
        if (int(kCatalogue[i].message) != int(i))
            return false;
    // An entry left out at the end would pass the loop, so the length is compared with the last
    // enum value too. A message added after NotADate needs this line changed.
    return std::size(kCatalogue) == std::size_t(Message::NotADate) + 1;
}
static_assert(inEnumOrder(), "the catalogue lists every message once, in the enum's order");

// Has no bounds check of its own; it relies on the assertion above and on a message that is a real
// enum value.
const Entry& entry(Message message) { return kCatalogue[int(message)]; }

// Copies the literal runs between placeholders and puts the arguments in their place. With "Field
// '%s' not found in %s" and the arguments NAME and a path, it appends "Field '", NAME, "' not
// found in " and the path.
QString fill(const char* format, const QVariantList& args) {
    QString out;
    qsizetype next = 0;
    const char* literal = format;
    const char* p = format;
    for (; *p; ++p) {
        if (*p != '%' || !p[1])
            continue;
        out += QString::fromUtf8(literal, p - literal);
        ++p;
        if (*p == '%') {
            out += QLatin1Char('%');
        } else {
            // Too few arguments cause no failure: the rest read as empty text or as 0. Surplus
            // arguments are ignored.
            const QVariant arg = next < args.size() ? args[next++] : QVariant();
            // Any letter other than g is treated as text.
            out += *p == 'g' ? general(arg.toDouble()) : arg.toString();
        }
        literal = p + 1;
    }
    // Adds what follows the last placeholder, or the whole format when it has none.
    out += QString::fromUtf8(literal, p - literal);
    return out;
}

} // namespace

QString text(Message message, const QVariantList& args) { return fill(entry(message).format, args); }

void raise(Message message, const QVariantList& args) {
    const Entry& e = entry(message);
    const QString filled = fill(e.format, args);
    switch (e.kind) {
    case Kind::Refusal:
        throw EDatabaseError(filled);
    case Kind::Engine:
        throw EDBEngineError(filled);
    case Kind::Convert:
        throw sys::EConvertError(filled);
    }
    // Reached by no Kind listed above; it keeps the function from returning, as [[noreturn]]
    // demands.
    throw EDatabaseError(filled);
}

// Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 prints as 0.3.
QString general(double value) { return QString::asprintf("%.15g", value); }

} // namespace db::msg
