// Long studies split over the worker pool against the same studies as one work item, on a
// pool of eight workers: lunar phases (all eight) 1900-2100, sign ingresses of the Sun to
// Pluto 1900-2100 and mundane aspects of the Sun to Pluto (Ptolemaic aspects) 1900-2000.
// Each prints both times ("single_ms", "split_ms"), their ratio ("speedup") and whether the
// two lists are the same row for row, text for text ("identical", 1 when they are). The
// aims on eight cores: lunar phases split in 3 s at most, the other two at least five times
// faster split than single. Eight lunar-phase studies started together, split, take in
// total no longer than eight single-piece ones ("eight_split_over_single", aim 1 or less).
// The machine's load average when each ran is the "load1" counter.
//
// A cancel beside a long run: the sign ingresses asked to stop one second after they start,
// alone and while the mundane aspects hold every worker; "cancel_alone_ms" and
// "cancel_beside_ms" are the times from the cancel until the run has ended (aim: both
// within a step of the search, a few milliseconds).
#include <chrono>
#include <cstdio>
#include <fstream>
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
#include "events/generators/MundaneAspectsGenerator.h"
#include "events/generators/SignIngressesGenerator.h"

namespace {

using namespace orbalt;

using bench::Geocentric;
using bench::Greenwich;

LocalDateTime Year(int year) { return LocalDateTime::FromFields(year, 1, 1); }

const std::vector<MoonPhaseType> allPhases{
    MoonPhaseType::NewMoon,       MoonPhaseType::WaxingCrescent, MoonPhaseType::FirstQuarter,
    MoonPhaseType::WaxingGibbous, MoonPhaseType::FullMoon,       MoonPhaseType::WaningGibbous,
    MoonPhaseType::LastQuarter,   MoonPhaseType::WaningCrescent};

using Study = std::function<TaskFuture<std::vector<Event>>(const SearchSplit&)>;

TaskFuture<std::vector<Event>> LunarPhases(const SearchSplit& split)
{
    auto generator = std::make_shared<LunarPhasesGenerator>(Geocentric(), Greenwich(), Year(1900), Year(2100), nullptr);
    generator->SetSplit(split);
    return generator->GetAsync(allPhases, [](int) {}, {});
}

TaskFuture<std::vector<Event>> SignIngresses(const SearchSplit& split)
{
    auto generator =
        std::make_shared<SignIngressesGenerator>(Geocentric(), Greenwich(), Year(1900), Year(2100), nullptr);
    generator->SetSplit(split);
    return generator->GetAsync(bench::GeocentricBodies(0, 9), [](int) {}, {});
}

TaskFuture<std::vector<Event>> MundaneAspects(const SearchSplit& split)
{
    auto generator =
        std::make_shared<MundaneAspectsGenerator>(Geocentric(), Greenwich(), Year(1900), Year(2000), nullptr);
    generator->SetSplit(split);
    return generator->GetAsync(bench::GeocentricBodies(0, 9), bench::GeocentricBodies(0, 9),
                               {0.0, 60.0, 90.0, 120.0, 180.0}, [](int) {}, {});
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

void RestartPool(int workers)
{
    SwissEphemerisThreadPool::Shutdown();
    SwissEphemerisThreadPool::InitializeAsync(workers).get();
}

void SingleAgainstSplit(benchmark::State& state, Study study)
{
    RestartPool(8);
    double singleMs = 0, splitMs = 0;
    bool identical = true;
    std::size_t events = 0;
    for (auto _ : state) {
        std::vector<Event> single, split;
        singleMs += Milliseconds([&] { single = study(SearchSplit::SinglePiece()).get(); });
        splitMs += Milliseconds([&] { split = study(SearchSplit{}).get(); });
        identical = identical && SameRows(single, split);
        events = split.size();
        state.SetIterationTime(splitMs / 1000.0);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["single_ms"] = singleMs / iterations;
    state.counters["split_ms"] = splitMs / iterations;
    state.counters["speedup"] = singleMs / splitMs;
    state.counters["identical"] = identical ? 1.0 : 0.0;
    state.counters["events"] = static_cast<double>(events);
    state.counters["load1"] = LoadAverage();
}

// Wall time of eight studies started together.
double EightTogetherMs(const SearchSplit& split)
{
    return Milliseconds([&] {
        std::vector<TaskFuture<std::vector<Event>>> studies;
        for (int i = 0; i < 8; ++i)
            studies.push_back(LunarPhases(split));
        for (auto& study : studies)
            benchmark::DoNotOptimize(study.get());
    });
}

void EightLunarPhaseStudies(benchmark::State& state)
{
    RestartPool(8);
    double singleMs = 0, splitMs = 0;
    for (auto _ : state) {
        singleMs += EightTogetherMs(SearchSplit::SinglePiece());
        splitMs += EightTogetherMs(SearchSplit{});
        state.SetIterationTime(splitMs / 1000.0);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["eight_single_ms"] = singleMs / iterations;
    state.counters["eight_split_ms"] = splitMs / iterations;
    state.counters["eight_split_over_single"] = splitMs / singleMs;
    state.counters["load1"] = LoadAverage();
}

TaskFuture<std::vector<Event>> SignIngressesUntil(const std::stop_token& token)
{
    auto generator =
        std::make_shared<SignIngressesGenerator>(Geocentric(), Greenwich(), Year(1900), Year(2100), nullptr);
    return generator->GetAsync(bench::GeocentricBodies(0, 9), [](int) {}, token);
}

// Milliseconds from the cancel, one second after the start, until the run has ended.
double CancelMs()
{
    std::stop_source source;
    auto run = SignIngressesUntil(source.get_token());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return Milliseconds([&] {
        source.request_stop();
        run.wait();
    });
}

void CancelBesideALongRun(benchmark::State& state)
{
    RestartPool(8);
    double aloneMs = 0, besideMs = 0;
    for (auto _ : state) {
        aloneMs += CancelMs();
        std::stop_source longStop;
        auto generator =
            std::make_shared<MundaneAspectsGenerator>(Geocentric(), Greenwich(), Year(1900), Year(2000), nullptr);
        auto longRun = generator->GetAsync(bench::GeocentricBodies(0, 9), bench::GeocentricBodies(0, 9),
                                           {0.0, 60.0, 90.0, 120.0, 180.0}, [](int) {}, longStop.get_token());
        besideMs += CancelMs();
        longStop.request_stop();
        longRun.wait();
        state.SetIterationTime(besideMs / 1000.0);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["cancel_alone_ms"] = aloneMs / iterations;
    state.counters["cancel_beside_ms"] = besideMs / iterations;
    state.counters["load1"] = LoadAverage();
}

}  // namespace

// Each study takes seconds to a minute, so each runs once.
BENCHMARK_CAPTURE(SingleAgainstSplit, LunarPhases1900To2100, Study(LunarPhases))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(SingleAgainstSplit, SignIngressesSunToPluto1900To2100, Study(SignIngresses))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(SingleAgainstSplit, MundaneAspectsSunToPluto1900To2000, Study(MundaneAspects))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(EightLunarPhaseStudies)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(CancelBesideALongRun)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

int main(int argc, char** argv)
{
    orbalt::bench::Initialize(argv[0], 8);
    benchmark::AddCustomContext("cores", std::to_string(std::thread::hardware_concurrency()));
    return orbalt::bench::RunRegistered(argc, argv);
}
