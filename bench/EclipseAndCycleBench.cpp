// Time per search of the eclipse and retrograde-cycle generators over 1900-2100, against
// the bare library work each search makes (the "ratio" counter; the aim is 1.2 or less).
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/Location.h"
#include "events/generators/LunarEclipseGenerator.h"
#include "events/generators/RetrogradeCyclesGenerator.h"
#include "events/generators/SolarEclipseGenerator.h"

namespace {

using namespace orbalt;

const Location greenwich("Greenwich", "Etc/UTC", 51.4769, 0.0, 0.0);
const LocalDateTime start = LocalDateTime::FromFields(1900, 1, 1);
const LocalDateTime end = LocalDateTime::FromFields(2100, 1, 1);

std::shared_ptr<Ephemeris> Geocentric()
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
}

// Mercury to Pluto, as the geocentric body table names them.
std::vector<Body> Planets(int first, int last)
{
    std::vector<Body> bodies;
    const std::shared_ptr<Ephemeris> ephemeris = Geocentric();
    const auto& table = ephemeris->EphemerisBodies().BodiesByNbr();
    for (int nbr = first; nbr <= last; ++nbr)
        bodies.push_back(table.at(nbr));
    return bodies;
}

void BM_SolarEclipses(benchmark::State& state)
{
    const std::vector<SolarEclipseType> types{SolarEclipseType::Total, SolarEclipseType::Annular,
                                              SolarEclipseType::Partial, SolarEclipseType::Hybrid};
    std::size_t found = 0;
    bench::MeasureAgainstBare(state, [&] {
        auto generator = std::make_shared<SolarEclipseGenerator>(Geocentric(), greenwich, start, end, nullptr);
        found = generator->GetAsync(types, [](int) {}, {}).get().size();
    });
    state.counters["events"] = static_cast<double>(found);
}

void BM_LunarEclipses(benchmark::State& state)
{
    const std::vector<LunarEclipseType> types{LunarEclipseType::Total, LunarEclipseType::Partial,
                                              LunarEclipseType::Penumbral};
    std::size_t found = 0;
    bench::MeasureAgainstBare(state, [&] {
        auto generator = std::make_shared<LunarEclipseGenerator>(Geocentric(), greenwich, start, end, nullptr);
        found = generator->GetAsync(types, [](int) {}, {}).get().size();
    });
    state.counters["events"] = static_cast<double>(found);
}

// Arguments: the first and last body number of the search.
void BM_RetrogradeCycles(benchmark::State& state)
{
    const std::vector<Body> bodies = Planets(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t found = 0;
    bench::MeasureAgainstBare(state, [&] {
        auto generator = std::make_shared<RetrogradeCyclesGenerator>(Geocentric(), greenwich, start, end, nullptr);
        found = generator->GetAsync(bodies, [](int) {}, {}).get().size();
    });
    state.counters["events"] = static_cast<double>(found);
}

}  // namespace

BENCHMARK(BM_SolarEclipses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LunarEclipses)->Unit(benchmark::kMillisecond);
// Mercury to Pluto in one search, then each planet alone.
BENCHMARK(BM_RetrogradeCycles)
    ->Args({2, 9})
    ->Args({2, 2})
    ->Args({3, 3})
    ->Args({4, 4})
    ->Args({5, 5})
    ->Args({6, 6})
    ->Args({7, 7})
    ->Args({8, 8})
    ->Args({9, 9})
    ->Unit(benchmark::kMillisecond);

ORBALT_BENCHMARK_MAIN();
