// The crossing searches walking their grid adaptively against the fixed grid, each study
// run four times (fixed and adaptive, on one worker and on eight) and once more of each walk
// with the library's calls counted. Counters: "grid_calls_per_event" and
// "adaptive_calls_per_event" (every library call of the run over its events) and their
// ratio "call_ratio"; "grid_1w_s", "adaptive_1w_s", "grid_8w_s", "adaptive_8w_s" (seconds);
// "events"; "same_count" (1 when both walks found as many events); "load1", the machine's
// load average when the study ran. The aims: lunar phases 1900-2100 at 10 calls per event
// or fewer and under 0.6 s on eight workers; every other search at least three times fewer
// calls than the grid. The searches that compare declinations run on the equatorial plane.
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "base/TaskFuture.h"
#include "ephemeris/NatalRecord.h"
#include "ephemeris/SwissEphemerisCallLog.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "events/generators/AspectActivationsGenerator.h"
#include "events/generators/AspectHotspotsGenerator.h"
#include "events/generators/BalancedParallelsGenerator.h"
#include "events/generators/ConjunctionActivationsGenerator.h"
#include "events/generators/HotspotTransitsGenerator.h"
#include "events/generators/HouseIngressesGenerator.h"
#include "events/generators/LunarPhasesGenerator.h"
#include "events/generators/MidpointParallelsGenerator.h"
#include "events/generators/MundaneAspectsGenerator.h"
#include "events/generators/MundaneParallelsGenerator.h"
#include "events/generators/NodalTransitsGenerator.h"
#include "events/generators/ParallelActivationsGenerator.h"
#include "events/generators/SignIngressesGenerator.h"
#include "events/generators/SolarLimitTransitsGenerator.h"
#include "events/generators/TransitingAspectsGenerator.h"
#include "events/generators/TransitingMidpointParallelsGenerator.h"
#include "events/generators/TransitingParallelsGenerator.h"

