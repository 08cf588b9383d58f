// Mundane aspects of the ten planets, Sun to Pluto, in all Ptolemaic aspects, waxing and
// waning: the time of one search against the bare library work it makes.
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "events/generators/MundaneAspectsGenerator.h"

namespace {

using namespace orbalt;

// Conjunction, sextile, square, trine and opposition, and the waning sextile, square and
// trine: directed angles, so each waning aspect is listed on its own.
const std::vector<double> ptolemaicAspects{0, 60, 90, 120, 180, 240, 270, 300};

void MundaneAspectsOfTheTenPlanets(benchmark::State& state, int firstYear, int lastYear)
{
    auto ephemeris = bench::Geocentric(ReferencePlane::Ecliptic);
    const std::vector<Body> planets = bench::GeocentricBodies(0, 9);
    LocalDateTime start = LocalDateTime::FromFields(firstYear, 1, 1);
    LocalDateTime end = LocalDateTime::FromFields(lastYear, 1, 1);
    bench::MeasureSearchAgainstBare(state, [&] {
        auto generator = std::make_shared<MundaneAspectsGenerator>(ephemeris, bench::Greenwich(), start, end, nullptr);
        return generator->GetAsync(planets, planets, ptolemaicAspects, {}, {}).get();
    });
}

}  // namespace

// The century is the measure; one search takes tens of seconds and its call log a few
// gigabytes, so it runs once. The single year is the quick look.
BENCHMARK_CAPTURE(MundaneAspectsOfTheTenPlanets, Years1900To2000, 1900, 2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(MundaneAspectsOfTheTenPlanets, Year2000, 2000, 2001)->Unit(benchmark::kMillisecond)->Iterations(5);

ORBALT_BENCHMARK_MAIN();
