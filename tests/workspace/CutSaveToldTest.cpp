// Another user's save into a file of its owner's, cut short by the program's end, leaves the
// file new at its head and old at its tail, with its whole old content kept beside it. Whatever
// the file then reads as, its owner is told where that copy is when the file is opened and when
// it is saved, for every file a save may write into: the workspace, the two shared lists, a
// presets file, the default settings, the theme and the recent files. A save that ended whole
// leaves nothing to tell.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "documents/DocumentError.h"
#include "ephemeris/NatalRecord.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "services/AppData/AppDataService.h"
#include "services/Files/FileStore.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/RecentFiles/RecentFilesManager.h"
#include "services/Theme/ThemeSettingsService.h"
#include "services/Files/UnprivilegedUser.h"
#include "services/Mvvm/ICommand.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/SaveCutShort.h"
#include "viewmodels/StudyViewModel.h"
#include "workspace/WorkspaceTestSupport.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt::test {
namespace {

enum class Kind { Workspace, Locations, NatalRecords, Presets, DefaultSettings, Theme, RecentFiles };

// How the other user's save of the file ended.
enum class Cut {
    // At its first write, its new head joined to the old tail inside a string: the file reads.
    LeavesAFileThatReads,
    // At its first write, half its new text in the file: the file does not read.
    LeavesAFileThatDoesNotRead,
    // After its last byte, before its record was finished.
    AfterTheLastByte,
    // It ended whole.
    Finished,
};

struct CutCase {
    std::string Name;
    Kind File;
    Cut How;
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.Name; }

using Presets = JsonFilePresetStorage<AspectsPreset>;

// One file of each kind in a folder its owner (nobody) and the other user (the administrator)
// both may write, read and written through the program's own services.
class CutSaveTold : public testing::TestWithParam<CutCase> {
protected:
    void SetUp() override
    {
        if (!UnprivilegedUser::IsAdministrator())
            GTEST_SKIP() << "needs two users: only the administrator can act as another";
        for (const QString& folder : {root_.path(), appData_->AppFolder(), appData_->SharedFolder()}) {
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        }
    }

    QString Path() const
    {
        switch (GetParam().File) {
        case Kind::Workspace: return QDir(root_.path()).filePath("Work.orbalt");
        case Kind::Locations: return QDir(appData_->SharedFolder()).filePath("Locations.json");
        case Kind::NatalRecords: return QDir(appData_->SharedFolder()).filePath("NatalRecords.json");
        case Kind::Presets: return QDir(appData_->SharedFolder()).filePath("AspectPresets.json");
        case Kind::DefaultSettings: return QDir(appData_->AppFolder()).filePath("DefaultSettings.json");
        case Kind::Theme: return appData_->GetThemeSettingsFilePath();
        case Kind::RecentFiles: return QDir(appData_->AppFolder()).filePath("RecentFiles.json");
        }
        return {};
    }

    // The file's text, as the program writes it, holding records of these names (the default
    // settings: a place of the first name).
    QByteArray TextOf(const std::vector<std::string>& names)
    {
        WorkspaceSandbox scratch;
        switch (GetParam().File) {
        case Kind::Workspace: {
            auto workspace = scratch.Repository->NewWorkspace();
            for (const std::string& name : names) {
                workspace->NewStudyCmd("NewSignIngressesStudyCmd")->Execute(QVariant());
                workspace->SelectedStudyViewModel()->SetName(QString::fromStdString(name));
            }
            const QString path = scratch.PathOf("Scratch.orbalt");
            Await(scratch.Repository->SaveWorkspaceAs(path, workspace.get()));
            return WorkspaceSandbox::ReadFile(path);
        }
        case Kind::Locations: {
            LocationsDataService service(scratch.AppData->SharedFolder(), SharedLookupPointer());
            std::vector<Location> records;
            for (const std::string& name : names)
                records.emplace_back(name, "Etc/GMT", 10, 20, 0);
            service.Assign(std::move(records));
            Await(service.SaveAsync());
            return WorkspaceSandbox::ReadFile(QDir(scratch.AppData->SharedFolder()).filePath("Locations.json"));
        }
        case Kind::NatalRecords: {
            NatalRecordsDataService service(scratch.AppData->SharedFolder(), SharedLookupPointer());
            std::vector<NatalRecord> records;
            for (const std::string& name : names)
                records.emplace_back(name, Local(1815, 12, 10, 12), "Europe/London", "London", 51.5, -0.12, 11);
            service.Assign(std::move(records));
            Await(service.SaveAsync());
            return WorkspaceSandbox::ReadFile(QDir(scratch.AppData->SharedFolder()).filePath("NatalRecords.json"));
        }
        case Kind::Presets: {
            Presets storage(QStringLiteral("AspectPresets"), *scratch.AppData, true);
            std::vector<std::shared_ptr<AspectsPreset>> presets;
            for (const std::string& name : names)
                presets.push_back(std::make_shared<AspectsPreset>(QString::fromStdString(name), std::vector<double>{0}));
            Await(storage.SaveAsync(std::move(presets)));
            return WorkspaceSandbox::ReadFile(storage.FilePath());
        }
        case Kind::DefaultSettings: {
            scratch.Defaults->GetSettings().Location.SetName(names.front());
            Await(scratch.Defaults->SaveAsync());
            return WorkspaceSandbox::ReadFile(scratch.Defaults->FilePath());
        }
        case Kind::Theme:
            // The file holds one theme's name; a name the program does not know reads as Light.
            return QByteArray("\"") + QByteArray::fromStdString(names.front()) + "\"";
        case Kind::RecentFiles: {
            RecentFilesManager manager(scratch.AppData);
            manager.Load();
            for (auto name = names.rbegin(); name != names.rend(); ++name)
                Await(manager.AddOrUpdateAsync(scratch.PathOf(QString::fromStdString(*name + ".orbalt"))));
            return WorkspaceSandbox::ReadFile(QDir(scratch.AppData->AppFolder()).filePath("RecentFiles.json"));
        }
        }
        return {};
    }

