#pragma once
// The counter behind faultinjection.h, for the engine wrappers of the data layer.

namespace db::faultinjection {

// Counts one engine call; true when the hook makes this one fail.
bool nextCallFails();

} // namespace db::faultinjection
