#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "services/AppData/AppDataService.h"
#include "services/CommandManagers/DateAddPresetCommandManager.h"
#include "services/CommandManagers/DoubleItemsPresetCommandManager.h"
#include "services/CommandManagers/EphemerisPresetCommandManager.h"
#include "services/CommandManagers/FilterScriptPresetCommandManager.h"
#include "services/CommandManagers/SelectableBodiesPresetCommandManager.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/PresetManager.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ScriptedDialogService.h"

namespace orbalt {
namespace {

using test::Await;
using test::DialogKind;

// A date calculator tab and a study, as the preset commands see them.
struct DateAddTab : ICalculatorPresetTarget {
    double periods[5] = {1, 2, 3, 4, 5};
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
    orbalt::Location place{"Oslo", "Europe/Oslo", 59.91, 10.75, 75};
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
    template <typename T>
    std::shared_ptr<PresetManager<T>> Manager(const QString& name)
    {
        auto manager = std::make_shared<PresetManager<T>>(std::make_shared<JsonFilePresetStorage<T>>(name, *appData_, false));
        manager->SetConfirmationRequested(
            [this](QString title, QString message) { return user_->ShowYesNoDialogAsync(title, message); });
        return manager;
    }

    std::vector<double> Values() const
    {
        std::vector<double> values;
        for (const auto& item : aspects_)
            values.push_back(item->Value());
        return values;
    }

    void SetValues(const std::vector<double>& values)
    {
        std::vector<std::shared_ptr<ObservableDouble>> items;
        for (double value : values)
            items.push_back(std::make_shared<ObservableDouble>(value));
        aspects_.ResetTo(items);
    }

    QTemporaryDir root_;
    std::shared_ptr<AppDataService> appData_ = std::make_shared<AppDataService>("Orbalt", "VexoData", root_.path());
    std::shared_ptr<test::ScriptedDialogService> user_ = std::make_shared<test::ScriptedDialogService>();
    bool locked_ = false;
    NumericItems aspects_;
    std::shared_ptr<PresetManager<AspectsPreset>> aspectPresets_ = Manager<AspectsPreset>("AspectPresets");
    DoubleItemsPresetCommandManager<AspectsPreset> aspectCommands_{
        [this] { return locked_; }, aspectPresets_, aspects_, user_, user_,
        [](const QString& name, std::vector<double> items) { return std::make_shared<AspectsPreset>(name, std::move(items)); }};
};

TEST_F(PresetCommandManagersTest, NewStoresTheListAscendingUnderTheNameTheUserGives)
{
    SetValues({120, 60, 90});
    user_->EnterName("Trines and squares");

    Await(aspectCommands_.ExecuteNewPresetCmd());

    ASSERT_EQ(aspectPresets_->Presets().size(), 1);
    EXPECT_EQ(aspectPresets_->Presets()[0]->Name(), "Trines and squares");
    EXPECT_EQ(aspectPresets_->Presets()[0]->Items().value(), (std::vector<double>{60, 90, 120}));
    EXPECT_EQ(user_->CallsOf(DialogKind::NameEntry)[0].Prefill, "");
}

TEST_F(PresetCommandManagersTest, ACancelledNameMakesNoPreset)
{
    SetValues({90});

    Await(aspectCommands_.ExecuteNewPresetCmd());

    EXPECT_EQ(user_->CountOf(DialogKind::NameEntry), 1);
    EXPECT_TRUE(aspectPresets_->Presets().empty());
}

TEST_F(PresetCommandManagersTest, ApplyAddsThePresetsNumbersAndRemovesNone)
{
    SetValues({45, 90});
    AspectsPreset preset("Quarters", std::vector<double>{0, 90});

    aspectCommands_.ExecuteApplyPresetCmd(&preset);

    EXPECT_EQ(Values(), (std::vector<double>{0, 45, 90}));
}

TEST_F(PresetCommandManagersTest, APresetWithoutItsListIsReportedAndChangesNothing)
{
    SetValues({90, 45});
    AspectsPreset old("Old", std::nullopt);

    aspectCommands_.ExecuteApplyPresetCmd(&old);
    test::ProcessEvents();

    EXPECT_EQ(Values(), (std::vector<double>{90, 45}));
    ASSERT_EQ(user_->CountOf(DialogKind::Info), 1);
    EXPECT_EQ(user_->Calls().back().Title, "Incompatible Preset");
}

TEST_F(PresetCommandManagersTest, ReplaceAsksAndOnYesStoresTheListInTheChosenPreset)
{
    SetValues({90});
    user_->EnterName("Mine");
    Await(aspectCommands_.ExecuteNewPresetCmd());
    auto chosen = aspectPresets_->Presets()[0];
    SetValues({60, 30});

    user_->AnswerYesNo(MessageDialogResponse::No);
    Await(aspectCommands_.ExecuteReplacePresetCmd(chosen.get()));
    EXPECT_EQ(aspectPresets_->Presets()[0]->Items().value(), std::vector<double>{90});

    user_->AnswerYesNo(MessageDialogResponse::Yes);
    Await(aspectCommands_.ExecuteReplacePresetCmd(chosen.get()));
    EXPECT_EQ(aspectPresets_->Presets()[0]->Items().value(), (std::vector<double>{30, 60}));
    EXPECT_EQ(aspectPresets_->Presets()[0]->Name(), "Mine");
}

TEST_F(PresetCommandManagersTest, RenamingToTheSameNameWritesTheFileAgain)
{
    user_->EnterName("Mine");
    Await(aspectCommands_.ExecuteNewPresetCmd());
    QString path = QDir(appData_->AppFolder()).filePath("AspectPresets.json");
    QFile::remove(path);
    user_->EnterName("Mine");

    Await(aspectCommands_.ExecuteRenamePresetCmd(aspectPresets_->Presets()[0].get()));

    EXPECT_EQ(user_->CallsOf(DialogKind::NameEntry).back().Prefill, "Mine");
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(PresetCommandManagersTest, ALockedStudyRefusesEveryCommandTheCalculatorNone)
{
    locked_ = true;
    DateAddTab tab;
    DateAddPresetCommandManager calculator(tab, Manager<DateAddPreset>("DateAddPresets"), user_);

    EXPECT_FALSE(aspectCommands_.CanExecuteNewPresetCmd());
    EXPECT_FALSE(aspectCommands_.CanExecuteApplyPresetCmd());
    EXPECT_FALSE(aspectCommands_.CanExecuteDeletePresetCmd());
    EXPECT_TRUE(calculator.CanExecuteNewPresetCmd());
    EXPECT_TRUE(calculator.CanExecuteReplacePresetCmd());
}

TEST_F(PresetCommandManagersTest, TheCalculatorsPeriodsAreStoredAndSetBackInOrder)
{
    DateAddTab tab;
    auto presets = Manager<DateAddPreset>("DateAddPresets");
    DateAddPresetCommandManager calculator(tab, presets, user_);
    user_->EnterName("Counting");

    Await(calculator.ExecuteNewPresetCmd());
    DateAddPreset other("Other", 10, 20, 30, 40, 50);
    calculator.ExecuteApplyPresetCmd(&other);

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
    study.script.clear();
    filter.ExecuteApplyPresetCmd(filterPresets->Presets()[0].get());

    const auto& stored = *ephemerisPresets->Presets()[0];
    EXPECT_EQ(stored.Location()->Name(), "Oslo");
    EXPECT_EQ(stored.ZodiacSystem(), ZodiacSystem::Sidereal);
    EXPECT_EQ(stored.CoordinateOrigin(), CoordinateOrigin::Topocentric);
    EXPECT_EQ(stored.ReferencePlane(), ReferencePlane::Equatorial);
    EXPECT_EQ(study.applied, &stored);
    EXPECT_EQ(study.script, "Moon.Latitude > 0");
    study.locked = true;
    EXPECT_FALSE(ephemeris.CanExecuteApplyPresetCmd());
    EXPECT_FALSE(filter.CanExecuteNewPresetCmd());
}

class BodyPresetCommandsTest : public PresetCommandManagersTest {
protected:
    void Fill(SelectableBodies& list, const std::vector<int>& numbers)
    {
        std::vector<std::shared_ptr<SelectableBody>> rows;
        for (int number : numbers)
            rows.push_back(std::make_shared<SelectableBody>(Body(number, "Body" + std::to_string(number), "B", BodyType::Planet, true)));
        list.ResetTo(rows);
    }

    static std::vector<int> Ticked(const SelectableBodies& list)
    {
        std::vector<int> ticked;
        for (const auto& row : list)
            if (row->IsSelected())
                ticked.push_back(row->Body().Nbr());
        return ticked;
    }

    std::shared_ptr<PresetManager<SelectableBodiesPreset>> bodyPresets_ = Manager<SelectableBodiesPreset>("SelectableBodiesPresets");
};

TEST_F(BodyPresetCommandsTest, ApplyTicksExactlyThePresetsBodiesTakingTheEarthForTheSun)
{
    SelectableBodies helio;
    Fill(helio, {14, 2, 3, 4});
    helio[3]->SetIsSelected(true);
    SelectableBodiesPresetCommandManager commands([] { return false; }, bodyPresets_, helio, user_, BodyListCategory::Single);
    SelectableBodiesPreset inner("Inner", std::vector<int>{0, 2, 3}, BodyListCategory::Single);
    QSignalSpy untouched(helio[1].get(), &SelectableItem::IsSelectedChanged);

    commands.ExecuteApplyPresetCmd(&inner);
    EXPECT_EQ(Ticked(helio), (std::vector<int>{14, 2, 3}));
    EXPECT_EQ(untouched.count(), 1);

    SelectableBodies geo;
    Fill(geo, {0, 1});
    SelectableBodiesPresetCommandManager geoCommands([] { return false; }, bodyPresets_, geo, user_, BodyListCategory::Single);
    SelectableBodiesPreset earth("Earth", std::vector<int>{14}, BodyListCategory::Single);
    geoCommands.ExecuteApplyPresetCmd(&earth);
    EXPECT_EQ(Ticked(geo), std::vector<int>{0});
}

TEST_F(BodyPresetCommandsTest, DefaultsAreKeptPerCategory)
{
    SelectableBodies innerList;
    SelectableBodies outerList;
    Fill(innerList, {0, 1});
    Fill(outerList, {5, 6});
    SelectableBodiesPresetCommandManager inner([] { return false; }, bodyPresets_, innerList, user_, BodyListCategory::DualInner);
    SelectableBodiesPresetCommandManager outer([] { return false; }, bodyPresets_, outerList, user_, BodyListCategory::DualOuter);
    innerList[0]->SetIsSelected(true);
    outerList[1]->SetIsSelected(true);
    user_->EnterName("Inner one");
    user_->EnterName("Outer one");
    user_->EnterName("Inner two");
    Await(inner.ExecuteNewPresetCmd());
    Await(outer.ExecuteNewPresetCmd());
    Await(inner.ExecuteNewPresetCmd());
    auto find = [this](const QString& name) {
        for (const auto& preset : bodyPresets_->Presets())
            if (preset->Name() == name)
                return preset;
        return std::shared_ptr<SelectableBodiesPreset>();
    };

    Await(outer.ExecuteSetDefaultPresetCmd(find("Outer one").get()));
    Await(inner.ExecuteSetDefaultPresetCmd(find("Inner one").get()));
    Await(inner.ExecuteSetDefaultPresetCmd(find("Inner two").get()));
    EXPECT_FALSE(find("Inner one")->IsDefault());
    EXPECT_TRUE(find("Inner two")->IsDefault());
    EXPECT_TRUE(find("Outer one")->IsDefault());
    EXPECT_EQ(find("Outer one")->BodyNumbers().value(), std::vector<int>{6});
    EXPECT_EQ(find("Inner one")->Category(), BodyListCategory::DualInner);

    Await(inner.ExecuteClearDefaultPresetCmd());
    EXPECT_FALSE(find("Inner two")->IsDefault());
    EXPECT_TRUE(find("Outer one")->IsDefault());
}

}  // namespace
}  // namespace orbalt
