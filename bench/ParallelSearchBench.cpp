// Mundane parallels and contraparallels of the ten planets, Sun to Pluto, in declination:
// the time of one search against the bare library work it makes.
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/Location.h"
#include "events/generators/MundaneParallelsGenerator.h"

namespace {

using namespace orbalt;

void MundaneParallelsOfTheTenPlanets(benchmark::State& state, int firstYear, int lastYear)
{
    auto ephemeris =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Equatorial);
    std::vector<Body> planets;
    for (int nbr = 0; nbr <= 9; ++nbr)
        planets.push_back(ephemeris->EphemerisBodies().BodiesByNbr().at(nbr));
    Location greenwich("Greenwich", "Etc/UTC", 51.4769, 0.0, 0.0);
    LocalDateTime start = LocalDateTime::FromFields(firstYear, 1, 1);
    LocalDateTime end = LocalDateTime::FromFields(lastYear, 1, 1);

    std::size_t eventCount = 0;
    bench::MeasureAgainstBare(state, [&] {
        auto generator = std::make_shared<MundaneParallelsGenerator>(ephemeris, greenwich, start, end, nullptr);
        std::vector<Event> events = generator->GetAsync(planets, planets, {}, {}).get();
        eventCount = events.size();
        benchmark::DoNotOptimize(events);
    });
    state.counters["events"] = static_cast<double>(eventCount);
}

}  // namespace

// The century is the measure; one search takes tens of seconds and its call log a few
// gigabytes, so it runs once. The single year is the quick look.
BENCHMARK_CAPTURE(MundaneParallelsOfTheTenPlanets, Years1900To2000, 1900, 2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(MundaneParallelsOfTheTenPlanets, Year2000, 2000, 2001)->Unit(benchmark::kMillisecond)->Iterations(5);

ORBALT_BENCHMARK_MAIN();
