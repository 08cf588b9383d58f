// A file this program reads once and writes back whole, first met missing or empty, that
// another program (a sibling) writes before the save: a missing file, an empty one and one
// holding content are three states, so a file that appeared since it was read is a change. It
// is waited for while it is empty, then its values are taken in (and told of, where the file
// tells of changes), or, when it stays empty, this program's are written with a notice.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "services/AppData/AppDataService.h"
#include "services/Files/StampedFile.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Mvvm/SavesUnderway.h"
#include "services/RecentFiles/RecentFilesManager.h"
#include "services/Theme/ThemeSettingsService.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "documents/DefaultSettingsJson.h"
#include "viewmodels/Services/DefaultSettingsService.h"

namespace orbalt {
namespace {

std::shared_ptr<const ITimeZoneLookup> Lookup()
{
    return std::shared_ptr<const ITimeZoneLookup>(&test::SharedTimeZoneLookup(), [](const ITimeZoneLookup*) {});
}

// A copy of the program that has read the file as it was (missing or empty), and what a
// sibling writes into it.
struct ReadFile {
    QString Path;
    // The sibling's whole content.
    QByteArray Sibling;
    // Saves a change made here; gives what the user is told ("" for nothing).
    std::function<QString()> SaveChange;
    // Whether the file holds the sibling's values beside the change made here.
    std::function<bool(const QByteArray& content)> HoldsBoth;
    // Whether it holds the change made here.
    std::function<bool(const QByteArray& content)> HoldsOurs;
    // Words of the notice that name the sibling's values taken in; none for a file whose saves
    // tell nothing.
    std::optional<QString> TakenIn;
    // Whether the sibling's values are kept at all (the theme holds one choice, the user's).
    bool KeepsTheirs = true;
    std::shared_ptr<void> Owner;
    // The save is named as underway by its caller, not by itself (a presets file's, by its
    // manager, from when a change is asked for).
    bool NamedByItsCaller = false;
};

bool Has(const QByteArray& content, const char* text) { return content.contains(text); }

ReadFile Locations(const QString& root)
{
    auto service = std::make_shared<LocationsDataService>(QDir(root).filePath("VexoData"), Lookup());
    test::Await(service->LoadAsync());
    return {service->FilePath(),
            R"([{"Name":"Sib0","TimeZoneId":"UTC","Latitude":1,"Longitude":2,"Height":3}])",
            [service] {
                service->Assign({Location("Paris", "Europe/Paris", 48.8566, 2.3522, 115)});
                return test::Await(service->SaveAsync());
            },
            [](const QByteArray& content) { return Has(content, "Sib0") && Has(content, "Paris"); },
            [](const QByteArray& content) { return Has(content, "Paris"); },
            QStringLiteral("\u201CSib0\u201D"),
            true,
            service};
}

ReadFile NatalRecords(const QString& root)
{
    auto service = std::make_shared<NatalRecordsDataService>(QDir(root).filePath("VexoData"), Lookup());
    test::Await(service->LoadAsync());
    return {service->FilePath(),
            R"([{"Name":"SibA1","NatalDateTime":"1990-01-02T03:04:05","TimeZoneId":"UTC","LocationName":"X",)"
            R"("Latitude":1,"Longitude":2,"Height":3}])",
            [service] {
                service->Assign(
                    {NatalRecord("Ada", test::Local(1815, 12, 10, 12), "Europe/London", "London", 51.5, -0.12, 11)});
                return test::Await(service->SaveAsync());
            },
            [](const QByteArray& content) { return Has(content, "SibA1") && Has(content, "Ada"); },
            [](const QByteArray& content) { return Has(content, "Ada"); },
            QStringLiteral("\u201CSibA1\u201D"),
            true,
            service};
}

ReadFile Presets(const QString& root)
{
    auto appData = std::make_shared<AppDataService>("Orbalt", "VexoData", root);
    auto storage = std::make_shared<JsonFilePresetStorage<AspectsPreset>>("AspectPresets", *appData, false);
    test::Await(storage->LoadAsync());
    const std::string sibling =
        JsonFilePresetStorage<AspectsPreset>::ToJson({std::make_shared<AspectsPreset>("Sib", std::vector<double>{120})});
    auto owner = std::make_shared<std::pair<std::shared_ptr<AppDataService>, decltype(storage)>>(appData, storage);
    return {storage->FilePath(),
            QByteArray::fromStdString(sibling),
            [storage] {
                return test::Await(storage->SaveAsync({std::make_shared<AspectsPreset>("Mine", std::vector<double>{90})}))
                    .Notice;
            },
            [](const QByteArray& content) { return Has(content, "\"Sib\"") && Has(content, "\"Mine\""); },
            [](const QByteArray& content) { return Has(content, "\"Mine\""); },
            QStringLiteral("\u201CSib\u201D"),
            true,
            owner,
            true};
}

DefaultSettingsModel SettingsIn(const QByteArray& content)
{
    return *DefaultSettingsJson::ReadDocument(std::string_view(content.constData(), std::size_t(content.size())),
                                              [] { return DefaultSettingsModel::BuiltIn(test::SharedTimeZoneLookup()); });
}

ReadFile DefaultSettings(const QString& root)
{
    auto service = std::make_shared<DefaultSettingsService>(root, Lookup(), DefaultSettingsFormat::Json());
    service->GetSettings();
    DefaultSettingsModel theirs = DefaultSettingsModel::BuiltIn(test::SharedTimeZoneLookup());
    theirs.TransitOrb = 11;
    return {service->FilePath(),
            QByteArray::fromStdString(DefaultSettingsJson::WriteDocument(theirs)),
            [service] {
                service->GetSettings().AspectOrb = 5;
                return test::Await(service->SaveAsync());
            },
            [](const QByteArray& content) {
                const DefaultSettingsModel stored = SettingsIn(content);
                return stored.TransitOrb == 11 && stored.AspectOrb == 5;
            },
            [](const QByteArray& content) { return SettingsIn(content).AspectOrb == 5; },
            QStringLiteral("Transit Orb"),
            true,
            service};
}

ReadFile Theme(const QString& root)
{
    auto service = std::make_shared<ThemeSettingsService>(std::make_shared<AppDataService>("Orbalt", "VexoData", root));
    service->LoadTheme();
    return {service->FilePath(),
            "\"Dark\"",
            [service] {
                test::Await(service->SaveThemeAsync(QStringLiteral("Light")));
                return QString();
            },
            [](const QByteArray& content) { return content == "\"Light\""; },
            [](const QByteArray& content) { return content == "\"Light\""; },
            std::nullopt,
            false,
            service};
}

ReadFile RecentFiles(const QString& root)
{
    auto manager = std::make_shared<RecentFilesManager>(std::make_shared<AppDataService>("Orbalt", "VexoData", root));
    manager->Load();
    return {manager->FilePath(),
            QByteArray::fromStdString(RecentFilesManager::ToJson({FilePathItem("/work/Sibling.orbalt")})),
            [manager] {
                test::Await(manager->AddOrUpdateAsync(QStringLiteral("/work/Mine.orbalt")));
                return QString();
            },
            [](const QByteArray& content) { return Has(content, "Sibling.orbalt") && Has(content, "Mine.orbalt"); },
            [](const QByteArray& content) { return Has(content, "Mine.orbalt"); },
            std::nullopt,
            true,
            manager};
}

// How the copy first met the file.
enum class Met { Missing, Empty };
// What the sibling does before the save: writes its content whole; creates the file empty and
// writes its content once the save has waited a moment (truncated, then stalled); creates it
// empty for good; writes the first half of its content and the rest once the save has waited a
// moment (a write in place that stalls); or nothing.
enum class Sibling { Writes, WritesAfterAStall, LeavesItEmpty, HalfWritesThenStalls, Nothing };

struct FileCase {
    std::string Name;
    ReadFile (*Start)(const QString& root);
    Met First;
    Sibling Does;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.Name; }

class FileFirstMetMissing : public testing::TestWithParam<FileCase> {
protected:
    void TearDown() override
    {
        StampedFile::SetSettleHookForTesting({});
        StampedFile::SetSettleLooksForTesting(0);
    }

