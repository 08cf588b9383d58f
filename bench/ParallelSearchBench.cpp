// Mundane parallels and contraparallels of the ten planets, Sun to Pluto, in declination:
// the time of one search against the bare library work it makes.
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "events/generators/MundaneParallelsGenerator.h"

namespace {

using namespace orbalt;

void MundaneParallelsOfTheTenPlanets(benchmark::State& state, int firstYear, int lastYear)
{
    auto ephemeris = bench::Geocentric(ReferencePlane::Equatorial);
    const std::vector<Body> planets = bench::GeocentricBodies(0, 9);
    LocalDateTime start = LocalDateTime::FromFields(firstYear, 1, 1);
    LocalDateTime end = LocalDateTime::FromFields(lastYear, 1, 1);
    bench::MeasureSearchAgainstBare(state, [&] {
        auto generator =
            std::make_shared<MundaneParallelsGenerator>(ephemeris, bench::Greenwich(), start, end, nullptr);
        return generator->GetAsync(planets, planets, {}, {}).get();
    });
}

}  // namespace

// The century is the measure; one search takes tens of seconds and its call log a few
// gigabytes, so it runs once. The single year is the quick look.
BENCHMARK_CAPTURE(MundaneParallelsOfTheTenPlanets, Years1900To2000, 1900, 2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(MundaneParallelsOfTheTenPlanets, Year2000, 2000, 2001)->Unit(benchmark::kMillisecond)->Iterations(5);

ORBALT_BENCHMARK_MAIN();
