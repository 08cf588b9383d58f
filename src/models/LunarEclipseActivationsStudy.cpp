/*
 * Searches for lunar eclipses that touch the natal chart, using an orb that new studies take from
 * the default settings.
 */
#include "models/LunarEclipseActivationsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/LunarEclipseActivationEventFactory.h"
#include "events/generators/LunarEclipseActivationsGenerator.h"
#include "models/DefaultSettingsModel.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> LunarEclipseActivationsStudy::ExportMetrics() const
{
    return LunarEclipseActivationEventFactory(ReferencePlane()).Metrics();
}

void LunarEclipseActivationsStudy::AssignModelDefaults(const DefaultSettingsModel& defaults)
{
    // Assigns the default natal record, which StartSearch depends on; the orb is this class's own
    // addition.
    NatalStudy::AssignModelDefaults(defaults);
    TransitOrb = defaults.TransitOrb;
}

TaskFuture<std::vector<Event>> LunarEclipseActivationsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<LunarEclipseActivationsGenerator>();
    // NatalRecord() throws InvalidOperationError when no record was assigned, and then GetAsync is
    // never entered.
    return generator.GetAsync(NatalRecord(), NatalDateTime(), TransitOrb, LunarEclipseTypes, TransitingAspects,
                              NatalBodies, in.Progress, in.Token);
}

}  // namespace orbalt
