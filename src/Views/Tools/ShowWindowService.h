#pragma once

// How to use
// ----------
// The tool windows over the main window, for the composition root:
//
//     windows.CreateWindowService = [](ServiceRegistry& services, AppWindows::MainWindowFunction mainWindow) {
//         return std::make_shared<ShowWindowService>(std::move(mainWindow), services);
//     };
//
// The services a window needs are taken from the registry when it opens. The editors and the
// About box are modal over the main window and return at once; every date calculator is a new
// window that is not modal.

#include "controls/Dialogs/ShowWindowServiceBase.h"

namespace orbalt {

class ServiceRegistry;

class ShowWindowService final : public ShowWindowServiceBase {
public:
    ShowWindowService(WindowFactory mainWindow, ServiceRegistry& services, PickerRunner runner = {});

    void ShowDateCalculator() override;
    void ShowLocationsEditor() override;
    void ShowNatalRecordsEditor() override;
    void ShowDefaultSettingsEditor() override;
    void ShowAboutDialog() override;

private:
    ServiceRegistry& services_;
};

}  // namespace orbalt
