#pragma once

// How to use
// ----------
// The running application: the service registry, the main window and the start-up. One App
// lives for the whole run (Program::Run makes it); code the root does not build reaches it
// through App::Current():
//
//     App app(options, windows);
//     if (std::optional<QString> error = app.Start()) {      // services, theme, main view model, window
//         QCoro::waitFor(app.ShowStartErrorAsync(*error));   // nothing could start: say why
//         return 1;
//     }
//     // The start-up loads begin once the event loop runs; Initialized() follows.
//
// No error of the start-up escapes: what stops it is returned by Start, what fails in the
// loads or the worker pool's start is shown in an error dialog and the application goes on.

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/AppOptions.h"
#include "app/AppWindows.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/ServiceRegistry.h"
#include "services/Mvvm/WaitsUnderway.h"

namespace orbalt {

class MainViewModel;

class App final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(App)

public:
    using WorkerPoolStarter = std::function<std::future<void>(int workers)>;

    App(AppOptions options, AppWindows windows, QObject* parent = nullptr);
    ~App() override;

    // The application of the run, or null before one is made and after it is gone.
    static App* Current();

    ServiceRegistry& Services() { return services_; }
    // The owner of every modal dialog and picker; null until it exists (and without windows).
    QWidget* MainWindow() const { return mainWindow_.get(); }
    orbalt::MainViewModel* MainViewModel() const { return mainViewModel_.get(); }

    // Builds the services, applies the stored theme, builds the main view model (which sets
    // the ephemeris data path, loads the recent files and opens a new workspace), gives it
    // the theme, shows the main window, and posts the start-up loads. The error text when
    // the application cannot start.
    std::optional<QString> Start();
    // The error dialog of a failed start.
    QCoro::Task<> ShowStartErrorAsync(QString message);

    // The second half of the start-up: the locations, the natal records and the eight preset
    // kinds load, the worker pool starts meanwhile; an error is shown, not thrown.
    QCoro::Task<> InitializeApplicationAsync();
    bool IsInitialized() const { return initialized_; }

    // The ten loads, then (when the ephemeris data path is set) the worker pool with
    // WorkerCountFor(processors) workers, then the wait for the loads. Ends with the first
    // error of any of them, once all have ended.
    static QCoro::Task<> RunStartupLoadsAsync(ServiceRegistry* services, WorkerPoolStarter startPool, int processors);
    // One worker per processor, at most eight, at least one.
    static int WorkerCountFor(int processors);
    // Only exactly "Dark" is the dark theme.
    static bool IsDarkThemeName(const QString& themeName);

    static QString StartErrorLead() { return QStringLiteral("The following error occurred while starting the application:"); }

signals:
    // The start-up loads have ended (also after an error, once it was shown).
    void Initialized();

private:
    QString LoadTheme();
    void ApplyTheme(bool dark);
    void InstallErrorHandler();
    // Shows in the status bar what the program waits for (WaitsUnderway).
    void InstallWaitReport();

    AppOptions options_;
    AppWindows windows_;
    // Declared before what it holds: the window and the view model go first.
    ServiceRegistry services_;
    std::shared_ptr<orbalt::MainViewModel> mainViewModel_;
    std::unique_ptr<QWidget> mainWindow_;
    std::optional<ApplicationErrorSink::Handler> previousErrorHandler_;
    std::optional<WaitsUnderway::Handler> previousWaitHandler_;
    bool started_ = false;
    bool initialized_ = false;
};

}  // namespace orbalt
