/*
 * Gathers times per operation while the console report is printed, so that a summary can look them
 * up by name afterwards. runBenchmarks gives one reporter to the run and then to printSummary,
 * which needs that order.
 */
#include "summaryreporter.h"

namespace bench {

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        // With 5 repetitions the iteration runs carry repetitions 5 and are passed over here, so
        // the median supplies the time.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // The multiplier is units per second: 2.5 ms / 1e3 * 1e9 gives 2.5e6 ns.
        const double ns = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        if (single || median)
            m_ns[run.run_name.function_name] = ns;
        if (run.run_type == Run::RT_Aggregate)
            m_aggregates[{run.run_name.function_name, run.aggregate_name}] = ns;
    }
}

double SummaryReporter::nsPerOperation(const std::string& name) const {
    const auto found = m_ns.find(name);
    return found == m_ns.end() ? -1 : found->second;
}

double SummaryReporter::nsPerOperation(const std::string& name, const std::string& aggregate) const {
    const auto found = m_aggregates.find({name, aggregate});
    return found == m_aggregates.end() ? -1 : found->second;
}

int runBenchmarks(int& argc, char** argv, void (*printSummary)(const SummaryReporter&)) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
