/*
 * Plays several running copies of the program inside one process, as separate preset managers that
 * have nothing in common but the stored file. Each test starts copies `a` and `b` before either
 * saves, lets `a` write, then lets `b` write from a list that is by then out of date. The save of
 * `b` has to merge the file's changes with its own. The outcome is checked in the list of `b`,
 * mostly also in the file as a freshly started manager reads it, and in the notices caught by the
 * error recorder.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "base/Errors.h"
#include "services/AppData/AppDataService.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/EphemerisPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/PresetManager.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"

namespace orbalt {
namespace {

using test::Await;

// Preset files that two copies of the program (or a sibling program on the shared folder)
// write, each copy with its own managers, loaded at its start.
class PresetFileChangedElsewhere : public testing::Test {
protected:
    // Each call builds a new storage and a new manager, so the returned copy knows the file as it
    // stood at this load. Tests must start `a` and `b` before the first of them saves, or the
    // second would load the change and have nothing to merge.
    template <typename T>
    std::shared_ptr<PresetManager<T>> Started(const QString& name, bool sharedFolder = false)
    {
        auto manager = std::make_shared<PresetManager<T>>(
            std::make_shared<JsonFilePresetStorage<T>>(name, *appData_, sharedFolder));
        Await(manager->LoadAsync());
        return manager;
    }
    template <typename T>
    static std::string Names(PresetManager<T>& manager)
    {
        QStringList names;
        for (const auto& preset : manager.Presets())
            names.append(preset->Name());
        return names.join(", ").toStdString();
    }
    static std::shared_ptr<AspectsPreset> Aspects(const QString& name, std::vector<double> items = {0})
    {
        return std::make_shared<AspectsPreset>(name, std::move(items));
    }
    // The aspects presets P (holding `pItems`) and Q, saved by a copy that has ended.
    void SavePAndQ(std::vector<double> pItems = {0})
    {
        auto first = Started<AspectsPreset>("AspectPresets");
        Await(first->AddPresetAsync(Aspects("P", std::move(pItems))));
        Await(first->AddPresetAsync(Aspects("Q")));
    }
    static std::shared_ptr<EphemerisPreset> Ephemeris(const QString& name)
    {
        return std::make_shared<EphemerisPreset>(name, std::nullopt, ZodiacSystem::Tropical,
                                                 CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
    }
    QString SharedPath(const QString& fileName) const { return QDir(appData_->SharedFolder()).filePath(fileName); }
    static QByteArray Content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Must stay declared before `appData_`, whose initialiser reads its path. Members are
    // destroyed in reverse, so the folder is removed last.
    QTemporaryDir root_;
    std::shared_ptr<AppDataService> appData_ = std::make_shared<AppDataService>("Orbalt", "VexoData", root_.path());
    // Also records what the setup saves report, so an expected total of one leaves no room for a
    // notice from them or from the save of `a`.
    test::ErrorSinkRecorder errors_;
};

TEST_F(PresetFileChangedElsewhere, TwoCopiesKeepEachOthersPresetsAndTheUserIsTold)
{
    Await(Started<AspectsPreset>("AspectPresets")->AddPresetAsync(Aspects("Base")));
    auto a = Started<AspectsPreset>("AspectPresets");
    auto b = Started<AspectsPreset>("AspectPresets");

    Await(a->AddPresetAsync(Aspects("PresetA")));
    // `b` loaded "Base" alone, while the file now holds "Base, PresetA". Its save keeps both
    // additions, takes PresetA into its own list and reports that name.
    Await(b->AddPresetAsync(Aspects("PresetB")));

    EXPECT_EQ(Names(*Started<AspectsPreset>("AspectPresets")), "Base, PresetA, PresetB");
    EXPECT_EQ(Names(*b), "Base, PresetA, PresetB");
    const QByteArray stored = Content(QDir(appData_->AppFolder()).filePath("AspectPresets.json"));
    EXPECT_LT(stored.indexOf("PresetA"), stored.indexOf("PresetB")) << "the file keeps the list's order";
    ASSERT_EQ(errors_.Errors().size(), 1u);
    EXPECT_EQ(errors_.Errors()[0].Title, QStringLiteral("Changes From Another Program"));
    EXPECT_TRUE(errors_.Errors()[0].Message.contains(QStringLiteral("AspectPresets.json")));
    EXPECT_TRUE(errors_.Errors()[0].Message.contains(QStringLiteral("\u201CPresetA\u201D")));
}

TEST_F(PresetFileChangedElsewhere, APresetDeletedThereGoesAndOneAddedHereStays)
{
    Await(Started<EphemerisPreset>("EphemerisPresets", true)->AddPresetAsync(Ephemeris("Old")));
    auto a = Started<EphemerisPreset>("EphemerisPresets", true);
    auto b = Started<EphemerisPreset>("EphemerisPresets", true);
    // Deleting asks first, and a manager without a handler takes the question as No. `b` merely
    // adds, so it needs none.
    a->SetConfirmationRequested([](QString, QString) -> QCoro::Task<MessageDialogResponse> {
        co_return MessageDialogResponse::Yes;
    });

    Await(a->DeletePresetAsync(a->Presets().at(0)));
    // `b` still lists Old, which it loaded and did not touch, so its absence from the file counts
    // as a deletion. New is absent there too, but `b` added it itself, so it stays.
    Await(b->AddPresetAsync(Ephemeris("New")));

    EXPECT_EQ(Names(*Started<EphemerisPreset>("EphemerisPresets", true)), "New");
    EXPECT_EQ(Names(*b), "New");
    ASSERT_EQ(errors_.Errors().size(), 1u);
    EXPECT_TRUE(errors_.Errors()[0].Message.contains(QStringLiteral("Removed there: \u201COld\u201D.")));
}

// Each copy chose another default: the kind keeps one, the one chosen by the copy that saves.
TEST_F(PresetFileChangedElsewhere, WhenBothCopiesChoseADefaultTheOneChosenHereStays)
{
    SavePAndQ();
    auto a = Started<AspectsPreset>("AspectPresets");
    auto b = Started<AspectsPreset>("AspectPresets");
    Await(a->SetDefaultPreset(a->Presets().at(1)));
    Await(b->SetDefaultPreset(b->Presets().at(0)));

    // Collects each marked preset instead of asking for the default, so two marks would show as
    // "P, Q".
    const auto defaults = [](PresetManager<AspectsPreset>& manager) {
        QStringList names;
        for (const auto& preset : manager.Presets())
            if (preset->IsDefault())
                names.append(preset->Name());
        return names.join(", ").toStdString();
    };
    EXPECT_EQ(defaults(*b), "P");
    EXPECT_EQ(defaults(*Started<AspectsPreset>("AspectPresets")), "P");
    EXPECT_EQ(errors_.Errors().size(), 1u);
}

// The default mark is a choice within the group, not a change of the preset: where it alone
// moved here while the preset's content changed there, one preset holds both.
TEST_F(PresetFileChangedElsewhere, ADefaultMovedHereAndAChangeThereMakeOnePreset)
{
    SavePAndQ({1});
    auto a = Started<AspectsPreset>("AspectPresets");
    auto b = Started<AspectsPreset>("AspectPresets");
    a->SetConfirmationRequested([](QString, QString) -> QCoro::Task<MessageDialogResponse> {
        co_return MessageDialogResponse::Yes;
    });
    Await(a->ReplacePreset(Aspects("P", {2}), a->Presets().at(0)));
    // `b` still holds P with {1} and changes nothing but the mark. Its save must store P with the
    // {2} written by `a` plus the new mark, and neither bring back {1} nor add a second P.
    Await(b->SetDefaultPreset(b->Presets().at(0)));

    for (const auto& manager : {b, Started<AspectsPreset>("AspectPresets")}) {
        ASSERT_EQ(Names(*manager), "P, Q");
        EXPECT_TRUE(manager->Presets().at(0)->IsDefault());
        EXPECT_FALSE(manager->Presets().at(1)->IsDefault());
        EXPECT_EQ(manager->Presets().at(0)->Items(), std::optional<std::vector<double>>(std::vector<double>{2}));
    }
    ASSERT_EQ(errors_.Errors().size(), 1u);
    EXPECT_TRUE(errors_.Errors()[0].Message.contains(QStringLiteral("Changed there and taken in: \u201CP\u201D.")))
        << errors_.Errors()[0].Message.toStdString();
}

// Both copies renamed the default preset alike: the file holds it once, still the default,
// and there is nothing to tell.
TEST_F(PresetFileChangedElsewhere, TheSameRenameInBothCopiesIsOnePresetThatStaysTheDefault)
{
    SavePAndQ();
    {
        auto first = Started<AspectsPreset>("AspectPresets");
        Await(first->SetDefaultPreset(first->Presets().at(0)));
    }
    auto a = Started<AspectsPreset>("AspectPresets");
    auto b = Started<AspectsPreset>("AspectPresets");
    Await(a->RenamePreset("P L", a->Presets().at(0)));
    // When `b` saves, the file has "P L" and no P. Seen name by name that is one removal and one
    // addition there, but they match what `b` did itself, so nothing is reported.
    Await(b->RenamePreset("P L", b->Presets().at(0)));

    for (const auto& manager : {b, Started<AspectsPreset>("AspectPresets")}) {
        ASSERT_EQ(Names(*manager), "P L, Q");
        EXPECT_TRUE(manager->Presets().at(0)->IsDefault());
        EXPECT_FALSE(manager->Presets().at(1)->IsDefault());
    }
    // The text after `<<` is evaluated on failure alone, when the list has at least one entry to
    // index.
    EXPECT_TRUE(errors_.Errors().empty()) << errors_.Errors()[0].Message.toStdString();
}

// A default chosen there where none was chosen here is taken in, and named.
TEST_F(PresetFileChangedElsewhere, ADefaultChosenOnlyThereIsTakenIn)
{
    SavePAndQ();
    auto a = Started<AspectsPreset>("AspectPresets");
    auto b = Started<AspectsPreset>("AspectPresets");
    Await(a->SetDefaultPreset(a->Presets().at(1)));
    // Adding R has nothing to do with the default; it makes `b` save and so meet the mark that `a`
    // put on Q.
    Await(b->AddPresetAsync(Aspects("R")));

    ASSERT_EQ(Names(*b), "P, Q, R");
    EXPECT_TRUE(b->Presets().at(1)->IsDefault());
    EXPECT_EQ(b->GetDefaultPreset(), b->Presets().at(1));
    ASSERT_EQ(errors_.Errors().size(), 1u);
    EXPECT_TRUE(errors_.Errors()[0].Message.contains(QStringLiteral("Default changed there and taken in: \u201CQ\u201D.")))
        << errors_.Errors()[0].Message.toStdString();
}

}  // namespace
}  // namespace orbalt
