/*
 * Checks that PresetManagerDefaults finds the preset marked as default in each preset manager and
 * gives nothing where there is none. The managers are real ones loaded from memory: Preset makes
 * an entry, Loaded puts the entries behind a manager and waits for the load, and the test hands
 * the managers over in one struct. The second test shows that the answer follows a mark set after
 * the object was built.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "services/Presets/PresetManager.h"
#include "support/Await.h"
#include "workspace/PresetManagerDefaults.h"

namespace orbalt::test {
namespace {

// Presets kept in memory: the file these tests do not need.
template <typename T>
class MemoryStorage final : public IPresetStorage<T> {
public:
    explicit MemoryStorage(std::vector<std::shared_ptr<T>> presets) : presets_(std::move(presets)) {}
    QCoro::Task<std::vector<std::shared_ptr<T>>> LoadAsync() override { co_return presets_; }
    // Keeps a copy first and only then moves the list into the result; the other way round the
    // storage would be left with the moved-from list.
    QCoro::Task<typename IPresetStorage<T>::Saved> SaveAsync(std::vector<std::shared_ptr<T>> presets) override
    {
        presets_ = presets;
        co_return typename IPresetStorage<T>::Saved{std::move(presets), {}};
    }

private:
    std::vector<std::shared_ptr<T>> presets_;
};

// Waits for the load to finish before returning, so a caller can hand the manager on or read its
// presets at once.
template <typename T>
std::shared_ptr<IPresetManager<T>> Loaded(std::vector<std::shared_ptr<T>> presets)
{
    auto manager = std::make_shared<PresetManager<T>>(std::make_shared<MemoryStorage<T>>(std::move(presets)));
    Await(manager->LoadAsync());
    return manager;
}

// Forwards the remaining arguments to the preset's constructor and sets the default mark
// afterwards, so one helper serves preset types with different constructors.
template <typename T, typename... Arguments>
std::shared_ptr<T> Preset(bool isDefault, Arguments&&... arguments)
{
    auto preset = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    preset->SetIsDefault(isDefault);
    return preset;
}

TEST(PresetManagerDefaultsTest, GivesTheDefaultPresetOfEachKindOrNone)
{
    PresetManagerDefaults::Managers managers;
    // The default stands second, so picking the first preset instead of the marked one would give
    // {0, 90} and fail.
    managers.Aspects = Loaded<AspectsPreset>({Preset<AspectsPreset>(false, "Major", std::vector<double>{0, 90}),
                                              Preset<AspectsPreset>(true, "Minor", std::vector<double>{30, 45})});
    // A manager that has presets but no marked one must give nothing, not its first preset.
    managers.Hotspots = Loaded<HotspotsPreset>({Preset<HotspotsPreset>(false, "Points", std::vector<double>{10})});
    managers.FilterScript =
        Loaded<FilterScriptPreset>({Preset<FilterScriptPreset>(true, "Fast", QString("Moon.Speed > 13"))});
    // One manager holds the body presets of several categories, and two of them are marked at
    // once. The default must be looked up within a category: dual inner gives {0, 1}, dual outer
    // {5, 6}, and natal nothing, as its preset is unmarked.
    managers.SelectableBodies = Loaded<SelectableBodiesPreset>(
        {Preset<SelectableBodiesPreset>(true, "Inner", std::vector<int>{0, 1}, BodyListCategory::DualInner),
         Preset<SelectableBodiesPreset>(true, "Outer", std::vector<int>{5, 6}, BodyListCategory::DualOuter),
         Preset<SelectableBodiesPreset>(false, "Natal", std::vector<int>{0}, BodyListCategory::Natal)});
    // Marked as default but without a place, which is what makes DefaultEphemeris give nothing
    // below.
    managers.Ephemeris = Loaded<EphemerisPreset>({Preset<EphemerisPreset>(
        true, "Nowhere", std::nullopt, ZodiacSystem::Sidereal, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic)});
    const PresetManagerDefaults defaults(managers);

    EXPECT_EQ(defaults.DefaultAspects(), (std::vector<double>{30, 45}));
    EXPECT_FALSE(defaults.DefaultHotspots().has_value());
    EXPECT_FALSE(defaults.DefaultArcs().has_value());  // no manager at all
    EXPECT_EQ(defaults.DefaultFilterScript(), "Moon.Speed > 13");
    EXPECT_EQ(defaults.DefaultBodies(BodyPresetCategory::DualInner), (std::vector<int>{0, 1}));
    EXPECT_EQ(defaults.DefaultBodies(BodyPresetCategory::DualOuter), (std::vector<int>{5, 6}));
    EXPECT_FALSE(defaults.DefaultBodies(BodyPresetCategory::Natal).has_value());
    // A default ephemeris preset without a place leaves the study's own settings.
    EXPECT_FALSE(defaults.DefaultEphemeris().has_value());
}

TEST(PresetManagerDefaultsTest, ADefaultMarkedLaterCountsForTheNextStudy)
{
    auto arcs = Loaded<ArcsPreset>({Preset<ArcsPreset>(false, "Arcs", std::vector<double>{1, 2})});
    PresetManagerDefaults::Managers managers;
    managers.Arcs = arcs;
    // Built before any preset is marked, so the second answer below can be right only if the
    // manager is asked again at each call.
    const PresetManagerDefaults defaults(managers);
    EXPECT_FALSE(defaults.DefaultArcs().has_value());
    Await(arcs->SetDefaultPreset(arcs->Presets().at(0)));
    EXPECT_EQ(defaults.DefaultArcs(), (std::vector<double>{1, 2}));
}

}  // namespace
}  // namespace orbalt::test
