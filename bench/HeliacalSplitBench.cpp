// A heliacal phenomenon search seen from Greenwich, split over the pool: Mercury to Saturn
// over 1950-2050 and 2400-2500, and the Moon to Saturn and to Neptune over 1950-2050 (the
// walk of Uranus ends in 1986 where the pieces' warm-ups after it find phenomena, so each of
// its later pieces is scanned again, one after another). Each prints how long
// the run took ("run_ms"), when its progress first said 100 ("progress_100_ms"), the
// processor time it used against the time it took ("busy_cores": the workers it kept busy)
// and the number of events. A run whose pieces are scanned again after the scan shows a
// busy_cores far below the workers' count; its progress_100_ms is never before its run_ms.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "events/generators/HeliacalPhenomenonGenerator.h"

namespace {

using namespace orbalt;

double CpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void HeliacalRun(benchmark::State& state, int fromYear, int firstBody, int lastBody)
{
    using Clock = std::chrono::steady_clock;
    double runMs = 0.0, progressMs = 0.0, cpuMs = 0.0;
    std::size_t events = 0;
    for (auto _ : state) {
        auto generator = std::make_shared<HeliacalPhenomenonGenerator>(
            bench::Geocentric(), bench::Greenwich(), LocalDateTime::FromFields(fromYear, 1, 1),
            LocalDateTime::FromFields(fromYear + 100, 1, 1), nullptr);
        const auto begin = Clock::now();
        auto hundredAt = std::make_shared<std::atomic<double>>(-1.0);
        const double cpu = CpuMilliseconds();
        const std::vector<Event> found =
            generator
                ->GetAsync(bench::GeocentricBodies(firstBody, lastBody),
                           [begin, hundredAt](int percent) {
                               if (percent == 100)
                                   hundredAt->store(
                                       std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
                           },
                           {})
                .get();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        cpuMs += CpuMilliseconds() - cpu;
        runMs += ms;
        progressMs += hundredAt->load();
        events = found.size();
        state.SetIterationTime(ms / 1000.0);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["run_ms"] = runMs / iterations;
    state.counters["progress_100_ms"] = progressMs / iterations;
    state.counters["busy_cores"] = cpuMs / runMs;
    state.counters["events"] = static_cast<double>(events);
}

}  // namespace

// Each run takes seconds, so each runs once.
BENCHMARK_CAPTURE(HeliacalRun, MercuryToSaturnGreenwich1950To2050, 1950, 2, 6)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(HeliacalRun, MercuryToSaturnGreenwich2400To2500, 2400, 2, 6)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(HeliacalRun, MoonToSaturnGreenwich1950To2050, 1950, 1, 6)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

BENCHMARK_CAPTURE(HeliacalRun, MoonToNeptuneGreenwich1950To2050, 1950, 1, 8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

int main(int argc, char** argv)
{
    orbalt::bench::Initialize(argv[0], 8);
    benchmark::AddCustomContext("cores", std::to_string(std::thread::hardware_concurrency()));
    return orbalt::bench::RunRegistered(argc, argv);
}
