/*
 * Tests two rules of BodyCategoryPresetCommandManager. The first chooses which bodies a preset
 * ticks in a list, with the Sun and the Earth standing in for each other when only one of them is
 * offered. The second concerns default marks: when a change cannot be saved, the command throws
 * IOError and the presets in memory keep the marks they were loaded with.
 */
#include "services/CommandManagers/BodyCategoryPresetCommandManager.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "base/Errors.h"
#include "services/AppData/AppDataService.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/PresetManager.h"
#include "support/Await.h"
#include "support/ReadOnlyFile.h"

namespace orbalt {
namespace {

// The rule a body list applies a preset by, whatever holds the list's ticks.
struct TickCase {
    const char* name;
    std::vector<int> offered;
    std::vector<int> preset;
    // The expected result, written in ascending order because the test sorts what it gets.
    std::vector<int> ticked;
};

void PrintTo(const TickCase& tickCase, std::ostream* out) { *out << tickCase.name; }

class BodiesToTick : public testing::TestWithParam<TickCase> {};

TEST_P(BodiesToTick, AreThePresetsBodiesTheListOffers)
{
    const TickCase& tickCase = GetParam();
    // NumbersToTick sees the list only through this predicate, so no real body list is needed.
    auto offers = [&](int number) {
        return std::find(tickCase.offered.begin(), tickCase.offered.end(), number) != tickCase.offered.end();
    };
    std::vector<int> ticked = BodyCategoryPresetCommandManager::NumbersToTick(tickCase.preset, offers);
    std::sort(ticked.begin(), ticked.end());
    EXPECT_EQ(ticked, tickCase.ticked);
}

// Body 0 is the Sun and 14 the Earth. With 14, 2 and 3 offered, preset {0, 2} finds no 0 and takes
// 14 instead, giving {2, 14}. For preset {0, 14, 1} with 14 and 1 offered, both 0 and 14 lead to
// 14, which must appear once.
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

// A body list with nothing ticked, of the inner category.
class InnerBodyList final : public BodyCategoryPresetCommandManager {
public:
    explicit InnerBodyList(std::shared_ptr<IPresetManager<SelectableBodiesPreset>> presets)
        : BodyCategoryPresetCommandManager(std::move(presets), nullptr, {}, BodyListCategory::DualInner)
    {
    }

protected:
    // The tests run only the default mark commands on this list, so it needs no selection and
    // TickBodies may do nothing.
    std::vector<int> SelectedBodyNumbers() const override { return {}; }
    void TickBodies(const std::vector<int>&) override {}
};

struct CategoryDefaultCase {
    const char* name;
    bool setDefault;  // else: clear the category's default
};

void PrintTo(const CategoryDefaultCase& c, std::ostream* out) { *out << c.name; }

class CategoryDefaultNotSaved : public testing::TestWithParam<CategoryDefaultCase> {};

// A category's default mark that could not be written goes back to where the file has it.
TEST_P(CategoryDefaultNotSaved, LeavesTheMarksAsTheFileHoldsThem)
{
    QTemporaryDir root;
    AppDataService appData("Orbalt", "VexoData", root.path());
    // A and B share category 1, with A as its default; C is the default of category 2. The name
    // matches the one the storage below is given, so the presets are loaded from here.
    test::ProtectFile(QDir(appData.AppFolder()).filePath("SelectableBodiesPresets.json"),
                      R"([{"Name":"A","BodyNumbers":[1],"IsDefault":true,"Category":1},)"
                      R"({"Name":"B","BodyNumbers":[2],"Category":1},)"
                      R"({"Name":"C","BodyNumbers":[3],"IsDefault":true,"Category":2}])");
    auto presets = std::make_shared<PresetManager<SelectableBodiesPreset>>(
        std::make_shared<JsonFilePresetStorage<SelectableBodiesPreset>>("SelectableBodiesPresets", appData, false));
    // Loading must finish first, because at(1) below needs the presets in place.
    test::Await(presets->LoadAsync());
    InnerBodyList list(presets);

    if (GetParam().setDefault)
        EXPECT_THROW(test::Await(list.ExecuteSetDefaultPresetCmd(presets->Presets().at(1).get())), IOError);
    else
        EXPECT_THROW(test::Await(list.ExecuteClearDefaultPresetCmd()), IOError);

    std::vector<bool> marks;
    for (const auto& preset : presets->Presets())
        marks.push_back(preset->IsDefault());
    // A keeps its mark, B gains none, and C in the other category is untouched, whichever command
    // failed.
    EXPECT_EQ(marks, (std::vector<bool>{true, false, true}));
}

INSTANTIATE_TEST_SUITE_P(Commands, CategoryDefaultNotSaved,
                         testing::Values(CategoryDefaultCase{"SetDefault", true}, CategoryDefaultCase{"ClearDefault", false}),
                         [](const testing::TestParamInfo<CategoryDefaultCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbalt
