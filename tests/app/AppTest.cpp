/*
 * Drives the application root from construction to destruction inside a sandbox that records
 * dialogs, pool starts and applied themes and keeps files in a temporary folder. The usual path is
 * to adjust the options, construct the App, call Start and wait for initialization. Start returns
 * an error text, or nothing on success, and leaves the start-up loads to the event loop. The app
 * installs process-wide state, such as the current App and the error handler, so tests that look
 * at what remains put the App in an inner scope. Tables of cases cover the stored theme, the
 * worker count and the preset files.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include "ParamNames.h"
#include "app/AppTestSupport.h"
#include "app/ServiceWiring.h"
#include "controls/Styles/ThemeManager.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "natal_locations/LocationsEditorViewModel.h"
#include "natal_locations/NatalRecordsEditorViewModel.h"
#include "services/Dialogs/DocumentHandlerService.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Presets/ArcsPreset.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/DateAddPreset.h"
#include "services/Presets/EphemerisPreset.h"
#include "services/Presets/FilterScriptPreset.h"
#include "services/Presets/HotspotsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/SelectableBodiesPreset.h"
#include "services/Presets/TimeFactorsPreset.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "time_zone_lookup/TimeZoneDataError.h"
#include "time_zone_lookup/TimeZoneLookup.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "workspace/MainViewModel.h"

namespace orbalt {
namespace {

using test::AppSandbox;
using test::DialogKind;

TEST(AppTest, StartsWithoutAWindowAndRunsTheStartUpLoads)
{
    AppSandbox sandbox;
    App app(sandbox.Options(), sandbox.Windows());
    // Set by the constructor, before Start runs.
    ASSERT_EQ(App::Current(), &app);

    const std::optional<QString> error = app.Start();
    ASSERT_FALSE(error) << error->toStdString();
    ASSERT_NE(app.MainViewModel(), nullptr);
    // The same object, not just an equal one: commands reached through the registry and through
    // the app must act on one workspace.
    EXPECT_EQ(app.MainViewModel(), app.Services().GetRequiredService<MainViewModel>().get());
    EXPECT_EQ(app.MainViewModel()->WorkspaceViewModel()->Name(), QStringLiteral("New workspace"));
    EXPECT_EQ(ServiceRegistry::Current(), &app.Services());
    // The sandbox's windows make no main window by default; a test that wants one sets
    // CreateMainWindow.
    EXPECT_EQ(app.MainWindow(), nullptr);
    // Without a main window the pickers and the clipboard have no owner.
    EXPECT_EQ((*app.Services().GetRequiredService<StorageProviderFunction>())(), nullptr);
    EXPECT_EQ((*app.Services().GetRequiredService<ClipboardFunction>())(), nullptr);
    // The loads wait for the event loop.
    EXPECT_FALSE(app.IsInitialized());
    EXPECT_TRUE(sandbox.PoolStarts.empty());

    // Runs the event loop until the queued loads are done, which is why the pool start appears
    // only after this.
    AppSandbox::WaitForInitialization(app);
    // One element means one start, and its value is the number of workers asked for.
    EXPECT_EQ(sandbox.PoolStarts, std::vector<int>{3});
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 0);
}

// Two runs of the application share one sandbox. The first App is destroyed before the second is
// made, so what the second knows of the workspace can come only from the files the first one left.
TEST(AppTest, AWorkspaceMadeThroughTheRootIsSavedListedAndReopened)
{
    AppSandbox sandbox;
    const QString path = QDir(sandbox.Root.path()).filePath(QStringLiteral("Moon.orbalt"));
    {
        App app(sandbox.Options(), sandbox.Windows());
        ASSERT_FALSE(app.Start());
        AppSandbox::WaitForInitialization(app);
        MainViewModel& main = *app.MainViewModel();
        main.WorkspaceViewModel()->NewStudyCmd(QStringLiteral("NewLunarPhasesStudyCmd"))->Execute(QVariant());
        ASSERT_EQ(main.WorkspaceViewModel()->StudyViewModels().size(), 1u);
        // The answer is scripted before the command runs, since the save asks for a file name
        // while it executes.
        sandbox.Dialogs->ChooseSaveFile(path);
        test::Await(main.SaveWorkspaceCmd()->ExecuteAsync(QVariant()));
        EXPECT_FALSE(main.WorkspaceViewModel()->IsDirty());
        // The workspace takes its name from the chosen file without the extension: "Moon.orbalt"
        // gives "Moon".
        EXPECT_EQ(main.WorkspaceViewModel()->Name(), QStringLiteral("Moon"));
    }
    // A second run finds the file in its recent files and opens it.
    App app(sandbox.Options(), sandbox.Windows());
    ASSERT_FALSE(app.Start());
    AppSandbox::WaitForInitialization(app);
    MainViewModel& main = *app.MainViewModel();
    // Asserted rather than expected, because opening the path below makes sense only if the first
    // run recorded it.
    ASSERT_EQ(main.RecentFilesManager().RecentFilePaths().size(), 1u);
    test::Await(main.OpenRecentFileCmd()->ExecuteAsync(path));
    EXPECT_EQ(main.WorkspaceViewModel()->Name(), QStringLiteral("Moon"));
    EXPECT_EQ(main.WorkspaceViewModel()->StudyViewModels().size(), 1u);
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 0);
}

TEST(AppTest, EveryRegisteredServiceCanBeBuilt)
{
    AppSandbox sandbox;
    App app(sandbox.Options(), sandbox.Windows());
    ASSERT_FALSE(app.Start());
    // Builds the singletons now instead of at first use, so a gap in the wiring shows here and not
    // when some feature first asks for the service.
    app.Services().BuildSingletons();
    EXPECT_NE(app.Services().GetRequiredService<LocationsEditorViewModel>(), nullptr);
    EXPECT_NE(app.Services().GetRequiredService<NatalRecordsEditorViewModel>(), nullptr);
    // Transients: a new one on every request.
    EXPECT_NE(app.Services().GetRequiredService<DefaultSettingsEditorViewModel>(),
              app.Services().GetRequiredService<DefaultSettingsEditorViewModel>());
}

// Follows the main window through its life: the factory receives the main view model, the app
// shows the widget and hands it to the pickers as their owner, and the widget is gone once the app
// is.
TEST(AppTest, TheMainWindowIsBuiltOverTheMainViewModelShownAndOwnsThePickers)
{
    AppSandbox sandbox;
    AppWindows windows = sandbox.Windows();
    MainViewModel* seen = nullptr;
    // Holds a reference to the local variable, which therefore has to outlive the app that owns
    // the factory.
    windows.CreateMainWindow = [&seen](MainViewModel& viewModel) {
        seen = &viewModel;
        return std::make_unique<QWidget>();
    };
    // Declared outside the app's scope and cleared by Qt when the widget is deleted, so it can be
    // checked after the app has ended.
    QPointer<QWidget> window;
    {
        App app(sandbox.Options(), std::move(windows));
        ASSERT_FALSE(app.Start());
        window = app.MainWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(seen, app.MainViewModel());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ((*app.Services().GetRequiredService<StorageProviderFunction>())(), window.data());
        EXPECT_NE((*app.Services().GetRequiredService<ClipboardFunction>())(), nullptr);
        // Lets the start-up loads finish before the scope destroys the app.
        AppSandbox::WaitForInitialization(app);
    }
    // The window was deleted with the app, and the current App was reset to null.
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(App::Current(), nullptr);
}

TEST(AppTest, AStartThatCannotGoOnReturnsWhyAndShowsIt)
{
    AppSandbox sandbox;
    AppOptions options = sandbox.Options();
    // Throws where Start creates the look-up. Start must turn the exception into its return value,
    // with the text of what() unchanged.
    options.CreateTimeZoneLookup = []() -> std::shared_ptr<const ITimeZoneLookup> {
        throw std::runtime_error("The time-zone data file is missing.");
    };
    App app(std::move(options), sandbox.Windows());
    std::optional<QString> error;
    ASSERT_NO_THROW(error = app.Start());
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, QStringLiteral("The time-zone data file is missing."));

    // Start only returns the reason and leaves showing it to the caller. The count of exactly one
    // below would be two if Start had opened a dialog as well.
    test::Await(app.ShowStartErrorAsync(*error));
    ASSERT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 1);
    const test::DialogCall shown = sandbox.Dialogs->CallsOf(DialogKind::Error).front();
    EXPECT_EQ(shown.Title, QStringLiteral("Error Message"));
    // A fixed lead-in, a CR LF line break and then the reason as it was passed in.
    EXPECT_EQ(shown.Message, QStringLiteral("The following error occurred while starting the application:\r\n"
                                            "The time-zone data file is missing."));
}

// Damaged boundary data stops nothing that needs no look-up: the program starts, makes and
// saves a workspace, and each look-up fails with the message that names the file and how to
// fetch it again.
TEST(AppTest, ACutShortTilesFileLeavesTheProgramRunningAndFailsEachLookUp)
{
    namespace fs = std::filesystem;
    AppSandbox sandbox;
    const fs::path data = fs::path(sandbox.Root.path().toStdString()) / "TimeZoneData";
    fs::create_directories(data);
    // Both files are copied from the test data, so the cut made below is the only difference from
    // a working folder and the shared data stays untouched.
    for (const char* name : {TimeZoneLookup::IndexFileName, TimeZoneLookup::TilesFileName})
        fs::copy_file(test::TimeZoneDataFolder() / name, data / name);
    const fs::path tiles = data / TimeZoneLookup::TilesFileName;
    // Half the bytes remain, so the file still exists and can be opened, and the damage is only
    // that its content ends too early.
    fs::resize_file(tiles, fs::file_size(tiles) / 2);
    AppOptions options = sandbox.Options();
    // Captures the path by value because the options, and this function with them, are moved into
    // the app.
    options.CreateTimeZoneLookup = [data]() -> std::shared_ptr<const ITimeZoneLookup> {
        return std::make_shared<TimeZoneLookup>(data);
    };

    App app(std::move(options), sandbox.Windows());
    const std::optional<QString> error = app.Start();
    ASSERT_FALSE(error) << error->toStdString();
    AppSandbox::WaitForInitialization(app);
    // The damaged file raises no dialog at start; it shows only when a look-up needs the data.
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 0);

    MainViewModel& main = *app.MainViewModel();
    main.WorkspaceViewModel()->NewStudyCmd(QStringLiteral("NewLunarPhasesStudyCmd"))->Execute(QVariant());
    ASSERT_EQ(main.WorkspaceViewModel()->StudyViewModels().size(), 1u);
    sandbox.Dialogs->ChooseSaveFile(QDir(sandbox.Root.path()).filePath(QStringLiteral("Moon.orbalt")));
    test::Await(main.SaveWorkspaceCmd()->ExecuteAsync(QVariant()));
    EXPECT_FALSE(main.WorkspaceViewModel()->IsDirty());

    const auto lookup = app.Services().GetRequiredService<ITimeZoneLookup>();
    // The second round shows that a failed look-up leaves nothing behind that would make the next
    // one answer or fail differently.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            lookup->ZoneIdOf(48.8566, 2.3522);
            ADD_FAILURE() << "the look-up answered from a cut-short file";
        } catch (const TimeZoneDataError& failure) {
            const std::string message = failure.what();
            // The message has three parts to check: the full path of the damaged file, what is
            // wrong with it, and the script that fetches it again.
            EXPECT_NE(message.find(tiles.string()), std::string::npos) << message;
            EXPECT_NE(message.find("is cut short"), std::string::npos) << message;
            EXPECT_NE(message.find("scripts/setup"), std::string::npos) << message;
        }
    }
    // The failures reached the caller as exceptions and opened no dialog on the way.
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 0);
}

// An empty AppWindows supplies no window service. Start reports this as an error text naming the
// interface, where a throw would fail the test.
TEST(AppTest, WithoutAWindowServiceTheStartFailsWithAMessage)
{
    AppSandbox sandbox;
    App app(sandbox.Options(), AppWindows{});
    const std::optional<QString> error = app.Start();
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("IShowWindowService"))) << error->toStdString();
}

// Unlike a failed time-zone look-up creation, a failed pool start does not stop the start: Start
// succeeds, and the error is shown later, during initialization.
TEST(AppTest, AFailedWorkerPoolStartIsShownAndTheApplicationGoesOn)
{
    AppSandbox sandbox;
    AppOptions options = sandbox.Options();
    options.StartWorkerPool = [](int) -> std::future<void> {
        std::promise<void> promise;
        // The call itself returns normally with a future that is already failed, so the app meets
        // the exception only when it takes the result.
        promise.set_exception(std::make_exception_ptr(std::runtime_error("No worker could start.")));
        return promise.get_future();
    };
    App app(std::move(options), sandbox.Windows());
    ASSERT_FALSE(app.Start());
    AppSandbox::WaitForInitialization(app);
    ASSERT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 1);
    EXPECT_EQ(sandbox.Dialogs->CallsOf(DialogKind::Error).front().Message,
              QStringLiteral("The following error occurred while starting the application:\r\nNo worker could start."));
    EXPECT_NE(app.MainViewModel(), nullptr);
}

TEST(AppTest, ErrorsNoCallerHandledAreShownWhileTheAppLives)
{
    AppSandbox sandbox;
    {
        App app(sandbox.Options(), sandbox.Windows());
        ASSERT_FALSE(app.Start());
        ApplicationErrorSink::Report(QStringLiteral("Error Message"), QStringLiteral("Something failed."));
        // The report is shown through the event loop, so events are processed until the dialog has
        // been recorded.
        while (sandbox.Dialogs->CountOf(DialogKind::Error) == 0)
            test::ProcessEvents();
        EXPECT_EQ(sandbox.Dialogs->CallsOf(DialogKind::Error).front().Message, QStringLiteral("Something failed."));
        AppSandbox::WaitForInitialization(app);
    }
    // The handler the app installed went with it.
    test::ErrorSinkRecorder recorder;
    // With the app gone, this report must reach the recorder alone: one error there, while the
    // sandbox still counts the single dialog from before.
    ApplicationErrorSink::Report(QStringLiteral("Error Message"), QStringLiteral("Later."));
    EXPECT_EQ(recorder.Errors().size(), 1u);
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 1);
}

TEST(AppTest, TheDocumentationOpensOnlyAWebAddress)
{
    AppSandbox sandbox;
    AppOptions options = sandbox.Options();
    // A host that leaves no web address.
    options.DocumentationHost = QString();
    App app(std::move(options), sandbox.Windows());
    ASSERT_FALSE(app.Start());
    // Without a host there is nothing to open, and the command ends in an error dialog instead of
    // throwing to its caller.
    test::Await(app.MainViewModel()->ExecuteOpenDocumentationCmd());
    ASSERT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 1);
    EXPECT_TRUE(sandbox.Dialogs->CallsOf(DialogKind::Error)
                    .front()
                    .Message.startsWith(QStringLiteral("The following error occurred while opening the documentation:\r\n")));
    AppSandbox::WaitForInitialization(app);
}

TEST(AppTest, TheDocumentationAddressIsTheOptionsHostWithTheProgramsPath)
{
    // Default options, without the sandbox's changes, to pin the address the program uses when
    // nothing is set.
    const QUrl address(AppOptions{}.DocumentationAddress());
    EXPECT_EQ(address.scheme(), QStringLiteral("https"));
    EXPECT_EQ(address.host(), QStringLiteral("www.vexodata.com"));
    EXPECT_EQ(address.path(), QStringLiteral("/documentation/orbalt/"));

    AppSandbox sandbox;
    AppOptions options = sandbox.Options();
    options.DocumentationHost = QStringLiteral("docs.orbalt.example");
    App app(std::move(options), sandbox.Windows());
    ASSERT_FALSE(app.Start());
    // Cast to the concrete class to read back the address it was given. The assertion below stops
    // the test if another implementation is registered.
    const auto documents = std::dynamic_pointer_cast<DocumentHandlerService>(
        app.Services().GetRequiredService<IDocumentHandlerService>());
    ASSERT_NE(documents, nullptr);
    EXPECT_EQ(documents->DocumentationAddress(), QStringLiteral("https://docs.orbalt.example/documentation/orbalt/"));
    AppSandbox::WaitForInitialization(app);
}

// --- Theme -------------------------------------------------------------------------------

struct ThemeCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    std::string Name;
    std::optional<QByteArray> Stored;   // none: no file
    bool Dark;
};

class AppThemeTest : public testing::TestWithParam<ThemeCase> {};

TEST_P(AppThemeTest, TheStoredThemeIsAppliedAtStartAndGivenToTheMainViewModel)
{
    const ThemeCase& theme = GetParam();
    AppSandbox sandbox;
    // Written before the app exists, since the theme is read during Start.
    if (theme.Stored)
        sandbox.WriteProductFile(QStringLiteral("ThemeSettings.json"), *theme.Stored);
    App app(sandbox.Options(), sandbox.Windows());
    ASSERT_FALSE(app.Start());
    // Guards front() and back(), which are undefined on an empty vector.
    ASSERT_FALSE(sandbox.ThemesApplied.empty());
    // First and last are both checked, so a start that applied light before a stored dark would
    // fail even though it ended up right.
    EXPECT_EQ(sandbox.ThemesApplied.front(), theme.Dark);
    EXPECT_EQ(sandbox.ThemesApplied.back(), theme.Dark);
    EXPECT_EQ(app.MainViewModel()->IsDarkTheme(), theme.Dark);

    // Toggling applies the other theme at once.
    app.MainViewModel()->ToggleThemeCmd()->Execute({});
    EXPECT_EQ(sandbox.ThemesApplied.back(), !theme.Dark);
    AppSandbox::WaitForInitialization(app);
}

// The file holds a JSON string, hence the inner quotes. The match is case-sensitive, so "dark"
// counts as unknown, and an unknown value, malformed JSON or no file all give the light theme.
INSTANTIATE_TEST_SUITE_P(Table, AppThemeTest,
                         testing::Values(ThemeCase{"Dark", QByteArray("\"Dark\""), true},
                                         ThemeCase{"Light", QByteArray("\"Light\""), false},
                                         ThemeCase{"LowerCaseDark", QByteArray("\"dark\""), false},
                                         ThemeCase{"Malformed", QByteArray("{Dark"), false},
                                         ThemeCase{"NoFile", std::nullopt, false}),
                         [](const testing::TestParamInfo<ThemeCase>& info) { return info.param.Name; });

TEST(AppTest, AStoredDarkThemeReachesTheApplicationsLook)
{
    AppSandbox sandbox;
    sandbox.WriteProductFile(QStringLiteral("ThemeSettings.json"), QByteArray("\"Dark\""));
    AppOptions options = sandbox.Options();
    // With no function of its own to call, the app applies the theme through ThemeManager, which
    // the sandbox's recorder otherwise stands in for.
    options.ApplyTheme = nullptr;   // the controls' theme manager
    {
        App app(std::move(options), sandbox.Windows());
        ASSERT_FALSE(app.Start());
        EXPECT_EQ(ThemeManager::CurrentVariant(), ThemeVariant::Dark);
        AppSandbox::WaitForInitialization(app);
    }
    // The manager is shared by the whole process and outlives the app, so the light theme is put
    // back for the tests that follow.
    ThemeManager::Instance().Apply(ThemeVariant::Light);
}

// --- Worker pool -------------------------------------------------------------------------

struct WorkerCase {
    int Processors;
    int Workers;
};

class WorkerCountTest : public testing::TestWithParam<WorkerCase> {};

// The count follows the processors between 1 and 8 and is held at those limits outside them: 3
// gives 3, 16 gives 8, and a reported 0 still gives 1.
TEST_P(WorkerCountTest, OneWorkerPerProcessorAtMostEight)
{
    EXPECT_EQ(App::WorkerCountFor(GetParam().Processors), GetParam().Workers);
}

INSTANTIATE_TEST_SUITE_P(Table, WorkerCountTest,
                         testing::Values(WorkerCase{1, 1}, WorkerCase{3, 3}, WorkerCase{8, 8}, WorkerCase{16, 8},
                                         WorkerCase{0, 1}),
                         [](const testing::TestParamInfo<WorkerCase>& info) {
                             return "Processors" + std::to_string(info.param.Processors);
                         });

TEST(AppTest, TheRealWorkerPoolStartsWithOneWorkerPerProcessor)
{
    // The pool belongs to the process, not to an App. If it is already running, its worker count
    // says nothing about the start tested here.
    if (SwissEphemerisThreadPool::IsInitialized())
        GTEST_SKIP() << "another test of this process started the pool";
    AppSandbox sandbox;
    AppOptions options = sandbox.Options();
    // Null selects the real pool in place of the sandbox's recording one.
    options.StartWorkerPool = nullptr;
    options.ProcessorCount = 3;
    {
        App app(std::move(options), sandbox.Windows());
        ASSERT_FALSE(app.Start());
        AppSandbox::WaitForInitialization(app);
        EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 0);
        EXPECT_TRUE(SwissEphemerisThreadPool::IsInitialized());
        EXPECT_EQ(SwissEphemerisThreadPool::WorkerCount(), 3);
    }
    // Destroying the app does not end the pool. It is shut down only after the scope above, when
    // no app is left to use it.
    SwissEphemerisThreadPool::Shutdown();
}

// --- Preset files --------------------------------------------------------------------------

// Another copy of the program wrote the presets file after the start: a change here keeps its
// presets, and the user learns of it in an information dialog, not as an error.
TEST(AppPresets, AnotherProgramsPresetsTakenInAreToldInAnInformationDialog)
{
    AppSandbox sandbox;
    App app(sandbox.Options(), sandbox.Windows());
    ASSERT_FALSE(app.Start());
    AppSandbox::WaitForInitialization(app);
    // Taken after initialization, so the file written below appears later than the start-up loads.
    auto presets = app.Services().GetRequiredService<IPresetManager<AspectsPreset>>();
    // Written directly and not through the manager, as a second process would do it, so the
    // manager in memory knows nothing of the change.
    QFile file(QDir(sandbox.ProductFolder()).filePath("AspectPresets.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"([{"Name":"Theirs","Items":[0]}])");
    file.close();

    // Adding a preset is what makes the manager look at the file again. It has to merge the stored
    // "Theirs" with the new "Mine" rather than overwrite it.
    test::Await(presets->AddPresetAsync(std::make_shared<AspectsPreset>("Mine", std::vector<double>{90})));

    ASSERT_EQ(presets->Presets().size(), 2);
    EXPECT_EQ(presets->Presets().at(1)->Name(), "Theirs");
    const std::vector<test::DialogCall> told = sandbox.Dialogs->CallsOf(DialogKind::Info);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Title, "Changes From Another Program");
    EXPECT_TRUE(told[0].Message.contains("AspectPresets.json"));
    // Taking in the other presets is news for the user, not a failure, so the error count stays at
    // zero.
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 0);
}


struct PresetFileCase {
    std::string Kind;
    QString FileName;
    // True where the file belongs in the shared folder, false for the product's own folder.
    bool SharedFolder;
    // The preset type is a template argument, so each row carries its own instantiation of
    // StoragePath as a plain function pointer.
    QString (*PathIn)(ServiceRegistry&);
};

// Reads the path from the storage that the app registered for this preset type. A storage of
// another class fails the cast and gives an empty string, so the comparison in the test fails
// without a null access.
template <typename Preset>
QString StoragePath(ServiceRegistry& services)
{
    auto storage = services.GetRequiredService<IPresetStorage<Preset>>();
    auto* file = dynamic_cast<JsonFilePresetStorage<Preset>*>(storage.get());
    return file != nullptr ? file->FilePath() : QString();
}

class PresetFileTest : public testing::TestWithParam<PresetFileCase> {};

TEST_P(PresetFileTest, EachKindKeepsItsPresetsInItsOwnFile)
{
    const PresetFileCase& preset = GetParam();
    AppSandbox sandbox;
    App app(sandbox.Options(), sandbox.Windows());
    ASSERT_FALSE(app.Start());
    const QString folder = preset.SharedFolder ? sandbox.SharedFolder() : sandbox.ProductFolder();
    // Both sides are cleaned, so doubled separators or "." segments make no difference to the
    // comparison.
    EXPECT_EQ(QDir::cleanPath(preset.PathIn(app.Services())), QDir::cleanPath(QDir(folder).filePath(preset.FileName)));
    AppSandbox::WaitForInitialization(app);
}

// Only the ephemeris presets are in the shared folder. The file name does not always follow the
// kind: "Aspects" is kept in AspectPresets.json, without the plural s.
INSTANTIATE_TEST_SUITE_P(
    Table, PresetFileTest,
    testing::Values(PresetFileCase{"DateAdd", "DateAddPresets.json", false, &StoragePath<DateAddPreset>},
                    PresetFileCase{"TimeFactors", "TimeFactorsPresets.json", false, &StoragePath<TimeFactorsPreset>},
                    PresetFileCase{"Ephemeris", "EphemerisPresets.json", true, &StoragePath<EphemerisPreset>},
                    PresetFileCase{"Aspects", "AspectPresets.json", false, &StoragePath<AspectsPreset>},
                    PresetFileCase{"Hotspots", "HotspotPresets.json", false, &StoragePath<HotspotsPreset>},
                    PresetFileCase{"Arcs", "ArcPresets.json", false, &StoragePath<ArcsPreset>},
                    PresetFileCase{"FilterScript", "FilterScriptPresets.json", false, &StoragePath<FilterScriptPreset>},
                    PresetFileCase{"SelectableBodies", "SelectableBodiesPresets.json", false,
                                   &StoragePath<SelectableBodiesPreset>}),
    [](const testing::TestParamInfo<PresetFileCase>& info) { return info.param.Kind; });

}  // namespace
}  // namespace orbalt
