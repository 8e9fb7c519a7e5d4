// A console reporter that keeps each benchmark's median and prints it as a ratio against a baseline.
#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <string>

namespace bench {

// Google Benchmark's initialisation with the repetitions of all benchmarks interleaved at random, so
// that a drift in the machine's load falls on a benchmark and its baseline alike. Later flags still win.
void initializeInterleaved(int& argc, char**& argv);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The median real time of a benchmark, or a median counter when `counter` is given.
    std::optional<double> median(const std::string& benchmark, const std::string& counter = {}) const;

    // Prints "what: measured / baseline = ratio" and, with a target, whether the ratio meets it.
    // Gives false when either figure is missing or the target is not met; the caller decides what that means.
    bool printRatio(const std::string& what, std::optional<double> measured, std::optional<double> baseline,
        const char* unit, std::optional<double> target = {}) const;

private:
    std::map<std::string, Run> medians_;
};

}
