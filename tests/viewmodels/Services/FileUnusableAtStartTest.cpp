// Every file the program reads at its start meets one rule when it cannot be used: only a file
// of the user's own in the program's own folder, read whole and holding no list, is set aside
// and made anew by the next save. Another user's file (a folder several users share), a file
// the shared folder's programs read where it is, and a file whose read was refused stay where
// they are, unchanged, and no save of the run writes them. The user is told the file, whose it
// is when it is another's, and where a save cut short kept its whole old content.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "base/Errors.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "services/AppData/AppDataService.h"
#include "services/Files/FileStore.h"
#include "services/Files/UnprivilegedUser.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "viewmodels/Services/DefaultSettingsService.h"

namespace orbalt {
namespace {

using test::UnprivilegedUser;

std::shared_ptr<const ITimeZoneLookup> Lookup()
{
    return std::shared_ptr<const ITimeZoneLookup>(&test::SharedTimeZoneLookup(), [](const ITimeZoneLookup*) {});
}

// A file kind as the program meets it at its start: where it lies, a whole content of it and
// the first part of a newer one, which a save cut short leaves over the old content's tail.
struct Kind {
    const char* Name;
    bool SharedFolder;
    const char* FileName;
    QByteArray Whole;
    QByteArray Newer;
    // What the file holds once the change was saved.
    const char* Saved;
    // Loads the file under the root folder as the program's start does, and gives the save of
    // a change made then (which throws when refused).
    std::function<std::function<void()>(const QString& root)> Start;
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.Name; }

std::function<void()> StartPresets(const QString& root)
{
    AppDataService appData("Orbalt", "VexoData", root);
    auto storage = std::make_shared<JsonFilePresetStorage<AspectsPreset>>("AspectPresets", appData, false);
    test::Await(storage->LoadAsync());
    return [storage] {
        test::Await(storage->SaveAsync({std::make_shared<AspectsPreset>("Mine", std::vector<double>{0, 90})}));
    };
}

std::function<void()> StartDefaultSettings(const QString& root)
{
    auto service = std::make_shared<DefaultSettingsService>(QDir(root).filePath("Orbalt"), Lookup(),
                                                            DefaultSettingsFormat::Json());
    service->GetSettings().AspectOrb = 7;
    return [service] { test::Await(service->SaveAsync()); };
}

std::function<void()> StartLocations(const QString& root)
{
    auto service = std::make_shared<LocationsDataService>(QDir(root).filePath("VexoData"), Lookup());
    test::Await(service->LoadAsync());
    return [service] {
        service->Assign({Location("Mine", "UTC", 1, 2, 3)});
        test::Await(service->SaveAsync());
    };
}

std::function<void()> StartNatalRecords(const QString& root)
{
    auto service = std::make_shared<NatalRecordsDataService>(QDir(root).filePath("VexoData"), Lookup());
    test::Await(service->LoadAsync());
    return [service] {
        service->Assign({NatalRecord("Mine", test::Local(1990, 1, 2, 3), "UTC", "Here", 1, 2, 3)});
        test::Await(service->SaveAsync());
    };
}

const Kind Kinds[] = {
    {"Presets", false, "AspectPresets.json",
     R"([{"Name":"Majors","Items":[0,90,180]},{"Name":"Minors","Items":[30,45,60,135,150]}])",
     R"([{"Name":"Majors","Items":[0]}])", "Mine", &StartPresets},
    {"DefaultSettings", false, "DefaultSettings.json", R"({"AspectOrb": 4, "TransitOrb": 1.5})",
     R"({"AspectOrb": 5})", "\"AspectOrb\": 7", &StartDefaultSettings},
    {"Locations", true, "Locations.json",
     R"([{"Name":"Paris","TimeZoneId":"Europe/Paris","Latitude":48.85,"Longitude":2.35,"Height":35},)"
     R"({"Name":"Rome","TimeZoneId":"Europe/Rome","Latitude":41.9,"Longitude":12.5,"Height":21}])",
     R"([{"Name":"Oslo","TimeZoneId":"Europe/Oslo","Latitude":59.9,"Longitude":10.7,"Height":1}])", "Mine",
     &StartLocations},
    {"NatalRecords", true, "NatalRecords.json",
     R"([{"Name":"Ada","NatalDateTime":"1815-12-10T12:00:00","TimeZoneId":"Europe/London","LocationName":"London",)"
     R"("Latitude":51.5,"Longitude":-0.12,"Height":11},{"Name":"Bea","NatalDateTime":"1920-01-02T03:04:05",)"
     R"("TimeZoneId":"Europe/Paris","LocationName":"Paris","Latitude":48.85,"Longitude":2.35,"Height":35}])",
     R"([{"Name":"Ada","NatalDateTime":"1815-12-10T12:00:00","TimeZoneId":"UTC","LocationName":"X",)"
     R"("Latitude":1,"Longitude":2,"Height":3}])",
     "Mine", &StartNatalRecords},
};

// How the file stands when the program starts. "Another user" is the administrator, whose
// files the test, acting as the user nobody, meets.
enum class State {
    // The user's own file, new text over an old tail.
    OwnUnparsable,
    // The same, another user's file, which the user may write.
    OthersUnparsable,
    // The user's own file with a content that parses, which the user may write but not read.
    ReadRefused,
    // Another user's file which a save of this user's was cut short in: the whole old content
    // is kept beside it.
    OthersWithKeptCopy,
    // The user's own file which another user's save was cut short in.
    OwnWithOthersKeptCopy,
};

const char* NameOf(State state)
{
    switch (state) {
    case State::OwnUnparsable: return "OwnUnparsable";
    case State::OthersUnparsable: return "OthersUnparsable";
    case State::ReadRefused: return "ReadRefused";
    case State::OthersWithKeptCopy: return "OthersWithKeptCopy";
    case State::OwnWithOthersKeptCopy: return "OwnWithOthersKeptCopy";
    }
    return "";
}

void PrintTo(State state, std::ostream* out) { *out << NameOf(state); }

bool IsOthers(State state) { return state == State::OthersUnparsable || state == State::OthersWithKeptCopy; }
bool HasKeptCopy(State state) { return state == State::OthersWithKeptCopy || state == State::OwnWithOthersKeptCopy; }

QByteArray CutShort(const QByteArray& whole, const QByteArray& newer) { return newer + whole.mid(newer.size()); }

QByteArray BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Own(const QString& path, uid_t user, mode_t mode)
{
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), user, user), 0) << path.toStdString();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// A save of the file that the program's end cuts short while the first part of the new
// content goes in: it writes into the file, as into every file of another user's (a second name
// makes the administrator's save do so too), keeping the whole old content beside it, and
// leaves the new text over the old tail.
void SaveCutShort(const QString& path, const QByteArray& newer)
{
    const QByteArray second = QFile::encodeName(path) + ".second-name";
    const bool linked = ::link(QFile::encodeName(path).constData(), second.constData()) == 0;
    FileStore::SetStepHookForTesting([](const QString&, const char* step) {
        if (std::string(step) == "kept")
            throw FileStore::EndedForTesting();
    });
    bool ended = false;
    try {
        FileStore::WriteAll(path, newer + QByteArray(4096, ' '));
    } catch (const FileStore::EndedForTesting&) {
        ended = true;
    }
    FileStore::SetStepHookForTesting({});
    if (linked)
        ::unlink(second.constData());
    ASSERT_TRUE(ended);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(newer);
}

