#pragma once
// Runs the benchmarks and prints, for each pair, our layer's time over the library's own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct RatioPair {
    std::string label;
    std::string ours;  // benchmark names
    std::string direct;
    std::string library;
    double target = 1.2;  // the ratio to stay at or under; 0 for none
};

// Keeps each benchmark's best time per iteration (over --benchmark_repetitions) so the pairs
// can be compared.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            auto [it, added] = times_.try_emplace(run.benchmark_name(), run.GetAdjustedRealTime());
            if (!added) it->second = std::min(it->second, run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& name) const {
        auto it = times_.find(name);
        return it == times_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> times_;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<RatioPair>& pairs) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const RatioPair& pair : pairs) {
        double ours = reporter.Time(pair.ours), direct = reporter.Time(pair.direct);
        if (direct > 0) {
            std::printf("%-7s our layer / direct %s: %.2f", pair.label.c_str(), pair.library.c_str(),
                        ours / direct);
            if (pair.target > 0) std::printf(" (target %.1f or less)", pair.target);
            std::printf("\n");
        }
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
