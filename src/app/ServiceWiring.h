#pragma once

// How to use
// ----------
// The service table of the application: every service registered once, in start-up order,
// each built the first time it is asked for. The App calls it once; tests call it to check
// what one registration builds:
//
//     ServiceRegistry services;
//     ServiceWiring::AddServices(services, options, windows, [] { return mainWindow; });
//     auto repository = services.GetRequiredService<IWorkspaceRepository>();

#include <functional>

#include "app/AppOptions.h"
#include "app/AppWindows.h"
#include "services/Mvvm/ServiceRegistry.h"
#include "workspace/WorkspaceServices.h"

class QClipboard;

namespace orbalt {

// The owner of the pickers (the main window), or null while there is none.
using StorageProviderFunction = std::function<QWidget*()>;
// The clipboard of the main window, or null while there is none.
using ClipboardFunction = std::function<QClipboard*()>;

class ServiceWiring {
public:
    ServiceWiring() = delete;

    // Registers, in this order: the time-zone lookup the place-aware services share, the data
    // folders, the message dialogs, the storage-provider function, the window service, the
    // locations, natal records and their exchange, the recent files, the theme setting, the
    // default settings, the eight preset kinds, the workspace repository, the documentation,
    // the status bar, the events exporter, the clipboard function and service, the main view
    // model, and the three editors' view models (built anew on each request).
    static void AddServices(ServiceRegistry& services, const AppOptions& options, const AppWindows& windows,
                            AppWindows::MainWindowFunction mainWindow);

    // What the studies of every workspace use: the dialogs, windows, clipboard, status bar and
    // CSV exports of the registry, and the presets the user marked as default.
    static WorkspaceServices WorkspaceServicesOf(ServiceRegistry& services);
};

}  // namespace orbalt
