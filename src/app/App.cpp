/*
 * Brings the application up in two halves and takes it down in a fixed order. Start runs
 * synchronously: it fills the registry, installs the process-wide error and wait handlers, loads
 * the theme, builds the view model and the window, and posts InitializeApplicationAsync to the
 * event loop. That second half runs the data loads alongside the worker pool's start and shows the
 * first failure in a dialog. The destructor puts the earlier handlers back before it releases the
 * window and the view model, which still rely on the registry.
 */
#include "app/App.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>
#include <vector>

#include <QThread>
#include <QTimer>

#include "app/ServiceWiring.h"
#include "controls/Dialogs/ShowMessageDialogService.h"
#include "controls/Styles/ThemeManager.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "natal_locations/ILocationsDataService.h"
#include "natal_locations/INatalRecordsDataService.h"
#include "services/Activity/ActivityReportingService.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "services/Presets/ArcsPreset.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/DateAddPreset.h"
#include "services/Presets/EphemerisPreset.h"
#include "services/Presets/FilterScriptPreset.h"
#include "services/Presets/HotspotsPreset.h"
#include "services/Presets/IPresetManager.h"
#include "services/Presets/SelectableBodiesPreset.h"
#include "services/Presets/TimeFactorsPreset.h"
#include "services/Theme/IThemeSettingsService.h"
#include "workspace/MainViewModel.h"
#include "viewmodels/StudyServices.h"