    static void Put(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(content);
    }

    QTemporaryDir root_;
    test::ErrorSinkRecorder errors_;
};

TEST_P(FileFirstMetMissing, ASiblingsWriteIsAChange)
{
    const FileCase& c = GetParam();
    // Where the copy meets it empty, the file is there, empty, when the copy starts.
    if (c.First == Met::Empty)
        Put(c.Start(root_.path()).Path, "");
    const ReadFile file = c.Start(root_.path());
    ASSERT_EQ(QFile::exists(file.Path), c.First == Met::Empty);

    int waits = 0;
    // Whether the save was named as underway each time it waited (closing the program waits
    // for it, names it and offers to close without it).
    bool namedWhileWaiting = true;
    StampedFile::SetSettleLooksForTesting(3);
    StampedFile::SetSettleHookForTesting([&](const QString&) {
        namedWhileWaiting = namedWhileWaiting && SavesUnderway::Files().contains(file.Path);
        if (waits++ == 0 && (c.Does == Sibling::WritesAfterAStall || c.Does == Sibling::HalfWritesThenStalls))
            Put(file.Path, file.Sibling);
    });
    switch (c.Does) {
    case Sibling::Writes: Put(file.Path, file.Sibling); break;
    case Sibling::WritesAfterAStall:
    case Sibling::LeavesItEmpty: Put(file.Path, ""); break;
    case Sibling::HalfWritesThenStalls: Put(file.Path, file.Sibling.left(file.Sibling.size() / 2)); break;
    case Sibling::Nothing: break;
    }

    const QString notice = file.SaveChange();

    QFile stored(file.Path);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray content = stored.readAll();
    const bool taken = c.Does == Sibling::Writes || c.Does == Sibling::WritesAfterAStall ||
                       c.Does == Sibling::HalfWritesThenStalls;
    // Only a file met empty where the copy met it missing, or met half written, is waited for.
    const bool waited = c.Does == Sibling::WritesAfterAStall || c.Does == Sibling::HalfWritesThenStalls ||
                        (c.Does == Sibling::LeavesItEmpty && c.First == Met::Missing);
    EXPECT_EQ(waits > 0, waited) << waits;
    EXPECT_TRUE(namedWhileWaiting || file.NamedByItsCaller);
    if (taken && file.KeepsTheirs)
        EXPECT_TRUE(file.HoldsBoth(content)) << content.toStdString();
    else
        EXPECT_TRUE(file.HoldsOurs(content)) << content.toStdString();
    if (!file.TakenIn) {
        EXPECT_EQ(notice, QString());
    } else if (taken) {
        EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(file.Path))) << notice.toStdString();
        EXPECT_TRUE(notice.contains(*file.TakenIn)) << notice.toStdString();
    } else if (c.Does == Sibling::LeavesItEmpty && c.First == Met::Missing) {
        EXPECT_TRUE(notice.contains(QStringLiteral("still empty"))) << notice.toStdString();
    } else {
        // The file is as the copy met it.
        EXPECT_EQ(notice, QString());
    }
    for (const ApplicationError& error : errors_.Errors())
        ADD_FAILURE() << error.Title.toStdString() << ": " << error.Message.toStdString();
}

