#pragma once
// Benchmark programs report figures as counters named like "core.update_per_component_ns".
// The metric reporter prints each such counter as one "metric value unit" line, the unit taken
// from the name's suffix (_ns, _us, _ms and _s are times per item; anything else is printed as is).
//
//   state.counters["core.update_per_component_ns"] = lt::bench::PerItem(state, components);
//
// Counters without a dot in their name are ordinary benchmark counters and are not printed.

#include <benchmark/benchmark.h>

namespace lt::bench {

/// A counter that reads as seconds per item, items being counted per iteration.
inline benchmark::Counter PerItem(double itemsPerIteration) {
    return benchmark::Counter(itemsPerIteration,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// A plain value (bytes, megabytes, a ratio), printed unchanged.
inline benchmark::Counter Value(double value) { return benchmark::Counter(value, benchmark::Counter::kAvgThreads); }

}  // namespace lt::bench
