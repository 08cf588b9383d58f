// The grand trines among the Sun to Pluto over a century: the time of one search and its
// ratio to the bare library work it makes.
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "base/LocalDateTime.h"
#include "events/generators/GrandTrinesGenerator.h"

namespace {

using namespace orbalt;

constexpr double aspectOrb = 3.0;

void BM_GrandTrines1900To2000(benchmark::State& state)
{
    auto ephemeris = bench::Geocentric();
    const std::vector<Body> bodies = bench::GeocentricBodies(0, 9);
    bench::MeasureSearchAgainstBare(state, [&] {
        auto generator =
            std::make_shared<GrandTrinesGenerator>(ephemeris, bench::Greenwich(), LocalDateTime::FromFields(1900, 1, 1),
                                                   LocalDateTime::FromFields(2000, 1, 1), nullptr);
        return generator->GetAsync(bodies, bodies, bodies, aspectOrb, [](int) {}, {}).get();
    });
}

}  // namespace

BENCHMARK(BM_GrandTrines1900To2000)->Unit(benchmark::kMillisecond)->Iterations(1);

ORBALT_BENCHMARK_MAIN();
