/*
 * Checks what a save reports and writes when the file it wrote before has since been removed,
 * emptied or overwritten with null. Each table row supplies a Start function that saves once into
 * a temporary folder and hands back a SavedOnceFile; the test then alters the file from outside,
 * calls SaveChange, and examines both the notice and the stored bytes. The outside change has to
 * fall between those two saves, since the case in question is a file this copy has already
 * written. A separate test covers the saves that must stay silent.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "natal_locations/LocationsDataService.h"
#include "services/AppData/AppDataService.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "support/Await.h"
#include "viewmodels/Services/SavedOnceFile.h"
#include "support/ErrorSinkRecorder.h"
#include "viewmodels/Services/DefaultSettingsService.h"

namespace orbalt {
namespace {

test::SavedOnceFile Presets(const QString& root)
{
    auto appData = std::make_shared<AppDataService>("Orbalt", "VexoData", root);
    auto storage = std::make_shared<JsonFilePresetStorage<AspectsPreset>>("AspectPresets", *appData, false);
    test::Await(storage->LoadAsync());
    test::Await(storage->SaveAsync({std::make_shared<AspectsPreset>("P", std::vector<double>{0})}));
    // The lambda below captures only the storage, so this pair also holds the AppDataService it
    // was built from; both then live as long as the SavedOnceFile.
    auto owner = std::make_shared<std::pair<std::shared_ptr<AppDataService>, decltype(storage)>>(appData, storage);
    return {storage->FilePath(),
            [storage] {
                return test::Await(storage->SaveAsync({std::make_shared<AspectsPreset>("P", std::vector<double>{0}),
                                                       std::make_shared<AspectsPreset>("Q", std::vector<double>{90})}))
                    .Notice;
            },
            owner};
}

test::SavedOnceFile DefaultSettings(const QString& root)
{
    auto service = std::make_shared<DefaultSettingsService>(root, test::SavedFilesLookup(), DefaultSettingsFormat::Json());
    // The orb goes from 4 here to 5 in SaveChange, so the second save has a real change to write.
    // A further SaveChange sets 5 again and leaves the settings as they were.
    service->GetSettings().AspectOrb = 4;
    test::Await(service->SaveAsync());
    return {service->FilePath(),
            [service] {
                service->GetSettings().AspectOrb = 5;
                return test::Await(service->SaveAsync());
            },
            service};
}

enum class Left { Removed, Emptied, Null };

struct OverwriteCase {
    const char* Name;
    test::SavedOnceFile (*Start)(const QString& root);
    Left What;
    // Words of the notice that tell what the save found.
    const char* Told;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// the struct's raw bytes.
void PrintTo(const OverwriteCase& c, std::ostream* out) { *out << c.Name; }

class SaveOverEmptiedFile : public testing::TestWithParam<OverwriteCase> {
protected:
    QTemporaryDir root_;
    test::ErrorSinkRecorder errors_;
};

// Another program removes the file, leaves it empty, or writes null into it, after this copy
// saved it: the next save writes its content anew, and says so, naming the file.
TEST_P(SaveOverEmptiedFile, WritesItAnewAndSaysSo)
{
    const OverwriteCase& c = GetParam();
    const test::SavedOnceFile file = c.Start(root_.path());
    if (c.What == Left::Removed) {
        ASSERT_TRUE(QFile::remove(file.Path));
    } else {
        // Opening with Truncate is all the Emptied case needs. The QFile is local to this block,
        // so its destructor flushes and closes it before SaveChange runs.
        QFile sibling(file.Path);
        ASSERT_TRUE(sibling.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (c.What == Left::Null)
            sibling.write("null");
    }

    const QString notice = file.SaveChange();

    // The notice shows the path with the platform's separators, while Qt paths use forward
    // slashes, so the path is converted before the search.
    EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(file.Path))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QString::fromUtf8(c.Told))) << notice.toStdString();
    QFile stored(file.Path);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray content = stored.readAll();
    EXPECT_FALSE(content.isEmpty());
    // This compares the whole content, so a null inside a fuller JSON text would still pass.
    EXPECT_NE(content, "null");
    // Once written anew, the file is this copy's again: the next save has nothing to tell.
    EXPECT_EQ(file.SaveChange(), QString());
}

// A file that was never there, or that is as this copy left it, is saved without a word.
TEST(SaveOverEmptiedFileUnchanged, SaysNothing)
{
    QTemporaryDir root;
    auto service = std::make_shared<DefaultSettingsService>(root.path(), test::SavedFilesLookup(), DefaultSettingsFormat::Json());
    service->GetSettings().AspectOrb = 4;
    // Qt treats null and empty strings as equal here, so either form of an empty notice passes.
    EXPECT_EQ(test::Await(service->SaveAsync()), QString());
    service->GetSettings().AspectOrb = 5;
    EXPECT_EQ(test::Await(service->SaveAsync()), QString());
}

// clang-format off
const OverwriteCase Overwrites[] = {
    {"LocationsRemoved", &test::SavedLocations, Left::Removed, "gone"},
    {"LocationsEmptied", &test::SavedLocations, Left::Emptied, "still empty"},
    {"LocationsNull", &test::SavedLocations, Left::Null, "held null"},
    {"PresetsRemoved", &Presets, Left::Removed, "gone"},
    {"PresetsEmptied", &Presets, Left::Emptied, "still empty"},
    {"PresetsNull", &Presets, Left::Null, "held null"},
    {"DefaultSettingsRemoved", &DefaultSettings, Left::Removed, "gone"},
    {"DefaultSettingsEmptied", &DefaultSettings, Left::Emptied, "still empty"},
    {"DefaultSettingsNull", &DefaultSettings, Left::Null, "held null"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, SaveOverEmptiedFile, testing::ValuesIn(Overwrites),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
