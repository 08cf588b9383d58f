#pragma once

// A sandbox for the composition root: per-user folders in a temporary folder, scripted dialogs
// that stand in for every dialog and window, the test program's time-zone lookup, and a
// worker-pool starter and theme that record instead of acting.

#include <future>
#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "app/App.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/SavesUnderway.h"
#include "support/HangGuard.h"
#include "support/ScriptedDialogService.h"

namespace orbalt::test {

inline std::future<void> ReadyFuture()
{
    std::promise<void> promise;
    promise.set_value();
    return promise.get_future();
}

struct AppSandbox {
    QTemporaryDir Root;

    AppSandbox() = default;
    AppSandbox(const AppSandbox&) = delete;
    AppSandbox& operator=(const AppSandbox&) = delete;
    // The writes a test started (a theme chosen, a list saved) end in its own folder before the
    // folder goes, and their endings run now: a write that failed for the folder's removal
    // would otherwise report its error into the next test, as a dialog nobody answers.
    ~AppSandbox()
    {
        // A save that reads its file before it writes it (the theme) holds its file from the start.
        WaitOrAbort([] { return !SavesUnderway::Any() && FileStore::WaitForWrites(20); },
                    "the sandbox's file writes to end");
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    std::shared_ptr<ScriptedDialogService> Dialogs = std::make_shared<ScriptedDialogService>();
    std::vector<int> PoolStarts;
    std::vector<bool> ThemesApplied;

    AppOptions Options()
    {
        AppOptions options;
        options.DataRoot = Root.path();
        options.MessageDialogs = Dialogs;
        options.CreateTimeZoneLookup = [] {
            return std::shared_ptr<const ITimeZoneLookup>(&SharedTimeZoneLookup(), [](const ITimeZoneLookup*) {});
        };
        options.ProcessorCount = 3;
        options.StartWorkerPool = [this](int workers) {
            PoolStarts.push_back(workers);
            return ReadyFuture();
        };
        options.ApplyTheme = [this](bool dark) { ThemesApplied.push_back(dark); };
        return options;
    }

    AppWindows Windows()
    {
        AppWindows windows;
        auto dialogs = Dialogs;
        windows.CreateWindowService = [dialogs](ServiceRegistry&, AppWindows::MainWindowFunction) {
            return std::shared_ptr<IShowWindowService>(dialogs);
        };
        return windows;
    }

    QString ProductFolder() const { return QDir(Root.path()).filePath(QStringLiteral("Orbalt")); }
    QString SharedFolder() const { return QDir(Root.path()).filePath(QStringLiteral("VexoData")); }

    void WriteProductFile(const QString& name, const QByteArray& content) const
    {
        QDir().mkpath(ProductFolder());
        QFile file(QDir(ProductFolder()).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    void WriteSharedFile(const QString& name, const QByteArray& content) const
    {
        QDir().mkpath(SharedFolder());
        QFile file(QDir(SharedFolder()).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    // Runs the event loop until the start-up loads have ended.
    static void WaitForInitialization(App& app)
    {
        WaitOrAbort([&app] { return app.IsInitialized(); }, "the start-up loads to end");
    }
};

}  // namespace orbalt::test