std::vector<FileCase> FileCases()
{
    const struct {
        const char* Name;
        ReadFile (*Start)(const QString& root);
    } files[] = {{"Locations", &Locations},       {"NatalRecords", &NatalRecords}, {"Presets", &Presets},
                 {"DefaultSettings", &DefaultSettings}, {"Theme", &Theme},        {"RecentFiles", &RecentFiles}};
    const struct {
        const char* Name;
        Met First;
        Sibling Does;
    } states[] = {
        {"MissingThenWritten", Met::Missing, Sibling::Writes},
        {"MissingThenWrittenAfterAStall", Met::Missing, Sibling::WritesAfterAStall},
        {"MissingThenEmptyForGood", Met::Missing, Sibling::LeavesItEmpty},
        {"MissingThenHalfWrittenAfterAStall", Met::Missing, Sibling::HalfWritesThenStalls},
        {"MissingStillMissing", Met::Missing, Sibling::Nothing},
        {"EmptyThenWritten", Met::Empty, Sibling::Writes},
        {"EmptyStillEmpty", Met::Empty, Sibling::Nothing},
    };
    std::vector<FileCase> cases;
    for (const auto& file : files)
        for (const auto& state : states)
            cases.push_back({std::string(file.Name) + state.Name, file.Start, state.First, state.Does});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, FileFirstMetMissing, testing::ValuesIn(FileCases()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt
