// A file set aside at the start (it held no list) is missing for the rest of the run as far as
// this copy knows: a file another copy makes at its name before the next save is a change that
// save takes in and names, never one it writes over unseen.

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "services/AppData/AppDataService.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "viewmodels/Services/DefaultSettingsService.h"

namespace orbalt {
namespace {

std::shared_ptr<const ITimeZoneLookup> Lookup()
{
    return std::shared_ptr<const ITimeZoneLookup>(&test::SharedTimeZoneLookup(), [](const ITimeZoneLookup*) {});
}

struct MadeAnewCase {
    const char* Name;
    const char* FileName;
    // What the other copy writes at the name once this one set the file aside.
    QByteArray Theirs;
    // Loads the file under the root folder as the program's start does, and gives the save of
    // a change made then, which gives its notice.
    std::function<std::function<QString()>(const QString& root)> Start;
    // What the file holds after the save: this copy's change, and the other's.
    const char* Ours;
    const char* TheirsKept;
    // What the notice names.
    const char* Named;
};

void PrintTo(const MadeAnewCase& c, std::ostream* out) { *out << c.Name; }

std::function<QString()> StartPresets(const QString& root)
{
    AppDataService appData("Orbalt", "VexoData", root);
    auto storage = std::make_shared<JsonFilePresetStorage<AspectsPreset>>("AspectPresets", appData, false);
    test::Await(storage->LoadAsync());
    return [storage] {
        return test::Await(storage->SaveAsync({std::make_shared<AspectsPreset>("Mine", std::vector<double>{0, 90})}))
            .Notice;
    };
}

std::function<QString()> StartDefaultSettings(const QString& root)
{
    auto service = std::make_shared<DefaultSettingsService>(QDir(root).filePath("Orbalt"), Lookup(),
                                                            DefaultSettingsFormat::Json());
    service->GetSettings().AspectOrb = 7;
    return [service] { return test::Await(service->SaveAsync()); };
}

class FileMadeAnewAfterASetAside : public testing::TestWithParam<MadeAnewCase> {
protected:
    QTemporaryDir root_;
};

TEST_P(FileMadeAnewAfterASetAside, IsTakenInByTheNextSave)
{
    const MadeAnewCase& c = GetParam();
    const QString folder = root_.filePath("Orbalt");
    const QString path = QDir(folder).filePath(c.FileName);
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto put = [&path](const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    put("[{ half");
    test::ErrorSinkRecorder errors;
    const std::function<QString()> save = c.Start(root_.path());
    ASSERT_EQ(QDir(folder).entryList({QStringLiteral("*.unreadable-*")}, QDir::Files).size(), 1);
    put(c.Theirs);

    const QString notice = save();

    QFile stored(path);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray content = stored.readAll();
    EXPECT_TRUE(content.contains(c.Ours)) << content.toStdString();
    EXPECT_TRUE(content.contains(c.TheirsKept)) << content.toStdString();
    EXPECT_TRUE(notice.contains(QString::fromUtf8(c.Named))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(path))) << notice.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileMadeAnewAfterASetAside,
    testing::Values(MadeAnewCase{"Presets", "AspectPresets.json", R"([{"Name":"Theirs","Items":[30]}])", &StartPresets,
                                 "\"Mine\"", "\"Theirs\"", "Added there and kept: \u201CTheirs\u201D."},
                    MadeAnewCase{"DefaultSettings", "DefaultSettings.json", R"({"TransitOrb": 2.5})",
                                 &StartDefaultSettings, "\"AspectOrb\": 7", "\"TransitOrb\": 2.5",
                                 "Changed there and taken in: Transit Orb."}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
