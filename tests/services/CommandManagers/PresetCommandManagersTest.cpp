#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "services/AppData/AppDataService.h"
#include "services/CommandManagers/DateAddPresetCommandManager.h"
#include "services/CommandManagers/EphemerisPresetCommandManager.h"
#include "services/CommandManagers/FilterScriptPresetCommandManager.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/PresetManager.h"
#include "support/Await.h"
#include "support/ScriptedDialogService.h"

namespace orbalt {
namespace {

using test::Await;
using test::DialogKind;

// A date calculator tab and a study, as the preset commands see them.
struct DateAddTab : ICalculatorPresetTarget {
    double periods[5] = {1, 2, 3, 4, 5};
    // Collects the row of each write, counted from 1, so a test can check the order as well as the
    // values.
    std::vector<int> setOrder;
    double Number(int row) const override { return periods[row]; }
    void SetNumber(int row, double value) override
    {
        periods[row] = value;
        setOrder.push_back(row + 1);
    }
};

struct Study : IEphemerisPresetTarget, IFilterScriptPresetTarget {
    bool locked = false;
    // The type is qualified because the member function Location hides the plain name inside this
    // struct; the return types below are qualified for the same reason.
    orbalt::Location place{"Oslo", "Europe/Oslo", 59.91, 10.75, 75};
    // Keeps the address and not a copy, so a test can tell whether the very preset stored was
    // passed on. It is valid only while that preset lives.
    const EphemerisPreset* applied = nullptr;
    QString script = "Moon.Latitude > 0";
    bool IsLocked() const override { return locked; }
    std::optional<orbalt::Location> Location() const override { return place; }
    orbalt::ZodiacSystem ZodiacSystem() const override { return ZodiacSystem::Sidereal; }
    orbalt::CoordinateOrigin CoordinateOrigin() const override { return CoordinateOrigin::Topocentric; }
    orbalt::ReferencePlane ReferencePlane() const override { return ReferencePlane::Equatorial; }
    void ApplyEphemerisPreset(const EphemerisPreset& preset) override { applied = &preset; }
    QString FilterScript() const override { return script; }
    void SetFilterScript(const QString& filterScript) override { script = filterScript; }
};

class PresetCommandManagersTest : public testing::Test {
protected:
    // Builds a manager whose presets are stored under the given name, and routes its confirmation
    // questions to the scripted dialogs. The callback captures the fixture, so it must not be
    // called after the fixture is gone.
    template <typename T>
    std::shared_ptr<PresetManager<T>> Manager(const QString& name)
    {
        auto manager = std::make_shared<PresetManager<T>>(std::make_shared<JsonFilePresetStorage<T>>(name, *appData_, false));
        manager->SetConfirmationRequested(
            [this](QString title, QString message) { return user_->ShowYesNoDialogAsync(title, message); });
        return manager;
    }

    // Declared first because appData_ takes its path on construction; members are destroyed in
    // reverse order, so the folder also outlasts the service.
    QTemporaryDir root_;
    std::shared_ptr<AppDataService> appData_ = std::make_shared<AppDataService>("Orbalt", "VexoData", root_.path());
    std::shared_ptr<test::ScriptedDialogService> user_ = std::make_shared<test::ScriptedDialogService>();
};

TEST_F(PresetCommandManagersTest, ALockedStudyRefusesEveryCommandTheCalculatorNone)
{
    Study study;
    study.locked = true;
    EphemerisPresetCommandManager ephemeris(study, Manager<EphemerisPreset>("EphemerisPresets"), user_);
    DateAddTab tab;
    DateAddPresetCommandManager calculator(tab, Manager<DateAddPreset>("DateAddPresets"), user_);

    EXPECT_FALSE(ephemeris.CanExecuteNewPresetCmd());
    EXPECT_FALSE(ephemeris.CanExecuteApplyPresetCmd());
    EXPECT_FALSE(ephemeris.CanExecuteDeletePresetCmd());
    // The calculator's target has no lock to ask, so its commands stay available.
    EXPECT_TRUE(calculator.CanExecuteNewPresetCmd());
    EXPECT_TRUE(calculator.CanExecuteReplacePresetCmd());
}

TEST_F(PresetCommandManagersTest, TheCalculatorsPeriodsAreStoredAndSetBackInOrder)
{
    DateAddTab tab;
    auto presets = Manager<DateAddPreset>("DateAddPresets");
    DateAddPresetCommandManager calculator(tab, presets, user_);
    // The name has to be scripted before the command runs, since the command asks for it.
    user_->EnterName("Counting");

    Await(calculator.ExecuteNewPresetCmd());
    // A preset that was never stored can be applied too; the command works from the pointer it is
    // given.
    DateAddPreset other("Other", 10, 20, 30, 40, 50);
    calculator.ExecuteApplyPresetCmd(&other);

    // Still 5 after the apply has set the tab's fifth period to 50: the stored preset holds its
    // own values, taken when it was created.
    EXPECT_EQ(presets->Presets()[0]->Period05(), 5);
    EXPECT_EQ(tab.setOrder, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(tab.periods[2], 30);
}

TEST_F(PresetCommandManagersTest, EphemerisAndFilterPresetsComeFromTheStudyAndGoBackToIt)
{
    Study study;
    auto ephemerisPresets = Manager<EphemerisPreset>("EphemerisPresets");
    auto filterPresets = Manager<FilterScriptPreset>("FilterScriptPresets");
    EphemerisPresetCommandManager ephemeris(study, ephemerisPresets, user_);
    FilterScriptPresetCommandManager filter(study, filterPresets, user_);
    user_->EnterName("Oslo sidereal");
    user_->EnterName("North");

    Await(ephemeris.ExecuteNewPresetCmd());
    Await(filter.ExecuteNewPresetCmd());
    ephemeris.ExecuteApplyPresetCmd(ephemerisPresets->Presets()[0].get());
    // Emptied so that the script found at the end can only have come from the stored preset.
    study.script.clear();
    filter.ExecuteApplyPresetCmd(filterPresets->Presets()[0].get());

    const auto& stored = *ephemerisPresets->Presets()[0];
    EXPECT_EQ(stored.Location()->Name(), "Oslo");
    EXPECT_EQ(stored.ZodiacSystem(), ZodiacSystem::Sidereal);
    EXPECT_EQ(stored.CoordinateOrigin(), CoordinateOrigin::Topocentric);
    EXPECT_EQ(stored.ReferencePlane(), ReferencePlane::Equatorial);
    EXPECT_EQ(study.applied, &stored);
    EXPECT_EQ(study.script, "Moon.Latitude > 0");
    // Locked after both managers were built, which shows that the lock is read at each question
    // and not remembered from construction.
    study.locked = true;
    EXPECT_FALSE(ephemeris.CanExecuteApplyPresetCmd());
    EXPECT_FALSE(filter.CanExecuteNewPresetCmd());
}

}  // namespace
}  // namespace orbalt
