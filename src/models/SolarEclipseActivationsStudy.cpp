/*
 * Takes the natal chart, the orb, the eclipse types, the aspects and the natal bodies to one
 * search, and fills the orb from the default settings.
 */
#include "models/SolarEclipseActivationsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/SolarEclipseActivationEventFactory.h"
#include "events/generators/SolarEclipseActivationsGenerator.h"
#include "models/DefaultSettingsModel.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> SolarEclipseActivationsStudy::ExportMetrics() const
{
    return SolarEclipseActivationEventFactory(ReferencePlane()).Metrics();
}

void SolarEclipseActivationsStudy::AssignModelDefaults(const DefaultSettingsModel& defaults)
{
    NatalStudy::AssignModelDefaults(defaults);
    TransitOrb = defaults.TransitOrb;
}

TaskFuture<std::vector<Event>> SolarEclipseActivationsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<SolarEclipseActivationsGenerator>();
    // The natal moment is passed beside the record because the two can differ: the study's date
    // and time may be changed after a record is chosen. A missing record raises here, before the
    // search starts.
    return generator.GetAsync(NatalRecord(), NatalDateTime(), TransitOrb, SolarEclipseTypes, TransitingAspects,
                              NatalBodies, in.Progress, in.Token);
}

}  // namespace orbalt
