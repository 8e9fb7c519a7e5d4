// Ratios are taken between medians of repeated runs, both measured in the same process and run.
#include "RatioReporter.h"

#include <cstdio>
#include <vector>

namespace bench {

// The array is static so argv still points at live storage after return. The flag goes right after
// the program name, so any matching flag given later on the command line overrides it.
void initializeInterleaved(int& argc, char**& argv)
{
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static std::vector<char*> arguments;
    arguments.assign(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave);
    arguments.push_back(nullptr);
    argc = static_cast<int>(arguments.size()) - 1;
    argv = arguments.data();
    // Initialize removes the benchmark flags it recognises and lowers argc. Only the caller's own
    // arguments remain, which LaunchBench counts.
    benchmark::Initialize(&argc, argv);
}

// The console output is printed first. Then the median row of each function is kept, and a later
// row of the same name replaces an earlier one.
void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A benchmark run once has no aggregates; its one run stands for its median.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (!run.error_occurred && (single || run.aggregate_name == "median"))
            medians_.insert_or_assign(run.run_name.function_name, run);
    }
}

std::optional<double> RatioReporter::median(const std::string& benchmark, const std::string& counter) const
{
    // A benchmark that never ran, failed or was filtered out gives nullopt.
    const auto found = medians_.find(benchmark);
    if (found == medians_.end())
        return std::nullopt;
    if (counter.empty())
        return found->second.GetAdjustedRealTime();
    const auto value = found->second.counters.find(counter);
    if (value == found->second.counters.end())
        return std::nullopt;
    return value->second.value;
}

bool RatioReporter::printRatio(const std::string& what, std::optional<double> measured, std::optional<double> baseline,
    const char* unit, std::optional<double> target) const
{
    // A zero or negative baseline would make the ratio infinite or meaningless, so it counts as
    // not measured.
    if (!measured || !baseline || *baseline <= 0) {
        std::printf("%s: not measured\n", what.c_str());
        return false;
    }
    // For example, 12.0 ms over 10.0 ms gives a ratio of 1.200, which misses a 1.10 target.
    const double ratio = *measured / *baseline;
    std::printf("%s: %.2f %s / %.2f %s = ratio %.3f", what.c_str(), *measured, unit, *baseline, unit, ratio);
    if (target)
        std::printf(" (target at most %.2f: %s)", *target, ratio <= *target ? "met" : "NOT met");
    std::printf("\n");
    std::fflush(stdout);
    return !target || ratio <= *target;
}

}
