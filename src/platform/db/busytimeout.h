#pragma once
// How long the data layer waits for a table file that another connection holds locked (a process
// in the middle of its commit) before the operation fails with EDBEngineError
// "... (database is locked)".

namespace db {

inline constexpr int DefaultBusyTimeoutMs = 3000;

// The wait in milliseconds; DefaultBusyTimeoutMs unless set. A table uses the value in force
// when it was opened.
int busyTimeout();
// Sets the wait for the tables opened from now on (tests shorten it); negative counts as 0.
void setBusyTimeout(int milliseconds);

} // namespace db
