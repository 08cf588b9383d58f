/*
 * Creates one study for each row of the Cases table and compares its body lists, orbs, house
 * system and start time with the row. The fixture fills the workspace defaults and the presets
 * from the same constants the rows are written with, so input and expectation change together. No
 * events are generated and nothing is saved: a row ends once the new study's settings have been
 * compared.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "viewmodels/KindStudyViewModel.h"
#include "workspace/NewStudyCommandManager.h"
#include "workspace/StudyTestSupport.h"

// Which default each new study takes where: every body-list category's default preset has a
// body of its own and the two default orbs differ, so a list filled from the wrong category
// or an orb taken from the wrong default shows.
namespace orbalt::test {
namespace {

// A fixed zone is enough, since none of the checks here depends on the place.
class AnyZone final : public ITimeZoneLookup {
public:
    std::string ZoneIdOf(double, double) const override { return "America/New_York"; }
};

// Both values also differ from the built-in 3 degrees, so an orb that ignores the workspace
// defaults shows too.
constexpr double DefaultAspectOrb = 2.0;
constexpr double DefaultTransitOrb = 5.0;

// The bodies of each category's default preset. The single lists' preset holds an inferior
// and a superior planet, so that the lists of the planetary cycles each keep one of them.
constexpr int Mercury = 2, Saturn = 6;
// From {2, 6} the maximum elongations and the inferior cycles must keep {2} and the superior
// cycles {6}; the other lists fed by this preset keep both.
const std::vector<int> SingleBodies{Mercury, Saturn};
// No number is used twice, and 6 is skipped because the single preset has it. A ticked body
// therefore names its category: an inner list holding 5 was filled from the triple preset, one
// holding 3 from the dual.
constexpr int DualInnerBody = 3, DualOuterBody = 4, TripleInnerBody = 5, TripleMiddleBody = 7, TripleOuterBody = 8,
              NatalBody = 9;

// What one kind must take from the defaults; the type name is both the argument of CreateStudy and
// the name of the test instance.
struct SettingsCase {
    const char* TypeName;
    // The bodies each list ticks; a list the map does not name must not exist.
    std::map<BodyListRole, std::vector<int>> Bodies;
    // A role missing from the map must be missing from the study as well, and is checked as such.
    std::map<OrbRole, double> Orbs;
};

using enum BodyListRole;
using enum OrbRole;

// These maps are copied into Cases when the program starts. Objects at namespace scope are
// initialized in the order they are written, so the maps, and the body constants they use, must
// stay above the table.
const std::map<BodyListRole, std::vector<int>> SingleList{{Single, SingleBodies}};
const std::map<BodyListRole, std::vector<int>> DualLists{{Inner, {DualInnerBody}}, {Outer, {DualOuterBody}}};
// Shares the inner and outer roles with the dual lists but expects other bodies, so mixing up the
// dual and triple presets fails.
const std::map<BodyListRole, std::vector<int>> TripleLists{
    {Inner, {TripleInnerBody}}, {Middle, {TripleMiddleBody}}, {Outer, {TripleOuterBody}}};
const std::map<BodyListRole, std::vector<int>> DualNatalLists{
    {Inner, {DualInnerBody}}, {Outer, {DualOuterBody}}, {Natal, {NatalBody}}};
const std::map<BodyListRole, std::vector<int>> TripleNatalLists{
    {Inner, {TripleInnerBody}}, {Middle, {TripleMiddleBody}}, {Outer, {TripleOuterBody}}, {Natal, {NatalBody}}};
// The transiting list expects the bodies of the single preset, while the natal list has a preset
// category of its own.
const std::map<BodyListRole, std::vector<int>> TransitNatalLists{{Transiting, SingleBodies}, {Natal, {NatalBody}}};

// Empty maps are expectations too: the lunar phases row demands a study with no body list and no
// orb.
const SettingsCase Cases[] = {
    {"MundaneStationsStudy", SingleList, {}},
    {"NodalTransitsStudy", SingleList, {}},
    {"LatitudeExtremaStudy", SingleList, {}},
    {"SpeedExtremaStudy", SingleList, {}},
    {"SolarLimitTransitsStudy", SingleList, {}},
    {"HeliacalPhenomenonStudy", SingleList, {}},
    {"MaximumElongationsStudy", {{Single, {Mercury}}}, {}},
    {"MundaneAspectsStudy", DualLists, {}},
    {"AspectHotspotsStudy", DualLists, {{Transit, DefaultTransitOrb}}},
    {"LunarPhasesStudy", {}, {}},
    {"GrandTrinesStudy", TripleLists, {{Aspect, DefaultAspectOrb}}},
    {"StelliumsStudy", TripleLists, {{Aspect, DefaultAspectOrb}}},
    {"TSquaresStudy", TripleLists, {{Aspect, DefaultAspectOrb}}},
    {"YodsStudy", TripleLists, {{Aspect, DefaultAspectOrb}}},
    {"TransitingAspectsStudy", TransitNatalLists, {{Transit, DefaultTransitOrb}}},
    {"TransitingParallelsStudy", TransitNatalLists, {}},
    {"StationActivationsStudy", TransitNatalLists, {{Transit, DefaultTransitOrb}}},
    {"HouseIngressesStudy", SingleList, {}},
    {"AspectActivationsStudy", DualNatalLists, {{Transit, DefaultTransitOrb}}},
    {"ConjunctionActivationsStudy", DualNatalLists, {{Transit, DefaultTransitOrb}}},
    {"ParallelActivationsStudy", DualNatalLists, {{Transit, DefaultTransitOrb}}},
    // The transiting midpoint parallels take the transit orb as their one orb ...
    {"TransitingMidpointParallelsStudy", DualNatalLists, {{Transit, DefaultTransitOrb}, {Orb, DefaultTransitOrb}}},
    {"GrandTrineActivationsStudy", TripleNatalLists, {{Aspect, DefaultAspectOrb}, {Transit, DefaultTransitOrb}}},
    {"StelliumActivationsStudy", TripleNatalLists, {{Aspect, DefaultAspectOrb}, {Transit, DefaultTransitOrb}}},
    {"TSquareActivationsStudy", TripleNatalLists, {{Aspect, DefaultAspectOrb}, {Transit, DefaultTransitOrb}}},
    {"YodActivationsStudy", TripleNatalLists, {{Aspect, DefaultAspectOrb}, {Transit, DefaultTransitOrb}}},
    {"SignIngressesStudy", SingleList, {}},
    {"HotspotTransitsStudy", SingleList, {}},
    {"StationHotspotsStudy", SingleList, {{Transit, DefaultTransitOrb}}},
    {"MundaneArcsStudy", SingleList, {}},
    {"RetrogradeCyclesStudy", SingleList, {}},
    {"InferiorPlanetaryCyclesStudy", {{Single, {Mercury}}}, {}},
    {"SuperiorPlanetaryCyclesStudy", {{Single, {Saturn}}}, {}},
    {"SolarEclipsesStudy", {}, {}},
    {"LunarEclipsesStudy", {}, {}},
    {"SolarEclipseHotspotsStudy", {}, {{Transit, DefaultTransitOrb}}},
    {"LunarEclipseHotspotsStudy", {}, {{Transit, DefaultTransitOrb}}},
    {"SolarEclipseActivationsStudy", {{Natal, {NatalBody}}}, {{Transit, DefaultTransitOrb}}},
    {"LunarEclipseActivationsStudy", {{Natal, {NatalBody}}}, {{Transit, DefaultTransitOrb}}},
    {"MundaneParallelsStudy", DualLists, {}},
    // ... the mundane ones the aspect orb; the midpoint parallels fill their transiting list
    // from the single list's default.
    {"BalancedParallelsStudy", DualLists, {{Orb, DefaultAspectOrb}}},
    {"MidpointParallelsStudy", {{Inner, {DualInnerBody}}, {Outer, {DualOuterBody}}, {Transiting, SingleBodies}},
     {{Orb, DefaultAspectOrb}}},
};

// Loads the defaults and presets once per row; the rows only read them.
class NewStudySettingsTest : public ::testing::TestWithParam<SettingsCase> {
protected:
    NewStudySettingsTest()
    {
        EnsurePool();
        workspace.Defaults = DefaultSettingsModel::BuiltIn(AnyZone());
        // Set after BuiltIn, whose assignment replaces the whole model and would wipe out earlier
        // changes.
        workspace.Defaults.AspectOrb = DefaultAspectOrb;
        workspace.Defaults.TransitOrb = DefaultTransitOrb;
        // Set outright, so that the house ingresses check does not rest on whatever the built-in
        // defaults choose.
        workspace.Defaults.HouseSystem = HouseSystem::Placidus;
        presets->Bodies = {{BodyPresetCategory::Single, SingleBodies},
                           {BodyPresetCategory::DualInner, {DualInnerBody}},
                           {BodyPresetCategory::DualOuter, {DualOuterBody}},
                           {BodyPresetCategory::TripleInner, {TripleInnerBody}},
                           {BodyPresetCategory::TripleMiddle, {TripleMiddleBody}},
                           {BodyPresetCategory::TripleOuter, {TripleOuterBody}},
                           {BodyPresetCategory::Natal, {NatalBody}}};
        catalogue = std::make_unique<NewStudyCommandManager>(workspace, presets, recording.Bundle());
    }

    RecordingServices recording;
    TestWorkspace workspace;
    std::shared_ptr<TestDefaultPresets> presets = std::make_shared<TestDefaultPresets>();
    std::unique_ptr<NewStudyCommandManager> catalogue;
};

TEST_P(NewStudySettingsTest, EachListTakesItsCategorysPresetAndEachOrbItsDefault)
{
    const SettingsCase& c = GetParam();
    KindStudyViewModel* study = catalogue->CreateStudy(c.TypeName);
    ASSERT_NE(study, nullptr);

    // The loop below finds each list the row names; equal counts then rule out a list the row does
    // not name.
    EXPECT_EQ(study->BodyLists().size(), c.Bodies.size());
    for (const auto& [role, bodies] : c.Bodies) {
        // The role is printed as its number, which tells apart the lists of one row in a failure
        // message.
        SCOPED_TRACE("list " + std::to_string(static_cast<int>(role)));
        const BodySelectionList* list = study->BodyList(role);
        // A role without a list gives null, so the check must be fatal before the pointer is used.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->SelectedNumbers(), bodies);
    }
    // Goes through all three roles and not just those in the row, so an unexpected orb is caught
    // as well.
    for (OrbRole role : {Aspect, Transit, Orb}) {
        SCOPED_TRACE("orb " + std::to_string(static_cast<int>(role)));
        const auto expected = c.Orbs.find(role);
        // Fatal because the code below trusts it: past this point a role in the row is known to
        // exist in the study, so its value may be read.
        ASSERT_EQ(study->HasOrb(role), expected != c.Orbs.end());
        if (expected == c.Orbs.end())
            continue;
        // Picks the getter that belongs to the role. For the transiting midpoint parallels,
        // Transit reads 5 from TransitOrb and Orb reads 5 from Orb, while Aspect has already been
        // skipped.
        const double orb = role == Aspect ? study->AspectOrb() : role == Transit ? study->TransitOrb() : study->Orb();
        EXPECT_EQ(orb, expected->second);
    }
    // The house ingresses take the default house system; the mundane arcs start at noon.
    EXPECT_EQ(study->HasHouseSystem(), std::string(c.TypeName) == "HouseIngressesStudy");
    if (study->HasHouseSystem()) {
        EXPECT_EQ(study->HouseSystem(), HouseSystem::Placidus);
    }
    EXPECT_EQ(study->HasStartTime(), std::string(c.TypeName) == "MundaneArcsStudy");
    if (study->HasStartTime()) {
        EXPECT_EQ(study->StartTime(), std::chrono::hours(12));
    }
}

// Uses the type names as instance names, so they must stay unique within Cases.
INSTANTIATE_TEST_SUITE_P(AllKinds, NewStudySettingsTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SettingsCase>& info) {
                             return std::string(info.param.TypeName);
                         });

}  // namespace
}  // namespace orbalt::test
