#pragma once
// The catalogue of the data layer's messages: every text the layer raises, once, with the one
// exception class it is raised as. Refusals name their table by its file name ("JOB.DB"); errors
// of a file name it by its path.

#include <QString>
#include <QVariantList>

namespace db::msg {

enum class Message {
    // Refusals (EDatabaseError). The first four are the table rules' texts, word for word.
    NotEditing,       // "Dataset not in edit or insert mode"
    ReadOnly,         // "Cannot modify a read-only dataset"
    Closed,           // "Cannot perform this operation on a closed dataset"
    OutOfRange,       // value, field, lowest, highest
    OpenDataset,      // table
    EmptyDataset,     // table
    DuplicateField,   // field, table
    FieldNotFound,    // field, table
    TooManyKeyValues, // table
    RecordNotFound,   // table
    BadDefinition,    // field count, path
    FieldWithoutName, // path
    // Errors of the files and the engine (EDBEngineError).
    NoTable,           // path
    NoDirectory,       // path, directory
    NotATableFile,     // path
    NotATableFileWhy,  // path, why
    MissingColumn,     // field, path
    TypeMismatch,      // field, path, declared type of the field object, of the file
    CannotOpen,        // path, engine message
    CannotRead,        // path, engine message
    CannotWrite,       // path, reason
    CannotWriteFolder, // path, folder, reason
    Damaged,           // path
    KeyViolation,      // table, key values joined by "; "
    TableExists,       // path
    CannotCreate,      // path, engine message
    // Texts that are not numbers or dates (sys::EConvertError).
    NotAnInteger, // text
    NotAFloat,    // text
    NotADate,     // text (the last: the catalogue checks its length against it)
};

// The message's text with args filled in: each %g takes the next argument as a number in the
// general format, each %s as text; %% is a percent sign.
QString text(Message message, const QVariantList& args = {});
// Throws the message's exception class with its filled text.
[[noreturn]] void raise(Message message, const QVariantList& args = {});

// The general number format: up to 15 significant digits, no trailing zeros, the exponent form
// (1e+20, 1e-05) only for exponents below -4 or from 15 on.
QString general(double value);

} // namespace db::msg
