/*
 * Copies the natal settings and then both orbs from the defaults into a figure-activation study.
 */
#include "models/ConfigurationActivationsStudy.h"

#include "models/DefaultSettingsModel.h"

namespace orbalt {

void ConfigurationActivationsStudy::AssignModelDefaults(const DefaultSettingsModel& defaults)
{
    NatalStudy::AssignModelDefaults(defaults);
    AspectOrb = defaults.AspectOrb;
    TransitOrb = defaults.TransitOrb;
}

}  // namespace orbalt
