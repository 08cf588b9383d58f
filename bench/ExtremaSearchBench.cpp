// Time per search of the latitude and speed extremum generators over one year, for the
// selections that make their scans longest: every planet from the Sun to Pluto, geocentric
// with the Moon (the smallest step) and heliocentric (the longest cycles). The search covers
// a margin on both sides of the year, longest for the slowest body; each body is scanned
// over its own margin at its own step, so the slow bodies' long margins take whole days.
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "ephemeris/EphemerisBodiesFactory.h"
#include "ephemeris/EphemerisFactory.h"
#include "events/generators/LatitudeExtremaGenerator.h"
#include "events/generators/SpeedExtremaGenerator.h"

namespace {

using namespace orbalt;

using bench::Greenwich;

const LocalDateTime start = LocalDateTime::FromFields(2024, 1, 1);
const LocalDateTime end = LocalDateTime::FromFields(2025, 1, 1);

std::vector<Body> HeliocentricPlanets()
{
    std::vector<Body> bodies;
    for (int number : {2, 3, 14, 4, 5, 6, 7, 8, 9})
        bodies.push_back(EphemerisBodiesFactory::Build(CoordinateOrigin::Heliocentric)->BodiesByNbr().at(number));
    return bodies;
}

template <typename Generator>
void MeasureSearch(benchmark::State& state, CoordinateOrigin origin, const std::vector<Body>& bodies)
{
    std::size_t events = 0;
    for (auto _ : state) {
        auto ephemeris = EphemerisFactory::Build(ZodiacSystem::Tropical, origin, ReferencePlane::Ecliptic);
        auto generator = std::make_shared<Generator>(ephemeris, Greenwich(), start, end, nullptr);
        events = generator->GetAsync(bodies, [](int) {}, {}).get().size();
    }
    state.counters["events"] = static_cast<double>(events);
}

void BM_LatitudeExtremaGeocentricSunToPluto(benchmark::State& state)
{
    MeasureSearch<LatitudeExtremaGenerator>(state, CoordinateOrigin::Geocentric, bench::GeocentricBodies(0, 9));
}

void BM_SpeedExtremaGeocentricSunToPluto(benchmark::State& state)
{
    MeasureSearch<SpeedExtremaGenerator>(state, CoordinateOrigin::Geocentric, bench::GeocentricBodies(0, 9));
}

void BM_SpeedExtremaHeliocentricMercuryToPluto(benchmark::State& state)
{
    MeasureSearch<SpeedExtremaGenerator>(state, CoordinateOrigin::Heliocentric, HeliocentricPlanets());
}

}  // namespace

BENCHMARK(BM_LatitudeExtremaGeocentricSunToPluto)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SpeedExtremaGeocentricSunToPluto)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SpeedExtremaHeliocentricMercuryToPluto)->Unit(benchmark::kMillisecond)->Iterations(1);

ORBALT_BENCHMARK_MAIN()