namespace {

using namespace orbalt;

using bench::Geocentric;
using bench::Greenwich;

LocalDateTime Year(int year) { return LocalDateTime::FromFields(year, 1, 1); }

using Study = std::function<TaskFuture<std::vector<Event>>(ScanMode)>;

template <typename Generator>
std::shared_ptr<Generator> Build(int from, int to, ScanMode mode, ReferencePlane plane = ReferencePlane::Ecliptic)
{
    auto generator = std::make_shared<Generator>(Geocentric(plane), Greenwich(), Year(from), Year(to), nullptr);
    generator->SetScanMode(mode);
    return generator;
}

// The searches that compare declinations run on the equatorial plane, as their studies do.
template <typename Generator>
std::shared_ptr<Generator> BuildEquatorial(int from, int to, ScanMode mode)
{
    return Build<Generator>(from, to, mode, ReferencePlane::Equatorial);
}

const std::vector<double> Ptolemaic = {0.0, 60.0, 90.0, 120.0, 180.0};

NatalRecord Chart()
{
    return NatalRecord("Native", LocalDateTime::FromFields(1991, 1, 21, 7, 0), "America/New_York", "New York",
                       40.7128, -74.006, 33.0);
}

TaskFuture<std::vector<Event>> LunarPhases(ScanMode mode)
{
    const std::vector<MoonPhaseType> all{
        MoonPhaseType::NewMoon,       MoonPhaseType::WaxingCrescent, MoonPhaseType::FirstQuarter,
        MoonPhaseType::WaxingGibbous, MoonPhaseType::FullMoon,       MoonPhaseType::WaningGibbous,
        MoonPhaseType::LastQuarter,   MoonPhaseType::WaningCrescent};
    return Build<LunarPhasesGenerator>(1900, 2100, mode)->GetAsync(all, [](int) {}, {});
}

TaskFuture<std::vector<Event>> SignIngresses(ScanMode mode)
{
    return Build<SignIngressesGenerator>(1900, 2100, mode)->GetAsync(bench::GeocentricBodies(0, 9), [](int) {}, {});
}

TaskFuture<std::vector<Event>> MoonSignIngresses(ScanMode mode)
{
    return Build<SignIngressesGenerator>(1900, 2100, mode)->GetAsync(bench::GeocentricBodies(1, 1), [](int) {}, {});
}

TaskFuture<std::vector<Event>> HotspotTransits(ScanMode mode)
{
    return Build<HotspotTransitsGenerator>(1950, 2000, mode)
        ->GetAsync(bench::GeocentricBodies(0, 9), {12.5, 101.25, 200.0, 359.99}, [](int) {}, {});
}

TaskFuture<std::vector<Event>> HouseIngresses(ScanMode mode)
{
    auto generator = Build<HouseIngressesGenerator>(1950, 2000, mode);
    const NatalRecord chart = Chart();
    return generator->GetAsync(chart, chart.NatalDateTime(), bench::GeocentricBodies(0, 9), [](int) {}, {});
}

TaskFuture<std::vector<Event>> MundaneAspects(ScanMode mode)
{
    return Build<MundaneAspectsGenerator>(1990, 2000, mode)
        ->GetAsync(bench::GeocentricBodies(0, 9), bench::GeocentricBodies(0, 9), Ptolemaic, [](int) {}, {});
}

TaskFuture<std::vector<Event>> AspectHotspots(ScanMode mode)
{
    return Build<AspectHotspotsGenerator>(1990, 2000, mode)
        ->GetAsync(8.0, bench::GeocentricBodies(0, 9), bench::GeocentricBodies(0, 9), Ptolemaic, {15.0, 200.0},
                   [](int) {}, {});
}

TaskFuture<std::vector<Event>> TransitingAspects(ScanMode mode)
{
    const NatalRecord chart = Chart();
    return Build<TransitingAspectsGenerator>(1990, 2000, mode)
        ->GetAsync(chart, chart.NatalDateTime(), 1.0, bench::GeocentricBodies(0, 9), bench::GeocentricBodies(0, 9),
                   Ptolemaic, [](int) {}, {});
}

// The Sun, the Moon and Mercury against Mars and Jupiter, each aspect lit up when it falls
// within a degree of a natal planet.
template <typename Generator>
TaskFuture<std::vector<Event>> PairActivations(ScanMode mode, std::vector<double> angles)
{
    const NatalRecord chart = Chart();
    return Build<Generator>(1990, 2000, mode)
        ->GetAsync(chart, chart.NatalDateTime(), 1.0, bench::GeocentricBodies(0, 2), bench::GeocentricBodies(4, 5),
                   std::move(angles), bench::GeocentricBodies(0, 9), [](int) {}, {});
}

TaskFuture<std::vector<Event>> AspectActivations(ScanMode mode)
{
    return PairActivations<AspectActivationsGenerator>(mode, Ptolemaic);
}

TaskFuture<std::vector<Event>> ConjunctionActivations(ScanMode mode)
{
    return PairActivations<ConjunctionActivationsGenerator>(mode, {0.0});
}

TaskFuture<std::vector<Event>> NodalTransits(ScanMode mode)
{
    return Build<NodalTransitsGenerator>(1950, 2000, mode)->GetAsync(bench::GeocentricBodies(0, 9), [](int) {}, {});
}

TaskFuture<std::vector<Event>> SolarLimitTransits(ScanMode mode)
{
    return BuildEquatorial<SolarLimitTransitsGenerator>(1950, 2000, mode)
        ->GetAsync(bench::GeocentricBodies(0, 9), [](int) {}, {});
}

TaskFuture<std::vector<Event>> MundaneParallels(ScanMode mode)
{
    return BuildEquatorial<MundaneParallelsGenerator>(1990, 2000, mode)
        ->GetAsync(bench::GeocentricBodies(0, 9), bench::GeocentricBodies(0, 9), [](int) {}, {});
}

TaskFuture<std::vector<Event>> BalancedParallels(ScanMode mode)
{
    auto generator = BuildEquatorial<BalancedParallelsGenerator>(1990, 2000, mode);
    generator->SetOrb(5.0);
    return generator->GetAsync(bench::GeocentricBodies(0, 9), bench::GeocentricBodies(0, 9), [](int) {}, {});
}

TaskFuture<std::vector<Event>> MidpointParallels(ScanMode mode)
{
    auto generator = BuildEquatorial<MidpointParallelsGenerator>(1995, 2000, mode);
    generator->SetOrb(10.0);
    return generator->GetAsync(bench::GeocentricBodies(0, 4), bench::GeocentricBodies(0, 4),
                               bench::GeocentricBodies(0, 4), [](int) {}, {});
}

TaskFuture<std::vector<Event>> TransitingParallels(ScanMode mode)
{
    const NatalRecord chart = Chart();
    return BuildEquatorial<TransitingParallelsGenerator>(1990, 2000, mode)
        ->GetAsync(chart, chart.NatalDateTime(), bench::GeocentricBodies(0, 9), bench::GeocentricBodies(0, 9),
                   [](int) {}, {});
}

TaskFuture<std::vector<Event>> TransitingMidpointParallels(ScanMode mode)
{
    const NatalRecord chart = Chart();
    auto generator = BuildEquatorial<TransitingMidpointParallelsGenerator>(1990, 2000, mode);
    generator->SetOrb(10.0);
    return generator->GetAsync(chart, chart.NatalDateTime(), bench::GeocentricBodies(0, 9),
                               bench::GeocentricBodies(0, 9), bench::GeocentricBodies(0, 9), [](int) {}, {});
}

TaskFuture<std::vector<Event>> ParallelActivations(ScanMode mode)
{
    const NatalRecord chart = Chart();
    return BuildEquatorial<ParallelActivationsGenerator>(1990, 2000, mode)
        ->GetAsync(chart, chart.NatalDateTime(), 1.0, bench::GeocentricBodies(0, 9), bench::GeocentricBodies(0, 9),
                   bench::GeocentricBodies(0, 9), [](int) {}, {});
}

double LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    double load = -1.0;
    file >> load;
    return load;
}

