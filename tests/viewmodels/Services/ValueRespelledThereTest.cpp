// Another program rewrites a file with one value of a record spelled its own way, the same
// number ("-0.0" for 0, "1e1" for 10, "90.0" for 90). The next save here finds nothing changed
// there: it names no change, and a record edited here too stays one record.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "services/AppData/AppDataService.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "support/Await.h"
#include "viewmodels/Services/DefaultSettingsService.h"

namespace orbalt {
namespace {

// Wraps the shared lookup in a shared_ptr whose deleter does nothing. The object belongs to the
// test support code, so the last service to let go of it must not delete it.
std::shared_ptr<const ITimeZoneLookup> Lookup()
{
    return std::shared_ptr<const ITimeZoneLookup>(&test::SharedTimeZoneLookup(), [](const ITimeZoneLookup*) {});
}

// A copy that saved the record "Mine" holding a value; its next save, with "Mine" edited here
// (true) or with a change elsewhere, gives the notice.
struct Saved {
    QString Path;
    std::function<QString(bool editMine)> SaveAgain;
    std::shared_ptr<void> Owner;
};

struct RespelledFile {
    const char* Name;
    // Saves "Mine" with the given value under the root folder; the test rewrites the file only
    // after this returns.
    Saved (*Start)(const QString& root, double value);
    // What stands before the value in the file's text (a regular expression).
    const char* Before;
    // Whether the file is a list of records, which should hold "Mine" once.
    bool Records;
};

void PrintTo(const RespelledFile& file, std::ostream* out) { *out << file.Name; }

// The value goes in as the latitude, the key that the Files table searches for. The remaining
// coordinates, 2 and 3, differ from each tested value.
Saved Locations(const QString& root, double value)
{
    auto service = std::make_shared<LocationsDataService>(QDir(root).filePath("VexoData"), Lookup());
    test::Await(service->LoadAsync());
    service->Assign({Location("Mine", "UTC", value, 2, 3)});
    test::Await(service->SaveAsync());
    return {service->FilePath(),
            [service](bool editMine) {
                // This is a separate vector, so edits reach the service only through Assign. Its
                // front is "Mine", the one record assigned above. Height 444 doubles as a marker
                // that the test later looks for in the file.
                std::vector<Location> locations = service->Locations().Items();
                if (editMine)
                    locations.front().SetHeight(444);
                else
                    locations.push_back(Location("Other", "UTC", 5, 6, 7));
                service->Assign(std::move(locations));
                return test::Await(service->SaveAsync());
            },
            service};
}

// Follows the same steps as Locations, with the value as the latitude of a birth record, so that a
// second record type goes through the same check.
Saved NatalRecords(const QString& root, double value)
{
    auto service = std::make_shared<NatalRecordsDataService>(QDir(root).filePath("VexoData"), Lookup());
    test::Await(service->LoadAsync());
    service->Assign({NatalRecord("Mine", test::Local(1990, 1, 2, 3), "UTC", "Here", value, 2, 3)});
    test::Await(service->SaveAsync());
    return {service->FilePath(),
            [service](bool editMine) {
                std::vector<NatalRecord> records = service->NatalRecords().Items();
                if (editMine)
                    records.front().SetHeight(444);
                else
                    records.push_back(NatalRecord("Other", test::Local(1991, 1, 2, 3), "UTC", "There", 5, 6, 7));
                service->Assign(std::move(records));
                return test::Await(service->SaveAsync());
            },
            service};
}

Saved Presets(const QString& root, double value)
{
    AppDataService appData("Orbalt", "VexoData", root);
    auto storage = std::make_shared<JsonFilePresetStorage<AspectsPreset>>("AspectPresets", appData, false);
    test::Await(storage->LoadAsync());
    // The value must come first in the list, because the search pattern for presets matches the
    // number right after the opening bracket of "Items".
    auto mine = std::make_shared<AspectsPreset>("Mine", std::vector<double>{value, 180});
    test::Await(storage->SaveAsync({mine}));
    return {storage->FilePath(),
            [storage, mine, value](bool editMine) {
                std::vector<std::shared_ptr<AspectsPreset>> presets{mine};
                // The edited preset is a new object with the same name and the same first two
                // angles; only the added 444 differs. It replaces the whole list, so "Mine" is
                // still passed to the save once.
                if (editMine)
                    presets = {std::make_shared<AspectsPreset>("Mine", std::vector<double>{value, 180, 444})};
                else
                    presets.push_back(std::make_shared<AspectsPreset>("Other", std::vector<double>{60}));
                return test::Await(storage->SaveAsync(presets)).Notice;
            },
            storage};
}

Saved DefaultSettings(const QString& root, double value)
{
    auto service = std::make_shared<DefaultSettingsService>(QDir(root).filePath("Orbalt"), Lookup(),
                                                            DefaultSettingsFormat::Json());
    // Here the value sits in the location nested in the settings, so the pattern looks for
    // "Latitude" as it does for the record files.
    service->GetSettings().Location = Location("Mine", "UTC", value, 2, 3);
    test::Await(service->SaveAsync());
    return {service->FilePath(),
            [service](bool editMine) {
                if (editMine)
                    service->GetSettings().Location.SetHeight(444);
                else
                    service->GetSettings().TransitOrb = 2.25;
                return test::Await(service->SaveAsync());
            },
            service};
}

const RespelledFile Files[] = {
    {"Locations", &Locations, R"("Latitude":\s*)", true},
    {"NatalRecords", &NatalRecords, R"("Latitude":\s*)", true},
    {"Presets", &Presets, R"("Items":\s*\[\s*)", true},
    {"DefaultSettings", &DefaultSettings, R"("Latitude":\s*)", false},
};

struct Spelling {
    const char* Name;
    double Value;
    // As this program writes the value, and as the other program does.
    const char* Ours;
    // Must parse to the same number as Value, or the rewrite would be a real change and the test
    // would check something else. Minus zero qualifies because -0.0 compares equal to 0.
    const char* Theirs;
};

void PrintTo(const Spelling& spelling, std::ostream* out) { *out << spelling.Name; }

const Spelling Spellings[] = {
    {"MinusZero", 0, "0", "-0.0"},
    {"Exponent", 10, "10", "1e1"},
    {"Fraction", 90, "90", "90.0"},
};

// Combines 4 files, 3 spellings and 2 edit choices into 24 tests, each with its own temporary
// folder.
class ValueRespelledThere : public testing::TestWithParam<std::tuple<RespelledFile, Spelling, bool>> {
protected:
    QTemporaryDir root_;
};

TEST_P(ValueRespelledThere, IsNoChange)
{
    const auto& [file, spelling, editMine] = GetParam();
    const Saved saved = file.Start(root_.path(), spelling.Value);
    QFile stored(saved.Path);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(stored.readAll());
    stored.close();
    // Group 1 keeps the text before the value, and the lookahead demands that the number ends
    // there: "10" matches in "10," but not in "100" or "10.5".
    const QRegularExpression value(QStringLiteral("(%1)%2(?![0-9.eE])").arg(file.Before, spelling.Ours));
    // Without this check a file that spells the value differently would be left as it was, and the
    // test would pass without having respelled anything.
    ASSERT_TRUE(value.match(text).hasMatch()) << text.toStdString();
    const QRegularExpressionMatch found = value.match(text);
    // Replaces the first match only, putting the captured prefix back: "Latitude": 10 becomes
    // "Latitude": 1e1, and the rest of the text stays as it was.
    text.replace(found.capturedStart(), found.capturedLength(), found.captured(1) + spelling.Theirs);
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stored.write(text.toUtf8());
    // Closing flushes the rewritten text to disk, so the next save meets it in full.
    stored.close();

    const QString notice = saved.SaveAgain(editMine);

    EXPECT_FALSE(notice.contains(QStringLiteral("Changed there"))) << notice.toStdString();
    // Needs its own check, because "Changed here and there" does not contain the phrase "Changed
    // there".
    EXPECT_FALSE(notice.contains(QStringLiteral("Changed here and there"))) << notice.toStdString();
    // Opening by path again reads what the save has just left there, not the text written above.
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray content = stored.readAll();
    if (file.Records) {
        // The quotes keep the count to the exact name. A count of 2 would mean the respelled
        // record was kept beside this copy's own.
        EXPECT_EQ(content.count("\"Mine\""), 1) << content.toStdString();
    }
    if (editMine) {
        EXPECT_TRUE(content.contains("444")) << content.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    FilesAndSpellings, ValueRespelledThere,
    testing::Combine(testing::ValuesIn(Files), testing::ValuesIn(Spellings), testing::Bool()),
    [](const auto& info) {
        // GoogleTest needs unique names made of letters, digits and underscores, for example
        // Locations_Exponent_EditedHere.
        return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name +
               (std::get<2>(info.param) ? "_EditedHere" : "_UnchangedHere");
    });

}  // namespace
}  // namespace orbalt
