#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/TaskFuture.h"
#include "events/generators/SignIngressesGenerator.h"
#include "filter_script/FilterScriptCompiler.h"
#include "filter_script/GeoFilterBodyPositions.h"

namespace orbalt::test {
namespace {

class ConcurrentRunsTest : public PoolTest {};

// The application builds a generator per run, but one generator run several times at once
// must still give every run the list it gives alone: the filter of one run never reads the
// positions another run filled.
TEST_F(ConcurrentRunsTest, RunsOfOneFilteredGeneratorAtOnceEachGiveTheSingleRunsList)
{
    auto ephemeris = Geocentric();
    auto filter = FilterScriptCompiler::CompileAsync<GeoFilterBodyPositions>(
                      "Body.Latitude > 0 && Sun.Longitude < 180 && Mars.Longitude > 10")
                      .get();
    auto generator = std::make_shared<SignIngressesGenerator>(ephemeris, Greenwich(), Local(2020, 1, 1),
                                                              Local(2024, 1, 1), filter);
    const std::vector<Body> moon = Bodies(*ephemeris, {Moon});
    const std::vector<Event> alone = Search(*generator, moon);
    ASSERT_GT(alone.size(), 50u);

    std::vector<TaskFuture<std::vector<Event>>> runs;
    for (int run = 0; run < 4; ++run)
        runs.push_back(generator->GetAsync(moon, IgnoreProgress(), {}));
    for (auto& run : runs)
        ExpectSameRows(Await(std::move(run)), alone);
}

}  // namespace
}  // namespace orbalt::test
