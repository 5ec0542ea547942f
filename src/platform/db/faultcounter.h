#pragma once
// The seam behind faultinjection.h, for the engine wrappers of the data layer. The data layer's
// own definition (nofaults.cpp) never fails a call; the tests link the counting one
// (faultinjection.cpp, target mirvan_db_faultinjection) in its place, so the production build has
// no counter.

namespace db::faultinjection {

// Counts one engine call; true when the hook makes this one fail.
bool nextCallFails();

} // namespace db::faultinjection
