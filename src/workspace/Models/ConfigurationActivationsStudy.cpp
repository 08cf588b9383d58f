/*
 * Adds the two orbs to the defaults a natal study takes: the base class runs first, then AspectOrb
 * and TransitOrb are copied.
 */
#include "workspace/Models/ConfigurationActivationsStudy.h"

#include "workspace/Models/DefaultSettingsModel.h"

namespace orbalt {

void ConfigurationActivationsStudy::AssignModelDefaults(const DefaultSettingsModel& defaults)
{
    NatalStudy::AssignModelDefaults(defaults);
    AspectOrb = defaults.AspectOrb;
    TransitOrb = defaults.TransitOrb;
}

}  // namespace orbalt