namespace orbalt {

namespace {

// Set by the constructor and withdrawn by the destructor. Being atomic makes reading the pointer
// free of data races, but it does not keep the App alive for the reader.
std::atomic<App*> currentApp{nullptr};

// Starts the load of one preset kind when its manager is registered.
template <typename Preset>
void StartPresetLoad(ServiceRegistry& services, std::vector<QCoro::Task<>>& loads)
{
    // A preset kind without a registered manager adds no task, so it is skipped instead of failing
    // the start-up.
    if (std::shared_ptr<IPresetManager<Preset>> manager = services.GetService<IPresetManager<Preset>>())
        loads.push_back(manager->LoadAsync());
}

}  // namespace

App::App(AppOptions options, AppWindows windows, QObject* parent)
    : QObject(parent), options_(std::move(options)), windows_(std::move(windows))
{
    currentApp.store(this);
    // This publishes the address of a member, so the destructor has to withdraw it before the
    // registry is destroyed.
    ServiceRegistry::SetCurrent(&services_);
}

App::~App()
{
    // Holds a value only if InstallErrorHandler really replaced the handler; otherwise the current
    // one is left as it is.
    if (previousErrorHandler_)
        ApplicationErrorSink::SetHandler(std::move(*previousErrorHandler_));
    if (previousWaitHandler_)
        WaitsUnderway::SetHandler(std::move(*previousWaitHandler_));
    // Replaces the process-wide copy with an empty one, so that it does not keep services alive
    // after the registry has gone.
    StudyServices::SetCurrent({});
    // The window binds to the main view model: it goes first, then everything the registry built.
    mainWindow_.reset();
    mainViewModel_.reset();
    // Withdrawn only if it is still this registry; one that was made current later keeps its
    // place.
    if (ServiceRegistry::Current() == &services_)
        ServiceRegistry::SetCurrent(nullptr);
    App* self = this;
    // Clears the pointer only while it still names this App. The local copy is needed because a
    // failed exchange overwrites its first argument.
    currentApp.compare_exchange_strong(self, nullptr);
}

App* App::Current() { return currentApp.load(); }

// For example, 0 gives 1, 6 gives 6 and 16 gives 8.
int App::WorkerCountFor(int processors) { return std::clamp(processors, 1, 8); }

bool App::IsDarkThemeName(const QString& themeName) { return themeName == QLatin1String("Dark"); }

std::optional<QString> App::Start()
{
    if (started_)
        return QStringLiteral("The application has already been started.");
    // Set before any work, so a start that failed halfway cannot be repeated over a registry that
    // is already partly filled.
    started_ = true;
    try {
        // The function looks the window up at each call, because no window exists yet while the
        // services are being registered; until then it returns null.
        ServiceWiring::AddServices(services_, options_, windows_, [] {
            App* app = App::Current();
            return app != nullptr ? app->MainWindow() : nullptr;
        });
        // Both installers look up services registered just above, and they come before the view
        // model so that errors and waits during its construction already meet the new handlers.
        InstallErrorHandler();
        InstallWaitReport();

        const QString themeName = LoadTheme();

        mainViewModel_ = services_.GetRequiredService<orbalt::MainViewModel>();
        // The studies that the catalogue and the document reader make take these.
        StudyServices::SetCurrent(ServiceWiring::WorkspaceServicesOf(services_).Study);
        // Connected before SetInitialTheme, so that a change signalled by that call is applied as
        // well.
        connect(mainViewModel_.get(), &MainViewModel::IsDarkThemeChanged, this,
                [this] { ApplyTheme(mainViewModel_->IsDarkTheme()); });
        mainViewModel_->SetInitialTheme(themeName);

        if (windows_.CreateMainWindow) {
            mainWindow_ = windows_.CreateMainWindow(*mainViewModel_);
            if (mainWindow_)
                mainWindow_->show();
        }
    } catch (...) {
        // Only the window is dropped. The registry stays filled, because ShowStartErrorAsync still
        // asks it for the dialogs.
        mainWindow_.reset();
        return ApplicationErrorSink::Describe(std::current_exception());
    }
    // Once the window has been laid out and the event loop runs.
    QTimer::singleShot(0, this, [this] { ApplicationErrorSink::RunDetached(InitializeApplicationAsync()); });
    return std::nullopt;
}

// The message is taken by value: the coroutine can suspend while the dialog is open, and a
// reference might then outlive the caller's string.
QCoro::Task<> App::ShowStartErrorAsync(QString message)
{
    std::shared_ptr<IShowMessageDialogService> dialogs;
    try {
        dialogs = services_.GetService<IShowMessageDialogService>();
    } catch (...) {
        // Shown below all the same.
    }
    if (!dialogs) {
        // The registered dialogs could not be built: a dialog of its own, without an owner.
        dialogs = std::make_shared<ShowMessageDialogService>();
    }
    const QString text = StartErrorLead() + QStringLiteral("\r\n") + message;
    QCoro::Task<> shown = dialogs->ShowErrorDialogAsync(ApplicationErrorSink::DefaultTitle(), text);
    co_await std::move(shown);
}

QString App::LoadTheme()
{
    QString themeName = QStringLiteral("Light");
    try {
        themeName = services_.GetRequiredService<IThemeSettingsService>()->LoadTheme();
        ApplyTheme(IsDarkThemeName(themeName));
    } catch (...) {
        // A theme that cannot be read or applied leaves the light one; start-up goes on.
        themeName = QStringLiteral("Light");
        // The fallback can fail for the same reason as the first attempt; that is swallowed too,
        // and the look stays as it is.
        try {
            ApplyTheme(false);
        } catch (...) {
        }
    }
    return themeName;
}

void App::ApplyTheme(bool dark)
{
    // A supplied function replaces the theme manager entirely; the manager is then not touched.
    if (options_.ApplyTheme) {
        options_.ApplyTheme(dark);
        return;
    }
    ThemeManager::Instance().Apply(dark ? ThemeVariant::Dark : ThemeVariant::Light);
}

void App::InstallErrorHandler()
{
    // Whatever no caller handled reaches the user in an error dialog over the main window.
    std::weak_ptr<IShowMessageDialogService> weakDialogs;
    try {
        weakDialogs = services_.GetRequiredService<IShowMessageDialogService>();
    } catch (...) {
        // The earlier handler stays in force and previousErrorHandler_ stays empty, so the
        // destructor has nothing to put back.
        return;
    }
    // The handler is process-wide, so it holds the dialogs weakly and does not prolong their life
    // beyond the registry. Once they are gone, the error goes to the log instead.
    previousErrorHandler_ = ApplicationErrorSink::SetHandler([weakDialogs](const ApplicationError& error) {
        if (std::shared_ptr<IShowMessageDialogService> dialogs = weakDialogs.lock())
            ApplicationErrorSink::RunDetached(dialogs->ShowErrorDialogAsync(error.Title, error.Message));
        else
            qWarning("%s: %s", qUtf8Printable(error.Title), qUtf8Printable(error.Message));
    });
}

void App::InstallWaitReport()
{
    std::weak_ptr<ActivityReportingService> weakActivity;
    try {
        weakActivity = std::dynamic_pointer_cast<ActivityReportingService>(
            services_.GetRequiredService<IActivityReportingService>());
    } catch (...) {
        return;
    }
    // A failed cast gives an empty pointer, which counts as expired here. Another implementation
    // of the interface therefore leaves the wait handler unchanged.
    if (weakActivity.expired())
        return;
    previousWaitHandler_ = WaitsUnderway::SetHandler([weakActivity](const QString& text) {
        if (std::shared_ptr<ActivityReportingService> activity = weakActivity.lock())
            activity->ShowWait(text);
    });
}

QCoro::Task<> App::InitializeApplicationAsync()
{
    WorkerPoolStarter startPool = options_.StartWorkerPool;
    if (!startPool)
        startPool = [](int workers) { return SwissEphemerisThreadPool::InitializeAsync(workers); };
    // Zero or a negative option means the machine's own count; RunStartupLoadsAsync later limits
    // either one through WorkerCountFor.
    const int processors = options_.ProcessorCount > 0 ? options_.ProcessorCount : QThread::idealThreadCount();
    QString error;
    try {
        QCoro::Task<> loads = RunStartupLoadsAsync(&services_, std::move(startPool), processors);
        co_await std::move(loads);
    } catch (...) {
        // A catch block may not contain co_await, so the text is carried out of it and the dialog
        // is awaited below. A null string stands for success.
        error = ApplicationErrorSink::Describe(std::current_exception());
    }
    if (!error.isNull()) {
        QCoro::Task<> shown = ShowStartErrorAsync(error);
        co_await std::move(shown);
    }
    // Reached after a failure as well, once its dialog has ended. The flag is set before the
    // signal so that slots asking IsInitialized() get true.
    initialized_ = true;
    emit Initialized();
}

QCoro::Task<> App::RunStartupLoadsAsync(ServiceRegistry* services, WorkerPoolStarter startPool, int processors)
{
    // Both required services are resolved before any load starts, so a failure here leaves nothing
    // running.
    std::shared_ptr<ILocationsDataService> locations = services->GetRequiredService<ILocationsDataService>();
    std::shared_ptr<INatalRecordsDataService> natalRecords = services->GetRequiredService<INatalRecordsDataService>();

    // All ten start at once; none is awaited before the worker pool has started.
    std::vector<QCoro::Task<>> loads;
    loads.push_back(locations->LoadAsync());
    loads.push_back(natalRecords->LoadAsync());
    StartPresetLoad<ArcsPreset>(*services, loads);
    StartPresetLoad<AspectsPreset>(*services, loads);
    StartPresetLoad<DateAddPreset>(*services, loads);
    StartPresetLoad<EphemerisPreset>(*services, loads);
    StartPresetLoad<FilterScriptPreset>(*services, loads);
    StartPresetLoad<HotspotsPreset>(*services, loads);
    StartPresetLoad<SelectableBodiesPreset>(*services, loads);
    StartPresetLoad<TimeFactorsPreset>(*services, loads);

    // Keeps the first failure in the order of waiting, not of time: the pool's comes before any
    // load's, and the loads follow in vector order. If the pool and the arcs presets both fail,
    // the pool's error is reported and the other is dropped.
    std::exception_ptr failure;
    // Without a data path the pool is not started, and this does not count as an error.
    if (Ephemeris::EphemeridesPath()) {
        try {
            // The blocking get() runs in the background, so the event loop stays responsive, and
            // it rethrows an error of the pool's start. A std::future can only be moved; the
            // shared pointer makes the lambda copyable.
            auto started = std::make_shared<std::future<void>>(startPool(WorkerCountFor(processors)));
            auto waitForWorkers = [started] { started->get(); };
            QCoro::Task<> waiting = HandedBack::Await(Background::Run(waitForWorkers));
            co_await std::move(waiting);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Every load is awaited, also after a failure, so none is left running unobserved.
    for (QCoro::Task<>& load : loads) {
        try {
            co_await std::move(load);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace orbalt