double Seconds(const std::function<void()>& work)
{
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Processor seconds the whole process spent on the work: on one worker, the search's own
// cost, far steadier than the wall clock on a shared machine.
double ProcessorSeconds(const std::function<void()>& work)
{
    const std::clock_t begin = std::clock();
    work();
    return static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
}

void RestartPool(int workers)
{
    SwissEphemerisThreadPool::Shutdown();
    SwissEphemerisThreadPool::InitializeAsync(workers).get();
}

// Library calls per event of one walk. The log is emptied as the search runs, so that
// millions of recorded calls are counted without being kept.
double CallsPerEvent(const Study& study, ScanMode mode, std::size_t& events)
{
    SwissEphemerisCallLog log;
    std::size_t calls = 0;
    TaskFuture<std::vector<Event>> search = study(mode);
    while (search.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        calls += log.TakeCalls().size();
    const std::vector<Event> found = search.get();
    calls += log.TakeCalls().size();
    events = found.size();
    return found.empty() ? 0.0 : static_cast<double>(calls) / static_cast<double>(found.size());
}

void GridAgainstAdaptive(benchmark::State& state, Study study)
{
    double grid1 = 0, adaptive1 = 0, grid8 = 0, adaptive8 = 0, gridCpu1 = 0, adaptiveCpu1 = 0;
    for (auto _ : state) {
        RestartPool(1);
        gridCpu1 = ProcessorSeconds(
            [&] { grid1 = Seconds([&] { benchmark::DoNotOptimize(study(ScanMode::FixedGrid).get()); }); });
        adaptiveCpu1 = ProcessorSeconds(
            [&] { adaptive1 = Seconds([&] { benchmark::DoNotOptimize(study(ScanMode::Adaptive).get()); }); });
        RestartPool(8);
        grid8 = Seconds([&] { benchmark::DoNotOptimize(study(ScanMode::FixedGrid).get()); });
        adaptive8 = Seconds([&] { benchmark::DoNotOptimize(study(ScanMode::Adaptive).get()); });
        state.SetIterationTime(adaptive8);
    }
    std::size_t gridEvents = 0, adaptiveEvents = 0;
    const double gridCalls = CallsPerEvent(study, ScanMode::FixedGrid, gridEvents);
    const double adaptiveCalls = CallsPerEvent(study, ScanMode::Adaptive, adaptiveEvents);
    state.counters["grid_calls_per_event"] = gridCalls;
    state.counters["adaptive_calls_per_event"] = adaptiveCalls;
    state.counters["call_ratio"] = adaptiveCalls > 0 ? gridCalls / adaptiveCalls : 0.0;
    state.counters["grid_1w_s"] = grid1;
    state.counters["adaptive_1w_s"] = adaptive1;
    state.counters["grid_1w_cpu_s"] = gridCpu1;
    state.counters["adaptive_1w_cpu_s"] = adaptiveCpu1;
    state.counters["grid_8w_s"] = grid8;
    state.counters["adaptive_8w_s"] = adaptive8;
    state.counters["events"] = static_cast<double>(adaptiveEvents);
    state.counters["same_count"] = gridEvents == adaptiveEvents ? 1.0 : 0.0;
    state.counters["load1"] = LoadAverage();
}

}  // namespace

// Each study takes seconds to minutes on the grid, so each runs once.
#define ORBALT_ADAPTIVE_BENCH(name)                                                         \
    BENCHMARK_CAPTURE(GridAgainstAdaptive, name, Study(name))->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime()

ORBALT_ADAPTIVE_BENCH(LunarPhases);        // all eight, 1900-2100
ORBALT_ADAPTIVE_BENCH(SignIngresses);      // Sun to Pluto, 1900-2100
ORBALT_ADAPTIVE_BENCH(MoonSignIngresses);  // the Moon alone, 1900-2100
ORBALT_ADAPTIVE_BENCH(HotspotTransits);    // Sun to Pluto, four degrees, 1950-2000
ORBALT_ADAPTIVE_BENCH(HouseIngresses);     // Sun to Pluto, 1950-2000
ORBALT_ADAPTIVE_BENCH(MundaneAspects);     // Sun to Pluto, Ptolemaic aspects, 1990-2000
ORBALT_ADAPTIVE_BENCH(AspectHotspots);     // Sun to Pluto, Ptolemaic aspects, two degrees, 1990-2000
ORBALT_ADAPTIVE_BENCH(TransitingAspects);  // Sun to Pluto against a natal chart's, 1990-2000
ORBALT_ADAPTIVE_BENCH(AspectActivations);       // Sun to Mercury against Mars and Jupiter, 1990-2000
ORBALT_ADAPTIVE_BENCH(ConjunctionActivations);  // the same pairs, conjunctions only, 1990-2000
ORBALT_ADAPTIVE_BENCH(NodalTransits);           // Sun to Pluto, 1950-2000
ORBALT_ADAPTIVE_BENCH(SolarLimitTransits);      // Sun to Pluto, 1950-2000
ORBALT_ADAPTIVE_BENCH(MundaneParallels);        // Sun to Pluto, 1990-2000
ORBALT_ADAPTIVE_BENCH(BalancedParallels);       // Sun to Pluto, orb 5, 1990-2000
ORBALT_ADAPTIVE_BENCH(MidpointParallels);       // Sun to Mars in every place, orb 10, 1995-2000
ORBALT_ADAPTIVE_BENCH(TransitingParallels);     // Sun to Pluto against a natal chart's, 1990-2000
ORBALT_ADAPTIVE_BENCH(TransitingMidpointParallels);  // Sun to Pluto pairs against a natal chart's, orb 10, 1990-2000
ORBALT_ADAPTIVE_BENCH(ParallelActivations);     // Sun to Pluto pairs near a natal chart's, 1990-2000

int main(int argc, char** argv)
{
    orbalt::bench::Initialize(argv[0], 8);
    benchmark::AddCustomContext("cores", std::to_string(std::thread::hardware_concurrency()));
    return orbalt::bench::RunRegistered(argc, argv);
}
