#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ephemeris/Body.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/Location.h"
#include "ephemeris/SwissEphemerisCallLog.h"
#include "events/Event.h"

namespace orbalt::bench {

// Points the ephemeris at the "Ephemerides" folder beside the program and starts the
// worker pool with `workers` workers (0: one per core, at most 8).
void Initialize(const char* programPath, int workers = 0);

// Runs the registered benchmarks with the command line's options; the exit code of main().
int RunRegistered(int argc, char** argv);

// Runs `work` once with a call log installed and returns every library call it made.
std::vector<SwissEphemerisCall> RecordCalls(const std::function<void()>& work);

// Makes the recorded calls again, straight into the library, on the calling thread.
void ReplayBare(const std::vector<SwissEphemerisCall>& calls);

// Times `search` per iteration of the benchmark, then the bare replay of the library calls
// one search makes, and reports both, the number of calls and their ratio as counters
// ("search_ms", "bare_ms", "calls", "ratio").
void MeasureAgainstBare(benchmark::State& state, const std::function<void()>& search);

// MeasureAgainstBare for a search that returns its events; their number becomes the
// "events" counter.
void MeasureSearchAgainstBare(benchmark::State& state, const std::function<std::vector<Event>()>& search);

// The observer of the benchmarks: Greenwich, in UTC.
const Location& Greenwich();

// A new tropical geocentric ephemeris on the given plane.
std::shared_ptr<Ephemeris> Geocentric(ReferencePlane plane = ReferencePlane::Ecliptic);

// The geocentric bodies numbered first to last (0 the Sun, 9 Pluto).
std::vector<Body> GeocentricBodies(int first, int last);

}  // namespace orbalt::bench

// main() of a benchmark program: initialises the ephemeris and the pool, then runs the
// registered benchmarks.
#define ORBALT_BENCHMARK_MAIN()                               \
    int main(int argc, char** argv)                           \
    {                                                         \
        orbalt::bench::Initialize(argv[0]);                   \
        return orbalt::bench::RunRegistered(argc, argv);      \
    }
