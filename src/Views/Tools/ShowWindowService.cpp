/*
 * Opens the tool windows, each built anew on every call over the main window and shown without
 * waiting for it to close. The editors' services are looked up in the registry at that moment, not
 * at construction. No pointer to an opened window is kept here.
 */
#include "Views/Tools/ShowWindowService.h"

#include "viewmodels/Tools/AboutDialogViewModel.h"
#include "Views/Tools/AboutDialogWindow.h"
#include "Views/Tools/DateCalculatorWindow.h"
#include "Views/Tools/DefaultSettingsEditorWindow.h"
#include "natal_locations/ILocationsDataService.h"
#include "natal_locations/INatalRecordsDataService.h"
#include "natal_locations/INatalRecordsExchangeService.h"
#include "Views/NatalLocations/LocationsEditorView.h"
#include "Views/NatalLocations/NatalRecordsEditorView.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/ServiceRegistry.h"
#include "time_zone_lookup/ITimeZoneLookup.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/MainViewModel.h"
#include "viewmodels/Services/IDefaultSettingsService.h"

namespace orbalt {

// The registry is held by reference, so it must outlive this object.
ShowWindowService::ShowWindowService(WindowFactory mainWindow, ServiceRegistry& services, PickerRunner runner)
    : ShowWindowServiceBase(std::move(mainWindow), std::move(runner)), services_(services)
{
}

void ShowWindowService::ShowDateCalculator()
{
    auto* window = new DateCalculatorWindow(MainWindow());
    window->show();
}

void ShowWindowService::ShowLocationsEditor()
{
    auto* window = new LocationsEditorView(services_.GetService<ILocationsDataService>(),
                                           services_.GetRequiredService<IShowMessageDialogService>(),
                                           services_.GetRequiredService<ITimeZoneLookup>(), MainWindow());
    window->open();
}

void ShowWindowService::ShowNatalRecordsEditor()
{
    // The editor's file pickers are this service's own.
    std::shared_ptr<IShowWindowServiceBase> pickers(std::shared_ptr<IShowWindowServiceBase>(), this);
    // The pickers pointer aliases an empty shared_ptr: it points at this service but owns nothing,
    // so dropping its last copy never deletes the service. The service must therefore outlive
    // every use the editor makes of it.
    auto* window = new NatalRecordsEditorView(services_.GetService<INatalRecordsDataService>(),
                                              services_.GetRequiredService<IShowMessageDialogService>(),
                                              services_.GetService<INatalRecordsExchangeService>(), pickers,
                                              services_.GetRequiredService<ITimeZoneLookup>(), MainWindow());
    window->open();
}

void ShowWindowService::ShowDefaultSettingsEditor()
{
    // The lambda's capture binds to the registry itself, so the factory depends on neither this
    // service object nor the local name.
    ServiceRegistry& services = services_;
    auto* window = new DefaultSettingsEditorWindow(
        [&services](QWidget* owner) {
            // The owner is the editor window being built, which takes over the view model. The
            // main view model is dereferenced here, so it must be registered before the editor
            // opens.
            return new DefaultSettingsEditorViewModel(owner, services.GetRequiredService<IDefaultSettingsService>(),
                                                      *services.GetRequiredService<MainViewModel>(),
                                                      services.GetRequiredService<IShowMessageDialogService>(),
                                                      services.GetService<ILocationsDataService>(),
                                                      services.GetService<INatalRecordsDataService>());
        },
        MainWindow());
    window->open();
}

void ShowWindowService::ShowAboutDialog()
{
    auto* window = new AboutDialogWindow(new AboutDialogViewModel, MainWindow());
    window->open();
}

}  // namespace orbalt
