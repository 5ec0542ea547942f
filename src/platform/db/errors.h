#pragma once
// Exceptions of the data layer. Their messages are in messages.h, each with its class.

#include "platform/system/exception.h"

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

} // namespace db
