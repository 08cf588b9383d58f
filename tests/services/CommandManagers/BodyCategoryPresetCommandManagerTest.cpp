#include "services/CommandManagers/BodyCategoryPresetCommandManager.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace orbalt {
namespace {

// The rule a body list applies a preset by, whatever holds the list's ticks.
struct TickCase {
    const char* name;
    std::vector<int> offered;
    std::vector<int> preset;
    std::vector<int> ticked;
};

void PrintTo(const TickCase& tickCase, std::ostream* out) { *out << tickCase.name; }

class BodiesToTick : public testing::TestWithParam<TickCase> {};

TEST_P(BodiesToTick, AreThePresetsBodiesTheListOffers)
{
    const TickCase& tickCase = GetParam();
    auto offers = [&](int number) {
        return std::find(tickCase.offered.begin(), tickCase.offered.end(), number) != tickCase.offered.end();
    };
    std::vector<int> ticked = BodyCategoryPresetCommandManager::NumbersToTick(tickCase.preset, offers);
    std::sort(ticked.begin(), ticked.end());
    EXPECT_EQ(ticked, tickCase.ticked);
}

const TickCase TickCases[] = {
    {"OnlyOfferedBodies", {0, 1, 2}, {1, 2, 7}, {1, 2}},
    {"EarthForTheSunInAHeliocentricList", {14, 2, 3}, {0, 2}, {2, 14}},
    {"SunForTheEarthInAGeocentricList", {0, 1}, {14}, {0}},
    {"BothOfferedKeepTheirOwn", {0, 14}, {0}, {0}},
    {"NeitherOffered", {1, 2}, {0, 14}, {}},
    {"SunAndEarthInOnePresetTickTheOneOnce", {14, 1}, {0, 14, 1}, {1, 14}},
    {"EmptyPresetTicksNothing", {0, 1}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, BodiesToTick, testing::ValuesIn(TickCases),
                         [](const testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbalt
