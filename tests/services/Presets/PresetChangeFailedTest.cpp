#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QPromise>
#include <QTemporaryDir>

#include "base/Errors.h"
#include "services/AppData/AppDataService.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/PresetManager.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ReadOnlyFile.h"

namespace orbalt {
namespace {

using test::Await;
using Manager = PresetManager<AspectsPreset>;
using Preset = std::shared_ptr<AspectsPreset>;

// Presets as "P0*[0] P1[1]": each name, a star for the default, its values.
std::string Described(const std::vector<Preset>& presets)
{
    std::string text;
    for (const Preset& preset : presets) {
        text += (text.empty() ? "" : " ") + preset->Name().toStdString() + (preset->IsDefault() ? "*" : "") + "[";
        const std::vector<double> items = preset->Items().value_or(std::vector<double>{});
        for (std::size_t index = 0; index < items.size(); ++index)
            text += (index > 0 ? "," : "") + std::to_string(static_cast<int>(items[index]));
        text += "]";
    }
    return text;
}

std::string Shown(Manager& manager) { return Described(manager.Presets().Items()); }

// One change the user makes through the presets menu.
struct MenuChangeCase {
    const char* Name;
    std::function<QCoro::Task<>(Manager&)> Change;
};

void PrintTo(const MenuChangeCase& c, std::ostream* os) { *os << c.Name; }

// The presets file the user cannot write at the moment (a read-only file, as a read-only folder
// or a full disk would refuse it too), with P0 the default and P1.
class PresetChangeFailed : public testing::TestWithParam<MenuChangeCase> {
protected:
    static constexpr const char* Stored = "P0*[0] P1[1]";

    PresetChangeFailed()
    {
        test::ProtectFile(Path(), R"([{"Name":"P0","Items":[0],"IsDefault":true},{"Name":"P1","Items":[1]}])");
        manager_->SetConfirmationRequested([](QString, QString) -> QCoro::Task<MessageDialogResponse> {
            co_return MessageDialogResponse::Yes;
        });
        Await(manager_->LoadAsync());
    }

    QString Path() const { return QDir(appData_->AppFolder()).filePath("AspectPresets.json"); }
    std::string Filed() const
    {
        QFile file(Path());
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        const QByteArray content = file.readAll();
        return Described(JsonFilePresetStorage<AspectsPreset>::FromJson(std::string_view(content.constData(), static_cast<std::size_t>(content.size()))));
    }

