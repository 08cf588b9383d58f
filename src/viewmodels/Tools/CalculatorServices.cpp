#include "viewmodels/Tools/CalculatorServices.h"

#include "services/Mvvm/ServiceRegistry.h"
#include "services/Presets/DateAddPreset.h"
#include "services/Presets/TimeFactorsPreset.h"

namespace orbalt {

CalculatorServices CalculatorServices::FromRegistry()
{
    CalculatorServices services;
    ServiceRegistry* registry = ServiceRegistry::Current();
    if (registry == nullptr)
        return services;
    services.DateAddPresets = registry->GetService<IPresetManager<DateAddPreset>>();
    services.TimeFactorsPresets = registry->GetService<IPresetManager<TimeFactorsPreset>>();
    services.Windows = registry->GetService<IShowWindowService>();
    services.Dialogs = registry->GetService<IShowMessageDialogService>();
    return services;
}

}  // namespace orbalt
