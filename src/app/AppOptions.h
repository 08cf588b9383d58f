#pragma once

// How to use
// ----------
// What the composition root may be told instead of its defaults. The program starts with the
// defaults (Program::Run); tests give per-user folders of their own, stand-in dialogs and a
// worker-pool starter that records instead of starting threads:
//
//     AppOptions options;
//     options.DataRoot = temporaryFolder.path();
//     options.MessageDialogs = scriptedDialogs;
//     options.StartWorkerPool = [&](int workers) { started = workers; return ReadyFuture(); };

#include <functional>
#include <future>
#include <memory>

#include <QString>

#include "services/Dialogs/IShowMessageDialogService.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

struct AppOptions {
    QString ProductFolderName = QStringLiteral("Orbalt");
    QString SharedFolderName = QStringLiteral("VexoData");
    // The folder that holds the product and shared folders; empty: the user's local
    // application-data folder.
    QString DataRoot;

    // The host of the documentation pages that "Documentation" opens; the path is the
    // program's own.
    QString DocumentationHost = QStringLiteral("www.vexodata.com");
    QString DocumentationAddress() const
    {
        return QStringLiteral("https://") + DocumentationHost + QStringLiteral("/documentation/orbalt/");
    }

    // The time-zone lookup of places; none: the boundary data beside the program.
    std::function<std::shared_ptr<const ITimeZoneLookup>()> CreateTimeZoneLookup;

    // The processors the worker pool may use; 0: the machine's count.
    int ProcessorCount = 0;
    // Starts the ephemeris worker pool with that many workers; none: the real pool.
    std::function<std::future<void>(int workers)> StartWorkerPool;

    // The message dialogs; none: the modal dialogs over the main window.
    std::shared_ptr<IShowMessageDialogService> MessageDialogs;
    // Applies the light (false) or dark (true) theme to the application; none: the theme
    // manager of the controls.
    std::function<void(bool dark)> ApplyTheme;
};

}  // namespace orbalt
