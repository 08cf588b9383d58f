// How the clean-up of the extremum searches grows with what the scan found. Heliocentric
// Pluto's speed is the noisiest list of raw extremes (tens of thousands of wiggles a
// millennium, a noise window of 31 years): its whole search over 500, 1000 and 3000 years,
// whose time should grow with the years. Then the noise filter alone on made-up noise of
// the Moon, from 50,000 to 800,000 raw extremes, with the fitted growth ("BigO").
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "ephemeris/EphemerisBodiesFactory.h"
#include "ephemeris/EphemerisFactory.h"
#include "events/generators/SpeedExtremaGenerator.h"

namespace {

using namespace orbalt;

using bench::Greenwich;

// The years centred on 2000.
void BM_SpeedExtremaHeliocentricPluto(benchmark::State& state)
{
    const int years = static_cast<int>(state.range(0));
    const LocalDateTime start = LocalDateTime::FromFields(2000 - years / 2, 1, 1);
    const LocalDateTime end = LocalDateTime::FromFields(2000 + years / 2, 1, 1);
    const Body pluto = EphemerisBodiesFactory::Build(CoordinateOrigin::Heliocentric)->BodiesByNbr().at(9);
    std::size_t events = 0;
    for (auto _ : state) {
        auto ephemeris =
            EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Heliocentric, ReferencePlane::Ecliptic);
        auto generator = std::make_shared<SpeedExtremaGenerator>(ephemeris, Greenwich(), start, end, nullptr);
        events = generator->GetAsync({pluto}, [](int) {}, {}).get().size();
    }
    state.counters["events"] = static_cast<double>(events);
    state.counters["ms_per_century"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * years / 100.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Raw extremes of the Moon's speed as a noisy scan leaves them: a minimum and a maximum
// every 0.05 day, their values on a coarse grid so that many tie.
std::vector<ExtremumCandidate> NoisyMoon(std::size_t count)
{
    std::vector<ExtremumCandidate> candidates;
    candidates.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const bool maximum = i % 2 == 1;
        const double value = (maximum ? 15.0 : 12.0) + static_cast<double>((i * 7919) % 101) * 1e-5;
        candidates.push_back({Event(DateTimeUTC(2451545.0 + 0.05 * static_cast<double>(i)), "Etc/UTC",
                                    maximum ? EventType::SpeedMaximum : EventType::SpeedMinimum, "",
                                    {"Moon", "0", "0", "0", "0", "0"}),
                              value});
    }
    return candidates;
}

void BM_NoiseFilter(benchmark::State& state)
{
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    auto generator = std::make_shared<SpeedExtremaGenerator>(
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic),
        Greenwich(), LocalDateTime::FromFields(2000, 1, 1), LocalDateTime::FromFields(2001, 1, 1), nullptr);
    const std::unordered_map<std::string, int> names = {{"Moon", 1}};
    const std::vector<ExtremumCandidate> raw = NoisyMoon(count);
    std::size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ExtremumCandidate> candidates = raw;
        state.ResumeTiming();
        generator->FilterNoiseEvents(candidates, names);
        kept = candidates.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
    state.SetComplexityN(static_cast<std::int64_t>(count));
}

}  // namespace

BENCHMARK(BM_SpeedExtremaHeliocentricPluto)->Arg(500)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NoiseFilter)
    ->RangeMultiplier(2)
    ->Range(50000, 800000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

ORBALT_BENCHMARK_MAIN()
