#pragma once

// How to use
// ----------
// The composition root registers the eight preset kinds, in their order, after the data
// folders and the message dialogs:
//
//     services.AddSingleton<IAppDataService>(...);
//     services.AddSingleton<IShowMessageDialogService>(...);
//     ...
//     PresetRegistration::AddPresetManagers(services);
//
// and at start-up loads each kind once (IPresetManager<T>::LoadAsync). A manager asks its
// questions through the registered IShowMessageDialogService (a yes/no dialog over the main
// window); with none registered, every question is answered No. It tells of another program's
// presets taken in by a save through an information dialog there.

#include <memory>

#include <QCoro/QCoroTask>
#include <QString>

#include "services/AppData/IAppDataService.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/ServiceRegistry.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/PresetManager.h"

namespace orbalt {

class PresetRegistration {
public:
    PresetRegistration() = delete;

    // Registers the storage and the manager of one kind: "<name>.json" in the product folder,
    // or in the shared folder when sharedFolder is set.
    template <typename T>
    static void AddPresetManager(ServiceRegistry& services, const QString& registrationName, bool sharedFolder)
    {
        services.AddSingleton<IPresetStorage<T>>([registrationName, sharedFolder](ServiceRegistry& registry) {
            return std::shared_ptr<IPresetStorage<T>>(std::make_shared<JsonFilePresetStorage<T>>(
                registrationName, *registry.GetRequiredService<IAppDataService>(), sharedFolder));
        });
        services.AddSingleton<IPresetManager<T>>([](ServiceRegistry& registry) {
            auto manager = std::make_shared<PresetManager<T>>(registry.GetRequiredService<IPresetStorage<T>>());
            ServiceRegistry* owner = &registry;
            manager->SetConfirmationRequested(
                [owner](QString title, QString message) { return AskYesNo(owner, title, message); });
            manager->SetNoticeShown([owner](QString title, QString message) { return Tell(owner, title, message); });
            return std::shared_ptr<IPresetManager<T>>(manager);
        });
    }

    // The eight kinds, in the order of start-up: DateAdd, TimeFactors, Ephemeris (shared
    // folder), Aspect, Hotspot, Arc, FilterScript and SelectableBodies presets.
    static void AddPresetManagers(ServiceRegistry& services);

private:
    static QCoro::Task<MessageDialogResponse> AskYesNo(ServiceRegistry* registry, QString title, QString message);
    static QCoro::Task<> Tell(ServiceRegistry* registry, QString title, QString message);
};

}  // namespace orbalt
