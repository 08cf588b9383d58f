#pragma once

// How to use
// ----------
// What the windows add to the composition root: the window service over the main window and
// the main window itself. The widget side fills it once and hands it to Program::Run:
//
//     AppWindows windows;
//     windows.CreateWindowService = [](ServiceRegistry& services, AppWindows::MainWindowFunction mainWindow) {
//         return std::make_shared<ShowWindowService>(std::move(mainWindow), services);
//     };
//     windows.CreateMainWindow = [](MainViewModel& viewModel) { return std::make_unique<MainWindow>(viewModel); };
//     return Program::Run(argc, argv, std::move(windows));
//
// Without CreateMainWindow the application starts without a window: the services are built
// and the start-up loads run (the tests do this).

#include <functional>
#include <memory>

#include <QWidget>

#include "services/Dialogs/IShowWindowService.h"
#include "services/Mvvm/ServiceRegistry.h"

namespace orbalt {

class MainViewModel;

struct AppWindows {
    // The main window while there is one, else null: the owner of every dialog and picker.
    using MainWindowFunction = std::function<QWidget*()>;

    // The tool windows, the pickers and the name entry over the main window. It may take
    // what its windows need from the services (resolve when a window opens, not here: the
    // main view model is being built when this is called).
    std::function<std::shared_ptr<IShowWindowService>(ServiceRegistry& services, MainWindowFunction mainWindow)>
        CreateWindowService;

    // The main window over its view model; the application owns it. It closes itself on
    // MainViewModel::CloseRequested and routes the user's close request through
    // ExitApplicationCmd.
    std::function<std::unique_ptr<QWidget>(MainViewModel& mainViewModel)> CreateMainWindow;
};

}  // namespace orbalt