class FileUnusableAtStart : public testing::TestWithParam<std::tuple<Kind, State>> {
protected:
    void TearDown() override { FileStore::SetStepHookForTesting({}); }

    QTemporaryDir root_;
};

TEST_P(FileUnusableAtStart, IsSetAsideOnlyWhenItIsTheUsersOwnAndHoldsNoList)
{
    const auto& [kind, state] = GetParam();
    if ((IsOthers(state) || HasKeptCopy(state)) && !UnprivilegedUser::IsAdministrator())
        GTEST_SKIP() << "needs a file of another user: only the administrator can make one";
    // Read as the administrator, before the test acts as another user.
    test::SharedTimeZoneLookup();
    const uid_t user = UnprivilegedUser::Id();
    const QString folder = root_.filePath(kind.SharedFolder ? "VexoData" : "Orbalt");
    const QString path = QDir(folder).filePath(kind.FileName);
    ASSERT_TRUE(QDir().mkpath(folder));
    Own(root_.path(), user, 0755);
    Own(folder, user, 0755);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(state == State::OwnUnparsable || state == State::OthersUnparsable ? CutShort(kind.Whole, kind.Newer)
                                                                                      : kind.Whole);
    }
    switch (state) {
    case State::OwnUnparsable: Own(path, user, 0644); break;
    case State::OthersUnparsable: Own(path, 0, 0666); break;
    case State::ReadRefused: Own(path, user, 0200); break;
    case State::OthersWithKeptCopy: Own(path, 0, 0666); break;
    case State::OwnWithOthersKeptCopy:
        Own(path, user, 0644);
        SaveCutShort(path, kind.Newer);
        break;
    }
    QByteArray before = BytesOf(path);

    test::ErrorSinkRecorder errors;
    std::optional<QString> copy;
    bool refused = false;
    {
        UnprivilegedUser acting;
        if (state == State::OthersWithKeptCopy) {
            SaveCutShort(path, kind.Newer);
            before = BytesOf(path);
        }
        copy = FileStore::CopyLeftByASaveCutShort(path);
        const std::function<void()> save = kind.Start(root_.path());
        ASSERT_EQ(errors.Errors().size(), 1u) << "the user is told once, at the start";
        try {
            save();
        } catch (const IOError&) {
            refused = true;
        }
    }
    const QString told = errors.Errors().front().Message;
    const QStringList aside = QDir(folder).entryList({QStringLiteral("*.unreadable-*")}, QDir::Files);

    const bool setAside = !kind.SharedFolder && (state == State::OwnUnparsable || state == State::OwnWithOthersKeptCopy);
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
    if (setAside) {
        ASSERT_EQ(aside.size(), 1) << aside.join(", ").toStdString();
        EXPECT_EQ(BytesOf(QDir(folder).filePath(aside.front())), before);
        EXPECT_FALSE(refused);
        EXPECT_TRUE(BytesOf(path).contains(kind.Saved)) << BytesOf(path).toStdString();
    } else {
        EXPECT_TRUE(aside.isEmpty()) << aside.join(", ").toStdString();
        EXPECT_TRUE(refused) << "no save of the run writes the file";
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        EXPECT_EQ(BytesOf(path), before);
        EXPECT_TRUE(told.contains(QStringLiteral("left unchanged"))) << told.toStdString();
    }
    if (IsOthers(state)) {
        EXPECT_TRUE(told.contains(QStringLiteral("a file of the user root"))) << told.toStdString();
    }
    if (HasKeptCopy(state)) {
        ASSERT_TRUE(copy.has_value());
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(*copy))) << told.toStdString();
        EXPECT_EQ(BytesOf(*copy), kind.Whole);
    }
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndStates, FileUnusableAtStart,
    testing::Combine(testing::ValuesIn(Kinds),
                     testing::Values(State::OwnUnparsable, State::OthersUnparsable, State::ReadRefused,
                                     State::OthersWithKeptCopy, State::OwnWithOthersKeptCopy)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) + "_" + NameOf(std::get<1>(info.param));
    });

}  // namespace
}  // namespace orbalt