    // Lays the file as the case's cut save leaves it, the copy of its old content beside it.
    void Lay()
    {
        const bool list = GetParam().File != Kind::DefaultSettings && GetParam().File != Kind::Theme;
        const QByteArray old = TextOf(list ? std::vector<std::string>{"Beta", "Omega"} : std::vector<std::string>{"Omega"});
        const QByteArray ours = TextOf({"Alpha"});
        ASSERT_TRUE(old.contains("Omega") && ours.contains("Alpha"));
        const QString path = Path();
        WorkspaceSandbox::WriteFile(path, old);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), UnprivilegedUser::Nobody, UnprivilegedUser::NoGroup), 0);
        // Written in place, as the save wrote into the file: the copy's record still ties it.
        auto writeInPlace = [&path](const QByteArray& content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(content), content.size());
        };
        switch (GetParam().How) {
        case Cut::LeavesAFileThatReads:
            ASSERT_NO_FATAL_FAILURE(CutShortAt(path, ours, "kept"));
            // "Al" of the new text's first name, "ega" and all that follows of the old text's last.
            writeInPlace(ours.left(ours.indexOf("Alpha") + 2) + old.mid(old.indexOf("Omega") + 2));
            break;
        case Cut::LeavesAFileThatDoesNotRead:
            ASSERT_NO_FATAL_FAILURE(CutShortAt(path, ours, "kept"));
            writeInPlace(ours.left(ours.size() / 2));
            break;
        case Cut::AfterTheLastByte: ASSERT_NO_FATAL_FAILURE(CutShortAt(path, ours, "written")); break;
        case Cut::Finished: FileStore::WriteAll(path, ours); break;
        }
        copy_ = FileStore::CopyLeftByASaveCutShort(path);
        ASSERT_EQ(copy_.has_value(), GetParam().How != Cut::Finished);
        if (copy_) {
            ASSERT_EQ(WorkspaceSandbox::ReadFile(*copy_), old);
        }
    }

    // Opens the file as the program does; a failure the opener ended with (the workspace's).
    std::string Open()
    {
        const QString path = Path();
        try {
            switch (GetParam().File) {
            case Kind::Workspace: opened_ = Await(workspaces_.Repository->OpenWorkspace(path)); break;
            case Kind::Locations:
                locations_ = std::make_unique<LocationsDataService>(appData_->SharedFolder(), SharedLookupPointer());
                Await(locations_->LoadAsync());
                break;
            case Kind::NatalRecords:
                natalRecords_ = std::make_unique<NatalRecordsDataService>(appData_->SharedFolder(), SharedLookupPointer());
                Await(natalRecords_->LoadAsync());
                break;
            case Kind::Presets:
                presets_ = std::make_unique<Presets>(QStringLiteral("AspectPresets"), *appData_, true);
                loadedPresets_ = Await(presets_->LoadAsync());
                break;
            case Kind::DefaultSettings:
                defaults_ = std::make_unique<DefaultSettingsService>(appData_->AppFolder(), SharedLookupPointer(),
                                                                     DefaultSettingsFormat::Json());
                defaults_->GetSettings();
                break;
            case Kind::Theme:
                theme_ = std::make_unique<ThemeSettingsService>(appData_);
                openedTheme_ = theme_->LoadTheme();
                break;
            case Kind::RecentFiles:
                recentFiles_ = std::make_unique<RecentFilesManager>(appData_);
                recentFiles_->Load();
                break;
            }
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    // Saves what was opened, unchanged, as the program does.
    void Save()
    {
        switch (GetParam().File) {
        case Kind::Workspace: Await(workspaces_.Repository->SaveWorkspace(Path(), opened_.get())); break;
        case Kind::Locations: Await(locations_->SaveAsync()); break;
        case Kind::NatalRecords: Await(natalRecords_->SaveAsync()); break;
        case Kind::Presets: Await(presets_->SaveAsync(loadedPresets_)); break;
        case Kind::DefaultSettings: Await(defaults_->SaveAsync()); break;
        case Kind::Theme: Await(theme_->SaveThemeAsync(openedTheme_)); break;
        case Kind::RecentFiles: Await(recentFiles_->SaveAsync()); break;
        }
    }

    // Where the copy is and whose it is, as its owner is told.
    std::string CopyNamed() const
    {
        const bool readable = ::access(QFile::encodeName(*copy_).constData(), R_OK) == 0;
        return "An earlier save of this file was cut short; what it held before that save is kept in '" +
               QDir::toNativeSeparators(*copy_).toStdString() + "'." +
               (readable ? " That copy was made by a save of the user root."
                         : " That copy was made by a save of the user root, and only root can read it: ask root to "
                           "put it back.");
    }

    std::vector<std::string> Told()
    {
        std::vector<std::string> told;
        for (const ApplicationError& error : errors_.Errors())
            told.push_back(error.Title.toStdString() + ": " + error.Message.toStdString());
        return told;
    }

    QTemporaryDir root_;
    std::shared_ptr<AppDataService> appData_ =
        std::make_shared<AppDataService>("Orbalt", "VexoData", root_.filePath("Users"));
    WorkspaceSandbox workspaces_;
    std::unique_ptr<WorkspaceViewModel> opened_;
    std::unique_ptr<LocationsDataService> locations_;
    std::unique_ptr<NatalRecordsDataService> natalRecords_;
    std::unique_ptr<Presets> presets_;
    std::vector<std::shared_ptr<AspectsPreset>> loadedPresets_;
    std::unique_ptr<DefaultSettingsService> defaults_;
    std::unique_ptr<ThemeSettingsService> theme_;
    QString openedTheme_;
    std::unique_ptr<RecentFilesManager> recentFiles_;
    std::optional<QString> copy_;
    ErrorSinkRecorder errors_;
};

// The owner opens the file, then saves it as it was opened: while the copy's record ties it to
// the file, both say where the copy is; the file opened stays open. Once saved whole, the file
// is no longer the one the record names, and the next open tells of nothing.
TEST_P(CutSaveTold, TheOwnerIsToldWhereTheWholeCopyIsAtOpenAndSave)
{
    ASSERT_NO_FATAL_FAILURE(Lay());
    const CutCase& c = GetParam();
    const std::string shown = QDir::toNativeSeparators(Path()).toStdString();
    UnprivilegedUser owner;

    const std::string failure = Open();
    if (c.How == Cut::Finished) {
        EXPECT_EQ(failure, "");
        EXPECT_EQ(Told(), std::vector<std::string>{});
        ASSERT_NO_THROW(Save());
        EXPECT_EQ(Told(), std::vector<std::string>{});
        return;
    }
    const std::string named = CopyNamed();
    if (c.How == Cut::LeavesAFileThatDoesNotRead) {
        // Told once, in the failure; the workspace's open ends with it, every other file is
        // read as empty and its reader reports it.
        if (c.File == Kind::Workspace) {
            EXPECT_TRUE(failure.ends_with("\r\n" + named)) << failure;
            EXPECT_EQ(Told(), std::vector<std::string>{});
        } else {
            EXPECT_EQ(failure, "");
            const std::vector<std::string> told = Told();
            ASSERT_EQ(told.size(), 1u);
            EXPECT_TRUE(told[0].ends_with("\r\n" + named)) << told[0];
        }
        return;
    }
    EXPECT_EQ(failure, "");
    EXPECT_EQ(Told(), std::vector<std::string>{"Save Cut Short: The file \"" + shown +
                                               "\" was read, but it may not be whole.\r\n" + named});

    ASSERT_NO_THROW(Save());
    EXPECT_EQ(Told(), (std::vector<std::string>{
                          "Save Cut Short: The file \"" + shown + "\" was read, but it may not be whole.\r\n" + named,
                          "Save Cut Short: The file \"" + shown +
                              "\" was saved, but what it held before may not have been whole.\r\n" + named}));
    EXPECT_TRUE(QFile::exists(*copy_)) << "the copy stays where it was named";

    ASSERT_EQ(Open(), "");
    EXPECT_EQ(Told().size(), 2u) << "a file saved whole since tells of nothing";
}

std::vector<CutCase> CutCases()
{
    const std::pair<const char*, Kind> kinds[] = {{"Workspace", Kind::Workspace},
                                                  {"Locations", Kind::Locations},
                                                  {"NatalRecords", Kind::NatalRecords},
                                                  {"Presets", Kind::Presets},
                                                  {"DefaultSettings", Kind::DefaultSettings},
                                                  {"Theme", Kind::Theme},
                                                  {"RecentFiles", Kind::RecentFiles}};
    const std::pair<const char*, Cut> cuts[] = {{"CutLeavesAFileThatReads", Cut::LeavesAFileThatReads},
                                                {"CutLeavesAFileThatDoesNotRead", Cut::LeavesAFileThatDoesNotRead},
                                                {"CutAfterTheLastByte", Cut::AfterTheLastByte},
                                                {"Finished", Cut::Finished}};
    std::vector<CutCase> cases;
    for (const auto& [kindName, kind] : kinds)
        for (const auto& [cutName, cut] : cuts)
            cases.push_back({std::string(kindName) + "_" + cutName, kind, cut});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, CutSaveTold, testing::ValuesIn(CutCases()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt::test
