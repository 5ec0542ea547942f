#pragma once
// Test hook around the engine: every call that runs a statement (prepared-statement steps and
// direct executions) passes through one counter, so that a test can make exactly one of them fail
// and prove that the operation then changed nothing and damaged no file. Only the tests link it
// (mirvan_db_faultinjection, in place of the data layer's own seam); the production build has no
// counter.

namespace db::faultinjection {

// The n-th engine call from now (1 = the next one) fails with an I/O error without running;
// n <= 0 switches the hook off. The hook fires once.
void failCall(int n);
// Number of engine calls since the last failCall (or since start): lets a test walk every call of
// an operation.
int callCount();

} // namespace db::faultinjection
