/*
 * Supplies the export columns, the defaults and the search call of the conjunction-activation
 * kind.
 */
#include "models/ConjunctionActivationsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/ConjunctionActivationEventFactory.h"
#include "events/generators/ConjunctionActivationsGenerator.h"
#include "models/DefaultSettingsModel.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> ConjunctionActivationsStudy::ExportMetrics() const
{
    return ConjunctionActivationEventFactory(ReferencePlane()).Metrics();
}

void ConjunctionActivationsStudy::AssignModelDefaults(const DefaultSettingsModel& defaults)
{
    // This override replaces the natal one, so without this call the study would get the orb but
    // not the natal settings.
    NatalStudy::AssignModelDefaults(defaults);
    TransitOrb = defaults.TransitOrb;
}

TaskFuture<std::vector<Event>> ConjunctionActivationsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<ConjunctionActivationsGenerator>();
    // The natal record and its date-time lead, and the angles go before the natal bodies.
    return generator.GetAsync(NatalRecord(), NatalDateTime(), TransitOrb, InnerBodies, OuterBodies, TransitingAspects,
                              NatalBodies, in.Progress, in.Token);
}

}  // namespace orbalt
