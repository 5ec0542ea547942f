#pragma once
// Exceptions of the data layer.

#include "platform/system/exception.h"

#include <QVariantList>

namespace db {

// A refusal of the data layer itself: closed dataset, read-only dataset, not in edit mode,
// a value out of a field's range, an unknown field.
class EDatabaseError : public sys::Exception {
public:
    using sys::Exception::Exception;
    const char* className() const noexcept override { return "EDatabaseError"; }
};

// An error of the storage engine: missing or damaged table file, key violation, busy database,
// a failed write. Derived from EDatabaseError, as callers catch both alike.
class EDBEngineError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
    const char* className() const noexcept override { return "EDBEngineError"; }
};

// The messages of the data layer, word for word.
namespace msg {
inline constexpr const char* kNotEditing = "Dataset not in edit or insert mode";
inline constexpr const char* kReadOnly = "Cannot modify a read-only dataset";
inline constexpr const char* kClosed = "Cannot perform this operation on a closed dataset";
// Filled with the value, the field's name and the two limits.
inline constexpr const char* kRange = "%g is not a valid value for field '%s'. The allowed range is %g to %g";

// A message filled in: each %g takes the next argument as a number in the general format, each %s
// as text; %% is a percent sign.
QString fill(const char* text, const QVariantList& args);
// The general number format: up to 15 significant digits, no trailing zeros, the exponent form
// (1e+20, 1e-05) only for exponents below -4 or from 15 on.
QString general(double value);
} // namespace msg

} // namespace db
