// The cost of the filter language: one evaluation of a typical filter per event, the
// refill of the globals that precedes it, and the lunar-phase search over 1900-2100 with
// and without that filter (the "ratio" counter; the aim is 1.3 or less).
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/Location.h"
#include "events/generators/LunarPhasesGenerator.h"
#include "filter_script/FilterParser.h"
#include "filter_script/FilterScriptCompiler.h"
#include "filter_script/GeoFilterBodyPositions.h"

namespace {

using namespace orbalt;

// Three comparisons and one function call.
const std::string typicalFilter =
    "IsAspecting(Body1, Body2, 90, 3) || Sun.Longitude > 100 && Moon.Latitude < 2 && Body1.LongitudeSpeed >= 0";

const Location greenwich("Greenwich", "Etc/UTC", 51.4769, 0.0, 0.0);

std::shared_ptr<Ephemeris> Geocentric()
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
}

double Milliseconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

void BM_ParseTypicalFilter(benchmark::State& state)
{
    for (auto _ : state) {
        FilterParser::Result result = FilterParser::Parse(typicalFilter);
        benchmark::DoNotOptimize(result.Root.get());
    }
}

// One Run on globals already filled: the evaluation an event pays for.
void BM_RunTypicalFilter(benchmark::State& state)
{
    auto runner = FilterScriptCompiler::CompileAsync<GeoFilterBodyPositions>(typicalFilter).get();
    GeoFilterBodyPositions globals;
    const BodyPosition moon{1, 45.0, 1.5, 0.0025, 13.0, 0.1, 0.0};
    const BodyPosition sun{0, 130.0, 0.0, 1.0, 1.0, 0.0, 0.0};
    const BodyPosition positions[] = {moon, sun};
    auto ephemeris = Geocentric();
    globals.ComputeBodyPositions(2451545.0, *ephemeris, greenwich, positions);
    for (auto _ : state)
        benchmark::DoNotOptimize(runner->Run(&globals));
    state.SetItemsProcessed(state.iterations());
}

// The refill of the globals (fourteen positions) and the Run: the whole filter step of a
// generator at one event.
void BM_ComputeAndRunTypicalFilter(benchmark::State& state)
{
    auto runner = FilterScriptCompiler::CompileAsync<GeoFilterBodyPositions>(typicalFilter).get();
    GeoFilterBodyPositions globals;
    auto ephemeris = Geocentric();
    const BodyPosition positions[] = {BodyPosition{1, 45.0, 1.5, 0.0025, 13.0, 0.1, 0.0},
                                      BodyPosition{0, 130.0, 0.0, 1.0, 1.0, 0.0, 0.0}};
    double jd = 2451545.0;
    for (auto _ : state) {
        jd += 0.37;  // distinct instants, so that the library's cache does not serve the calls
        globals.ComputeBodyPositions(jd, *ephemeris, greenwich, positions);
        benchmark::DoNotOptimize(runner->Run(&globals));
    }
    state.SetItemsProcessed(state.iterations());
}

// Every phase over 1900-2100, without and with the typical filter, one after the other in
// each iteration: both times and their ratio.
void BM_LunarPhasesWithAndWithoutFilter(benchmark::State& state)
{
    const std::vector<MoonPhaseType> phases{MoonPhaseType::NewMoon,       MoonPhaseType::WaxingCrescent,
                                            MoonPhaseType::FirstQuarter,  MoonPhaseType::WaxingGibbous,
                                            MoonPhaseType::FullMoon,      MoonPhaseType::WaningGibbous,
                                            MoonPhaseType::LastQuarter,   MoonPhaseType::WaningCrescent};
    const LocalDateTime start = LocalDateTime::FromFields(1900, 1, 1);
    const LocalDateTime end = LocalDateTime::FromFields(2100, 1, 1);
    auto runner = FilterScriptCompiler::CompileAsync<GeoFilterBodyPositions>(typicalFilter).get();
    const auto search = [&](std::shared_ptr<IFilterScriptRunner> filter) {
        auto generator = std::make_shared<LunarPhasesGenerator>(Geocentric(), greenwich, start, end, filter);
        return generator->GetAsync(phases, [](int) {}, {}).get().size();
    };

    double plainMs = 0, filteredMs = 0;
    std::size_t plainEvents = 0, filteredEvents = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        plainEvents = search(nullptr);
        auto t1 = std::chrono::steady_clock::now();
        filteredEvents = search(runner);
        auto t2 = std::chrono::steady_clock::now();
        plainMs += Milliseconds(t1 - t0);
        filteredMs += Milliseconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plainMs / n;
    state.counters["filtered_ms"] = filteredMs / n;
    state.counters["ratio"] = filteredMs / plainMs;
    state.counters["events"] = static_cast<double>(plainEvents);
    state.counters["kept"] = static_cast<double>(filteredEvents);
}

}  // namespace

BENCHMARK(BM_ParseTypicalFilter);
BENCHMARK(BM_RunTypicalFilter);
BENCHMARK(BM_ComputeAndRunTypicalFilter);
BENCHMARK(BM_LunarPhasesWithAndWithoutFilter)->Unit(benchmark::kMillisecond)->Iterations(2);

ORBALT_BENCHMARK_MAIN();
