#pragma once

// The application with its real windows, offscreen, and its Default Settings Editor open, for
// the tests that work in the editor as the user does:
//
//     std::unique_ptr<App> app = test::StartWithRealWindows(sandbox.Options());
//     DefaultSettingsEditorWindow* editor = test::OpenDefaultSettingsEditor(*app);
//     ...
//     test::HideTopLevelWindows();

#include <memory>

#include <QApplication>
#include <QWidget>

#include "app/AppTestSupport.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/Tools/DefaultSettingsEditorWindow.h"
#include "Views/Tools/ShowWindowService.h"
#include "workspace/MainViewModel.h"

namespace orbalt::test {

// The started application over its main window; none when the start failed.
inline std::unique_ptr<App> StartWithRealWindows(AppOptions options)
{
    AppWindows windows;
    windows.CreateWindowService = [](ServiceRegistry& services, AppWindows::MainWindowFunction mainWindow) {
        return std::make_shared<ShowWindowService>(std::move(mainWindow), services);
    };
    windows.CreateMainWindow = [](MainViewModel& viewModel) { return std::make_unique<MainWindow>(viewModel); };
    auto app = std::make_unique<App>(std::move(options), std::move(windows));
    if (app->Start().has_value())
        return nullptr;
    AppSandbox::WaitForInitialization(*app);
    return app;
}

// Opens the editor through the main window's command; none when no editor shows.
inline DefaultSettingsEditorWindow* OpenDefaultSettingsEditor(App& app)
{
    app.MainViewModel()->OpenDefaultSettingsEditorCmd()->Execute({});
    DefaultSettingsEditorWindow* editor = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DefaultSettingsEditorWindow*>(widget); window && window->isVisible())
            editor = window;
    return editor;
}

// Hides every shown window, before the application that owns them goes.
inline void HideTopLevelWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            widget->hide();
}

}  // namespace orbalt::test
