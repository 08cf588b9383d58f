// The searches whose walk or scan carries a state from step to step, split over eight
// workers against the same searches as one work item: heliacal phenomena of Mercury to
// Saturn seen from Cairo, solar and lunar eclipses of every type, grand trines of the Sun to
// Pluto (orb 6) and retrograde cycles of Mercury to Pluto, each over 1900-2100. Each prints
// both times ("single_ms", "split_ms"), their ratio ("speedup") and whether the two lists
// are the same row for row, text for text ("identical", 1 when they are). The aim on eight
// cores: five times faster split than single for each that takes more than a second as one
// item. The machine's load average when each ran is the "load1" counter.
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "base/TaskFuture.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "events/generators/GrandTrinesGenerator.h"
#include "events/generators/HeliacalPhenomenonGenerator.h"
#include "events/generators/LunarEclipseGenerator.h"
#include "events/generators/RetrogradeCyclesGenerator.h"
#include "events/generators/SolarEclipseGenerator.h"

namespace {

using namespace orbalt;

using bench::Geocentric;
using bench::Greenwich;

LocalDateTime Year(int year) { return LocalDateTime::FromFields(year, 1, 1); }

using Study = std::function<TaskFuture<std::vector<Event>>(const SearchSplit&)>;

template <typename Generator>
std::shared_ptr<Generator> Make(const Location& place, const SearchSplit& split)
{
    auto generator = std::make_shared<Generator>(Geocentric(), place, Year(1900), Year(2100), nullptr);
    generator->SetSplit(split);
    return generator;
}

TaskFuture<std::vector<Event>> HeliacalPhenomena(const SearchSplit& split)
{
    const Location cairo("Cairo", "Africa/Cairo", 30.04, 31.24, 75.0);
    return Make<HeliacalPhenomenonGenerator>(cairo, split)->GetAsync(bench::GeocentricBodies(2, 6), [](int) {}, {});
}

TaskFuture<std::vector<Event>> SolarEclipses(const SearchSplit& split)
{
    return Make<SolarEclipseGenerator>(Greenwich(), split)
        ->GetAsync({SolarEclipseType::Total, SolarEclipseType::Annular, SolarEclipseType::Hybrid,
                    SolarEclipseType::Partial},
                   [](int) {}, {});
}

TaskFuture<std::vector<Event>> LunarEclipses(const SearchSplit& split)
{
    return Make<LunarEclipseGenerator>(Greenwich(), split)
        ->GetAsync({LunarEclipseType::Total, LunarEclipseType::Partial, LunarEclipseType::Penumbral}, [](int) {}, {});
}

TaskFuture<std::vector<Event>> GrandTrines(const SearchSplit& split)
{
    const std::vector<Body> planets = bench::GeocentricBodies(0, 9);
    return Make<GrandTrinesGenerator>(Greenwich(), split)->GetAsync(planets, planets, planets, 6.0, [](int) {}, {});
}

TaskFuture<std::vector<Event>> RetrogradeCycles(const SearchSplit& split)
{
    return Make<RetrogradeCyclesGenerator>(Greenwich(), split)->GetAsync(bench::GeocentricBodies(2, 9), [](int) {}, {});
}

double LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    double load = -1.0;
    file >> load;
    return load;
}

bool SameRows(const std::vector<Event>& a, const std::vector<Event>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].DateTimeUtc().JulianDayNbr() != b[i].DateTimeUtc().JulianDayNbr() ||
            a[i].DateTime() != b[i].DateTime() || a[i].EventType() != b[i].EventType() ||
            a[i].EventDescription() != b[i].EventDescription() || a[i].EventMetrics() != b[i].EventMetrics())
            return false;
    }
    return true;
}

template <typename Work>
double Milliseconds(Work&& work)
{
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

// Processor time of the whole program so far (every thread), in milliseconds.
double CpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void RestartPool(int workers)
{
    SwissEphemerisThreadPool::Shutdown();
    SwissEphemerisThreadPool::InitializeAsync(workers).get();
}

void SingleAgainstSplit(benchmark::State& state, Study study)
{
    RestartPool(8);
    double singleMs = 0, splitMs = 0, singleCpuMs = 0, splitCpuMs = 0;
    bool identical = true;
    std::size_t events = 0;
    for (auto _ : state) {
        std::vector<Event> single, split;
        double cpu = CpuMilliseconds();
        singleMs += Milliseconds([&] { single = study(SearchSplit::SinglePiece()).get(); });
        singleCpuMs += CpuMilliseconds() - cpu;
        cpu = CpuMilliseconds();
        splitMs += Milliseconds([&] { split = study(SearchSplit{}).get(); });
        splitCpuMs += CpuMilliseconds() - cpu;
        identical = identical && SameRows(single, split);
        events = split.size();
        state.SetIterationTime(splitMs / 1000.0);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["single_ms"] = singleMs / iterations;
    state.counters["split_ms"] = splitMs / iterations;
    state.counters["speedup"] = singleMs / splitMs;
    // The processor time the split run spent against the single one (its warm-ups and
    // second scans), and the cores it kept busy: on a machine shared with other work the
    // split gets fewer than eight, and its speedup on eight free cores is about
    // min(8, busy cores it could have) / work_ratio.
    state.counters["work_ratio"] = splitCpuMs / singleCpuMs;
    state.counters["split_busy_cores"] = splitCpuMs / splitMs;
    state.counters["identical"] = identical ? 1.0 : 0.0;
    state.counters["events"] = static_cast<double>(events);
    state.counters["load1"] = LoadAverage();
}

}  // namespace

// Each study takes seconds to minutes, so each runs once.
BENCHMARK_CAPTURE(SingleAgainstSplit, HeliacalPhenomenaMercuryToSaturnCairo1900To2100, Study(HeliacalPhenomena))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(SingleAgainstSplit, SolarEclipses1900To2100, Study(SolarEclipses))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(SingleAgainstSplit, LunarEclipses1900To2100, Study(LunarEclipses))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(SingleAgainstSplit, GrandTrinesSunToPluto1900To2100, Study(GrandTrines))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(SingleAgainstSplit, RetrogradeCyclesMercuryToPluto1900To2100, Study(RetrogradeCycles))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

int main(int argc, char** argv)
{
    orbalt::bench::Initialize(argv[0], 8);
    benchmark::AddCustomContext("cores", std::to_string(std::thread::hardware_concurrency()));
    return orbalt::bench::RunRegistered(argc, argv);
}
