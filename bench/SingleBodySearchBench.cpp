// The lunar-phase search and the sign-ingress search of the Sun to Pluto over 1900-2100:
// the time of one search against the bare library work it makes (the "ratio" counter; the
// aim is 1.2 or less), and eight such searches started together on a pool of eight workers
// against one search alone on the same pool (the "together_over_one" counter; the aim is 1.5
// or less on a machine with eight cores, whose count the "cores" counter prints).
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "base/TaskFuture.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "events/generators/LunarPhasesGenerator.h"
#include "events/generators/SignIngressesGenerator.h"

namespace {

using namespace orbalt;

using bench::Geocentric;
using bench::Greenwich;

const LocalDateTime start = LocalDateTime::FromFields(1900, 1, 1);
const LocalDateTime end = LocalDateTime::FromFields(2100, 1, 1);

const std::vector<MoonPhaseType> allPhases{
    MoonPhaseType::NewMoon,       MoonPhaseType::WaxingCrescent, MoonPhaseType::FirstQuarter,
    MoonPhaseType::WaxingGibbous, MoonPhaseType::FullMoon,       MoonPhaseType::WaningGibbous,
    MoonPhaseType::LastQuarter,   MoonPhaseType::WaningCrescent};

TaskFuture<std::vector<Event>> StartLunarPhases()
{
    return std::make_shared<LunarPhasesGenerator>(Geocentric(), Greenwich(), start, end, nullptr)
        ->GetAsync(allPhases, [](int) {}, {});
}

TaskFuture<std::vector<Event>> StartSignIngresses()
{
    return std::make_shared<SignIngressesGenerator>(Geocentric(), Greenwich(), start, end, nullptr)
        ->GetAsync(bench::GeocentricBodies(0, 9), [](int) {}, {});
}

using StartSearch = TaskFuture<std::vector<Event>> (*)();

void MeasureOneSearch(benchmark::State& state, StartSearch startSearch)
{
    bench::MeasureSearchAgainstBare(state, [&] { return startSearch().get(); });
}

void RestartPool(int workers)
{
    SwissEphemerisThreadPool::Shutdown();
    SwissEphemerisThreadPool::InitializeAsync(workers).get();
}

// Wall time of `count` searches started together.
double TogetherMs(StartSearch startSearch, int count)
{
    auto begin = std::chrono::steady_clock::now();
    std::vector<TaskFuture<std::vector<Event>>> searches;
    for (int i = 0; i < count; ++i)
        searches.push_back(startSearch());
    for (auto& search : searches)
        benchmark::DoNotOptimize(search.get());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

// One search alone and eight together, side by side on the same eight-worker pool.
void MeasureEightTogether(benchmark::State& state, StartSearch startSearch)
{
    RestartPool(8);
    double oneMs = 0, eightMs = 0;
    for (auto _ : state) {
        oneMs += TogetherMs(startSearch, 1);
        eightMs += TogetherMs(startSearch, 8);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["one_alone_ms"] = oneMs / iterations;
    state.counters["eight_together_ms"] = eightMs / iterations;
    state.counters["together_over_one"] = eightMs / oneMs;
    state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}

}  // namespace

// One search takes ten to thirty seconds and the sign-ingress call log is several hundred
// megabytes, so each runs once.
BENCHMARK_CAPTURE(MeasureOneSearch, LunarPhases, StartLunarPhases)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(MeasureOneSearch, SignIngressesSunToPluto, StartSignIngresses)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(MeasureEightTogether, LunarPhases, StartLunarPhases)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(MeasureEightTogether, SignIngressesSunToPluto, StartSignIngresses)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv)
{
    orbalt::bench::Initialize(argv[0]);
    benchmark::AddCustomContext("cores", std::to_string(std::thread::hardware_concurrency()));
    return orbalt::bench::RunRegistered(argc, argv);
}