    QTemporaryDir root_;
    std::shared_ptr<AppDataService> appData_ = std::make_shared<AppDataService>("Orbalt", "VexoData", root_.path());
    std::shared_ptr<Manager> manager_ =
        std::make_shared<Manager>(std::make_shared<JsonFilePresetStorage<AspectsPreset>>("AspectPresets", *appData_, false));
    test::ErrorSinkRecorder errors_;
};

// The change fails with the file's reason; the menu shows what the file holds, and a later,
// unrelated change, once the file can be written, stores that change alone.
TEST_P(PresetChangeFailed, IsUndoneInTheMenuAndNeverWrittenByALaterSave)
{
    ASSERT_EQ(Shown(*manager_), Stored);

    EXPECT_THROW(Await(GetParam().Change(*manager_)), IOError);

    EXPECT_EQ(Shown(*manager_), Stored);
    EXPECT_EQ(Filed(), Stored);
    ASSERT_TRUE(QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    Await(manager_->AddPresetAsync(std::make_shared<AspectsPreset>("Later", std::vector<double>{9})));
    EXPECT_EQ(Filed(), "Later[9] P0*[0] P1[1]");
    EXPECT_EQ(Shown(*manager_), "Later[9] P0*[0] P1[1]");
    EXPECT_TRUE(errors_.Errors().empty());
}

const MenuChangeCase MenuChanges[] = {
    {"NewPreset", [](Manager& m) { return m.AddPresetAsync(std::make_shared<AspectsPreset>("P2", std::vector<double>{2})); }},
    {"NewPresetInPlaceOfAnother",
     [](Manager& m) { return m.AddPresetAsync(std::make_shared<AspectsPreset>("P1", std::vector<double>{5})); }},
    {"Delete", [](Manager& m) { return m.DeletePresetAsync(m.Presets().at(1)); }},
    {"Rename", [](Manager& m) { return m.RenamePreset("Z", m.Presets().at(0)); }},
    {"RenameOverAnother", [](Manager& m) { return m.RenamePreset("P1", m.Presets().at(0)); }},
    {"Replace",
     [](Manager& m) { return m.ReplacePreset(std::make_shared<AspectsPreset>("P0", std::vector<double>{7}), m.Presets().at(0)); }},
    {"SetDefault", [](Manager& m) { return m.SetDefaultPreset(m.Presets().at(1)); }},
    {"ClearDefault", [](Manager& m) { return m.ClearDefaultPreset(); }},
};

INSTANTIATE_TEST_SUITE_P(Menu, PresetChangeFailed, testing::ValuesIn(MenuChanges),
                         [](const testing::TestParamInfo<MenuChangeCase>& info) { return std::string(info.param.Name); });

// A write that takes in another program's presets and then fails leaves the presets it was given
// as they were: the default marks it chose are the file's only once the file holds them.
TEST(PresetStorageWriteFailed, LeavesTheDefaultMarksOfThePresetsAsGiven)
{
    QTemporaryDir root;
    AppDataService appData("Orbalt", "VexoData", root.path());
    const QString path = QDir(appData.AppFolder()).filePath("AspectPresets.json");
    test::ProtectFile(path, R"([{"Name":"P","Items":[1]},{"Name":"Q","Items":[2]}])");
    JsonFilePresetStorage<AspectsPreset> storage("AspectPresets", appData, false);
    const std::vector<Preset> presets = Await(storage.LoadAsync());
    ASSERT_EQ(Described(presets), "P[1] Q[2]");
    // Another program made Q the default meanwhile.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    test::ProtectFile(path, R"([{"Name":"P","Items":[1]},{"Name":"Q","Items":[2],"IsDefault":true}])");

    std::vector<Preset> saved = presets;
    saved.push_back(std::make_shared<AspectsPreset>("R", std::vector<double>{3}));
    EXPECT_THROW(Await(storage.SaveAsync(saved)), IOError);

    EXPECT_EQ(Described(saved), "P[1] Q[2] R[3]");
}

// Presets kept in memory whose writes end when the test ends them, each as written or failed.
class GatedPresetStorage final : public IPresetStorage<AspectsPreset> {
public:
    struct Write {
        std::string Presets;
        QPromise<void> End;
        bool Fails = false;
    };

    explicit GatedPresetStorage(std::vector<Preset> presets) : presets_(std::move(presets)) {}

    std::deque<std::unique_ptr<Write>>& Writes() { return writes_; }

    QCoro::Task<std::vector<Preset>> LoadAsync() override { co_return presets_; }
    QCoro::Task<Saved> SaveAsync(std::vector<Preset> presets) override
    {
        Write& write = *writes_.emplace_back(std::make_unique<Write>());
        write.Presets = Described(presets);
        write.End.start();
        QFuture<void> end = write.End.future();
        co_await end;
        if (write.Fails)
            throw IOError("The file could not be written.");
        co_return Saved{std::move(presets), {}};
    }

private:
    std::vector<Preset> presets_;
    std::deque<std::unique_ptr<Write>> writes_;
};

// A change made while the write of another is under way waits for that write: when it fails, the
// failed change is undone, and the waiting change is written without it, and kept.
TEST(PresetChangesInTurn, AChangeWaitsForTheWriteBeforeItAndIsWrittenWithoutAFailedOne)
{
    auto storage = std::make_shared<GatedPresetStorage>(
        std::vector<Preset>{std::make_shared<AspectsPreset>("P1", std::vector<double>{1})});
    Manager manager(storage);
    Await(manager.LoadAsync());

    QCoro::Task<> first = manager.SetDefaultPreset(manager.Presets().at(0));
    ASSERT_EQ(storage->Writes().size(), 1u);
    QCoro::Task<> second = manager.AddPresetAsync(std::make_shared<AspectsPreset>("P2", std::vector<double>{2}));
    for (int round = 0; round < 10; ++round)
        test::ProcessEvents();
    EXPECT_EQ(storage->Writes().size(), 1u) << "a second write began before the first ended";
    EXPECT_EQ(Shown(manager), "P1*[1]");

    storage->Writes()[0]->Fails = true;
    storage->Writes()[0]->End.finish();
    EXPECT_THROW(Await(std::move(first)), IOError);
    for (int round = 0; round < 100 && storage->Writes().size() < 2; ++round)
        test::ProcessEvents();
    ASSERT_EQ(storage->Writes().size(), 2u);
    EXPECT_EQ(storage->Writes()[1]->Presets, "P1[1] P2[2]");
    storage->Writes()[1]->End.finish();
    Await(std::move(second));
    EXPECT_EQ(Shown(manager), "P1[1] P2[2]");
}

}  // namespace
}  // namespace orbalt
