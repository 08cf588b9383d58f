/*
 * Ties each preset kind to its file name and folder, and supplies the two coroutines through which
 * the managers reach the user. Both look up the dialog service at the moment of the call, through
 * a raw registry pointer, so the registry must still exist whenever a manager asks or tells.
 */
#include "services/Presets/PresetRegistration.h"

#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Presets/ArcsPreset.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/DateAddPreset.h"
#include "services/Presets/EphemerisPreset.h"
#include "services/Presets/FilterScriptPreset.h"
#include "services/Presets/HotspotsPreset.h"
#include "services/Presets/SelectableBodiesPreset.h"
#include "services/Presets/TimeFactorsPreset.h"

namespace orbalt {

void PresetRegistration::AddPresetManagers(ServiceRegistry& services)
{
    // The string becomes the file name ("DateAddPresets" gives DateAddPresets.json) and need not
    // match the type, as "AspectPresets" shows. Changing one would leave the presets already
    // stored under the old name unread.
    AddPresetManager<DateAddPreset>(services, QStringLiteral("DateAddPresets"), false);
    AddPresetManager<TimeFactorsPreset>(services, QStringLiteral("TimeFactorsPresets"), false);
    AddPresetManager<EphemerisPreset>(services, QStringLiteral("EphemerisPresets"), true);
    AddPresetManager<AspectsPreset>(services, QStringLiteral("AspectPresets"), false);
    AddPresetManager<HotspotsPreset>(services, QStringLiteral("HotspotPresets"), false);
    AddPresetManager<ArcsPreset>(services, QStringLiteral("ArcPresets"), false);
    AddPresetManager<FilterScriptPreset>(services, QStringLiteral("FilterScriptPresets"), false);
    AddPresetManager<SelectableBodiesPreset>(services, QStringLiteral("SelectableBodiesPresets"), false);
}

QCoro::Task<MessageDialogResponse> PresetRegistration::AskYesNo(ServiceRegistry* registry, QString title, QString message)
{
    std::shared_ptr<IShowMessageDialogService> dialogs = registry->GetService<IShowMessageDialogService>();
    // No makes the manager's delete, replace and name-clash paths return before they change the
    // list.
    if (!dialogs)
        co_return MessageDialogResponse::No;
    MessageDialogResponse answer = co_await dialogs->ShowYesNoDialogAsync(title, message, nullptr);
    co_return answer;
}

QCoro::Task<> PresetRegistration::Tell(ServiceRegistry* registry, QString title, QString message)
{
    std::shared_ptr<IShowMessageDialogService> dialogs = registry->GetService<IShowMessageDialogService>();
    if (!dialogs) {
        // The manager always has this handler set, so its own fallback to the sink is not reached
        // and the notice must be reported here.
        ApplicationErrorSink::Report(title, message);
        co_return;
    }
    co_await dialogs->ShowInfoDialogAsync(title, message, nullptr);
}

}  // namespace orbalt
