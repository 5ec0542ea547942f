/*
 * Counts engine calls and makes one chosen call fail: nextCallFails compares its own count with
 * g_failAt and swaps that to 0 on a hit.
 */
#include "platform/db/faultinjection.h"

#include "platform/db/faultcounter.h"

#include <atomic>

namespace db::faultinjection {

namespace {
std::atomic<int> g_failAt{0};
std::atomic<int> g_calls{0};
} // namespace

void failCall(int n) {
    g_calls = 0;
    g_failAt = n > 0 ? n : 0;
}

int callCount() { return g_calls; }

bool nextCallFails() {
    const int call = ++g_calls;
    int expected = call;
    return g_failAt.load() == call && g_failAt.compare_exchange_strong(expected, 0);
}

} // namespace db::faultinjection
