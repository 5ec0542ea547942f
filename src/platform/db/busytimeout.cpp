/*
 * Keeps the lock wait in one variable that all callers share.
 */
#include "platform/db/busytimeout.h"

#include <algorithm>
#include <atomic>

namespace db {

namespace {
// Atomic, so threads can read and set it without a mutex.
std::atomic<int> g_busyTimeoutMs{DefaultBusyTimeoutMs};
} // namespace

int busyTimeout() { return g_busyTimeoutMs; }

void setBusyTimeout(int milliseconds) { g_busyTimeoutMs = std::max(milliseconds, 0); }

} // namespace db
