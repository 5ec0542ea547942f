#include "platform/db/faultcounter.h"

// Alone in its object file, so that a test's own definition (faultinjection.cpp) takes its place
// at link time.
bool db::faultinjection::nextCallFails() { return false; }
