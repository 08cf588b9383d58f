// What a presets save tells of another program's presets names each thing once, under one
// first paragraph, however often the file was read and merged; and equal values that another
// program spells otherwise ("1.0" for "1", "1.15e2", another layout) are no change.

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "services/AppData/AppDataService.h"
#include "services/Files/FileStore.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/PresetManager.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ReadOnlyFile.h"

namespace orbalt {
namespace {

using Storage = JsonFilePresetStorage<AspectsPreset>;

std::shared_ptr<AspectsPreset> Aspects(const char* name, std::vector<double> items = {0})
{
    return std::make_shared<AspectsPreset>(QString::fromLatin1(name), std::move(items));
}

QByteArray Stored(const std::vector<std::shared_ptr<AspectsPreset>>& presets)
{
    return QByteArray::fromStdString(Storage::ToJson(presets));
}

void Put(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

class PresetNoticeOnce : public testing::Test {
protected:
    ~PresetNoticeOnce() override { FileStore::SetBeforeReadHookForTesting({}); }

    std::shared_ptr<PresetManager<AspectsPreset>> Started()
    {
        auto manager = std::make_shared<PresetManager<AspectsPreset>>(
            std::make_shared<Storage>(QStringLiteral("AspectPresets"), *appData_, false));
        test::Await(manager->LoadAsync());
        return manager;
    }
    QString Path() const { return QDir(appData_->AppFolder()).filePath(QStringLiteral("AspectPresets.json")); }

    QTemporaryDir root_;
    std::shared_ptr<AppDataService> appData_ = std::make_shared<AppDataService>("Orbalt", "VexoData", root_.path());
    test::ErrorSinkRecorder errors_;
};

// Another program writes the file again whenever it finds this save's content in it: a save
// that read the file once more after writing it would take that in too, and tell twice.
TEST_F(PresetNoticeOnce, ASaveThatTookInPresetsTellsOfThemOnce)
{
    auto manager = Started();
    test::Await(manager->AddPresetAsync(Aspects("B")));
    Put(Path(), Stored({Aspects("B"), Aspects("Sib1")}));
    bool wroteAgain = false;
    FileStore::SetBeforeReadHookForTesting([&](const QString& path) {
        if (wroteAgain || !test::BytesOf(path).contains("\"A\""))
            return;
        wroteAgain = true;
        Put(path, Stored({Aspects("A"), Aspects("B"), Aspects("Sib1"), Aspects("Sib2")}));
    });

    test::Await(manager->AddPresetAsync(Aspects("A")));

    ASSERT_EQ(errors_.Errors().size(), 1u);
    const QString notice = errors_.Errors()[0].Message;
    EXPECT_EQ(notice.count(QStringLiteral("Another program changed the file")), 1) << notice.toStdString();
    EXPECT_EQ(notice.count(QStringLiteral("\u201CSib1\u201D")), 1) << notice.toStdString();
    // One write, in the list's order.
    EXPECT_FALSE(wroteAgain);
    const QByteArray stored = test::BytesOf(Path());
    EXPECT_LT(stored.indexOf("\"A\""), stored.indexOf("\"B\""));
    EXPECT_LT(stored.indexOf("\"B\""), stored.indexOf("\"Sib1\""));
}

struct SpellingCase {
    const char* Name;
    // The other program's text for the presets P (items 0 and 90) and its own Q.
    const char* Theirs;
};

void PrintTo(const SpellingCase& c, std::ostream* out) { *out << c.Name; }

class PresetNoticeSpelling : public PresetNoticeOnce, public testing::WithParamInterface<SpellingCase> {};

TEST_P(PresetNoticeSpelling, EqualValuesSpelledOtherwiseAreNoChange)
{
    auto manager = Started();
    test::Await(manager->AddPresetAsync(Aspects("P", {0, 90})));
    Put(Path(), GetParam().Theirs);

    test::Await(manager->AddPresetAsync(Aspects("R")));

    ASSERT_EQ(errors_.Errors().size(), 1u);
    const QString notice = errors_.Errors()[0].Message;
    EXPECT_TRUE(notice.contains(QStringLiteral("Added there and kept: \u201CQ\u201D."))) << notice.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("\u201CP\u201D"))) << notice.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PresetNoticeSpelling,
    testing::Values(
        SpellingCase{"AFraction", R"([{"Name":"P","Items":[0.0,90.0],"IsDefault":false},{"Name":"Q","Items":[1],"IsDefault":false}])"},
        SpellingCase{"AnExponent", R"([{"Name":"P","Items":[0e0,9E1],"IsDefault":false},{"Name":"Q","Items":[1],"IsDefault":false}])"},
        SpellingCase{"AnotherOrderAndLayout",
                     "[\n {\"IsDefault\": false, \"Items\": [ 0, 90 ], \"Name\": \"P\"},\n {\"Name\": \"Q\", \"Items\": [1]}\n]"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
