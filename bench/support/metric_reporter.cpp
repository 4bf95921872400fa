/*
 * Supplies the main function of a benchmark program and a reporter that replaces the library's
 * usual table. The library hands finished runs to the reporter, which walks their counters, keeps
 * those with a dotted name and prints one line for each. Failed runs go to standard error, so
 * standard output carries metric lines alone.
 */
#include "support/metric_reporter.h"

#include <cstdio>
#include <string>

namespace {

// Seconds are scaled to the unit the metric's name ends with.
struct Unit {
    const char* suffix;
    const char* name;
    double scale;
};
// Time counters arrive in seconds: 0.0025 under a name ending in _ms prints as 2.5 ms.
constexpr Unit kTimeUnits[] = {{"_ns", "ns", 1e9}, {"_us", "us", 1e6}, {"_ms", "ms", 1e3}, {"_s", "s", 1.0}};

// The length test must come first, since the unsigned subtraction would wrap for a name shorter
// than the suffix.
bool EndsWith(const std::string& s, const char* suffix) {
    std::string tail(suffix);
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class MetricReporter : public benchmark::BenchmarkReporter {
public:
    // Returning true lets the benchmarks run; nothing is printed about the machine.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::fprintf(stderr, "bench: %s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
                continue;
            }
            for (const auto& [name, counter] : run.counters) {
                if (name.find('.') == std::string::npos) continue;
                Print(name, counter.value);
            }
        }
        std::fflush(stdout);
    }

private:
    static void Print(const std::string& name, double value) {
        for (const Unit& unit : kTimeUnits) {
            if (EndsWith(name, unit.suffix)) {
                std::printf("%s %.4g %s\n", name.c_str(), value * unit.scale, unit.name);
                return;
            }
        }
        // "level_frames_per_second" reads in frames/s; otherwise the last word is the unit.
        std::string stem = name, per;
        if (EndsWith(name, "_per_second")) {
            stem = name.substr(0, name.size() - std::string("_per_second").size());
            per = "/s";
        }
        // For level_frames_per_second the stem is level_frames and the unit frames/s; a name
        // ending in _alloc_bytes gives bytes. A stem without an underscore adds no word of its
        // own.
        size_t underscore = stem.rfind('_');
        std::string unit = (underscore == std::string::npos ? "" : stem.substr(underscore + 1)) + per;
        std::printf("%s %.4g %s\n", name.c_str(), value, unit.c_str());
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MetricReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
