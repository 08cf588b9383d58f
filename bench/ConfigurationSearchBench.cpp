// The grand trines among the Sun to Pluto over a century: the time of one search and its
// ratio to the bare library work it makes.
#include <vector>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/Location.h"
#include "events/generators/GrandTrinesGenerator.h"

namespace {

using namespace orbalt;

constexpr int sunToPluto[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr double aspectOrb = 3.0;

void BM_GrandTrines1900To2000(benchmark::State& state)
{
    auto ephemeris =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
    std::vector<Body> bodies;
    for (int nbr : sunToPluto)
        bodies.push_back(ephemeris->EphemerisBodies().BodiesByNbr().at(nbr));
    Location greenwich("Greenwich", "Etc/UTC", 51.4769, 0.0, 0.0);
    std::size_t found = 0;
    bench::MeasureAgainstBare(state, [&] {
        auto generator =
            std::make_shared<GrandTrinesGenerator>(ephemeris, greenwich, LocalDateTime::FromFields(1900, 1, 1),
                                                   LocalDateTime::FromFields(2000, 1, 1), nullptr);
        found = generator->GetAsync(bodies, bodies, bodies, aspectOrb, [](int) {}, {}).get().size();
    });
    state.counters["events"] = static_cast<double>(found);
}

}  // namespace

BENCHMARK(BM_GrandTrines1900To2000)->Unit(benchmark::kMillisecond)->Iterations(1);

ORBALT_BENCHMARK_MAIN();
