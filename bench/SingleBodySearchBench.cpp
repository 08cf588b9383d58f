// The lunar-phase search and the sign-ingress search of the Sun to Pluto over 1900-2100:
// the time of one search against the bare library work it makes (the "ratio" counter; the
// aim is 1.2 or less), and eight such searches started together on a pool of eight
// workers against a pool of one.
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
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

std::future<std::vector<Event>> StartLunarPhases()
{
    return std::make_shared<LunarPhasesGenerator>(Geocentric(), Greenwich(), start, end, nullptr)
        ->GetAsync(allPhases, [](int) {}, {});
}

std::future<std::vector<Event>> StartSignIngresses()
{
    return std::make_shared<SignIngressesGenerator>(Geocentric(), Greenwich(), start, end, nullptr)
        ->GetAsync(bench::GeocentricBodies(0, 9), [](int) {}, {});
}

using StartSearch = std::future<std::vector<Event>> (*)();

void MeasureOneSearch(benchmark::State& state, StartSearch startSearch)
{
    bench::MeasureSearchAgainstBare(state, [&] { return startSearch().get(); });
}

// Without a count, the pool's own default: one worker per core, at most eight.
void RestartPool(std::optional<int> workers = std::nullopt)
{
    SwissEphemerisThreadPool::Shutdown();
    SwissEphemerisThreadPool::InitializeAsync(workers).get();
}

// Wall time of eight searches started together.
double EightTogetherMs(StartSearch startSearch)
{
    auto begin = std::chrono::steady_clock::now();
    std::vector<std::future<std::vector<Event>>> searches;
    for (int i = 0; i < 8; ++i)
        searches.push_back(startSearch());
    for (auto& search : searches)
        benchmark::DoNotOptimize(search.get());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

// Both pools in one benchmark, so that the speed-up compares runs made side by side.
void MeasureEightTogether(benchmark::State& state, StartSearch startSearch)
{
    double oneWorkerMs = 0, eightWorkersMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RestartPool(1);
        state.ResumeTiming();
        oneWorkerMs += EightTogetherMs(startSearch);
        state.PauseTiming();
        RestartPool(8);
        state.ResumeTiming();
        eightWorkersMs += EightTogetherMs(startSearch);
    }
    RestartPool();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["one_worker_ms"] = oneWorkerMs / iterations;
    state.counters["eight_workers_ms"] = eightWorkersMs / iterations;
    state.counters["speedup"] = oneWorkerMs / eightWorkersMs;
    state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}

}  // namespace

// One search takes ten to thirty seconds and the sign-ingress call log is several hundred
// megabytes, so each runs once; eight searches on one worker take minutes.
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
