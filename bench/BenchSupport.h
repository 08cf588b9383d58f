#pragma once

#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ephemeris/SwissEphemerisCallLog.h"

namespace orbalt::bench {

// Points the ephemeris at the "Ephemerides" folder beside the program and starts the
// worker pool with `workers` workers (0: one per core, at most 8).
void Initialize(const char* programPath, int workers = 0);

// Runs `work` once with a call log installed and returns every library call it made.
std::vector<SwissEphemerisCall> RecordCalls(const std::function<void()>& work);

// Makes the recorded calls again, straight into the library, on the calling thread.
void ReplayBare(const std::vector<SwissEphemerisCall>& calls);

// Times `search` per iteration of the benchmark, then the bare replay of the library calls
// one search makes, and reports both, the number of calls and their ratio as counters
// ("search_ms", "bare_ms", "calls", "ratio").
void MeasureAgainstBare(benchmark::State& state, const std::function<void()>& search);

}  // namespace orbalt::bench

// main() of a benchmark program: initialises the ephemeris and the pool, then runs the
// registered benchmarks.
#define ORBALT_BENCHMARK_MAIN()                                    \
    int main(int argc, char** argv)                                \
    {                                                              \
        orbalt::bench::Initialize(argv[0]);                        \
        ::benchmark::Initialize(&argc, argv);                      \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv))  \
            return 1;                                              \
        ::benchmark::RunSpecifiedBenchmarks();                     \
        ::benchmark::Shutdown();                                   \
        return 0;                                                  \
    }
