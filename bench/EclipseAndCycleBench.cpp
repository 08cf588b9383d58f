// Time per search of the eclipse and retrograde-cycle generators over 1900-2100, against
// the bare library work each search makes (the "ratio" counter; the aim is 1.2 or less).
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "events/generators/LunarEclipseGenerator.h"
#include "events/generators/RetrogradeCyclesGenerator.h"
#include "events/generators/SolarEclipseGenerator.h"

namespace {

using namespace orbalt;

using bench::Geocentric;
using bench::Greenwich;

const LocalDateTime start = LocalDateTime::FromFields(1900, 1, 1);
const LocalDateTime end = LocalDateTime::FromFields(2100, 1, 1);

void BM_SolarEclipses(benchmark::State& state)
{
    const std::vector<SolarEclipseType> types{SolarEclipseType::Total, SolarEclipseType::Annular,
                                              SolarEclipseType::Partial, SolarEclipseType::Hybrid};
    bench::MeasureSearchAgainstBare(state, [&] {
        auto generator = std::make_shared<SolarEclipseGenerator>(Geocentric(), Greenwich(), start, end, nullptr);
        return generator->GetAsync(types, [](int) {}, {}).get();
    });
}

void BM_LunarEclipses(benchmark::State& state)
{
    const std::vector<LunarEclipseType> types{LunarEclipseType::Total, LunarEclipseType::Partial,
                                              LunarEclipseType::Penumbral};
    bench::MeasureSearchAgainstBare(state, [&] {
        auto generator = std::make_shared<LunarEclipseGenerator>(Geocentric(), Greenwich(), start, end, nullptr);
        return generator->GetAsync(types, [](int) {}, {}).get();
    });
}

// Arguments: the first and last body number of the search.
void BM_RetrogradeCycles(benchmark::State& state)
{
    const std::vector<Body> bodies =
        bench::GeocentricBodies(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    bench::MeasureSearchAgainstBare(state, [&] {
        auto generator = std::make_shared<RetrogradeCyclesGenerator>(Geocentric(), Greenwich(), start, end, nullptr);
        return generator->GetAsync(bodies, [](int) {}, {}).get();
    });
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
