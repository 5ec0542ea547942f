#pragma once
// The console report of Google Benchmark that also keeps each benchmark's time per operation,
// for the summary of ratios printed after the run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Wall-clock nanoseconds per iteration of the benchmark registered under name (the median
    // where it ran repeatedly); a negative value when it did not run or failed.
    double nsPerOperation(const std::string& name) const;
    // Wall-clock nanoseconds per iteration of the named aggregate ("median", "min", "max", ... as
    // the benchmark computes them) of a repeated benchmark; negative when there is none.
    double nsPerOperation(const std::string& name, const std::string& aggregate) const;

private:
    std::map<std::string, double> m_ns;
    std::map<std::pair<std::string, std::string>, double> m_aggregates;
};

// Runs the registered benchmarks with the command line's options, reporting through a
// SummaryReporter, then hands it to printSummary. The program's exit code: 1 for unknown options.
int runBenchmarks(int& argc, char** argv, void (*printSummary)(const SummaryReporter&));

} // namespace bench
