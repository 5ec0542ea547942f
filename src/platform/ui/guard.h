#pragma once
// Every event handler runs inside this guard: an exception ends the handler, is shown in the
// standard error box, and never crosses Qt's event loop.

#include "platform/system/exception.h"
#include "platform/ui/messagebox.h"

#include <utility>

namespace ui {

template <class F> void guarded(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        try {
            showException(e);
        } catch (...) {
        }
    } catch (...) {
        try {
            showException(sys::Exception(QStringLiteral("Unknown exception")));
        } catch (...) {
        }
    }
}

} // namespace ui
