/*
 * Connects a study's settings to its event factory and its generator, which supply the metrics and
 * the asynchronous search.
 */
#include "models/AspectActivationsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/AspectActivationEventFactory.h"
#include "events/generators/AspectActivationsGenerator.h"
#include "models/DefaultSettingsModel.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> AspectActivationsStudy::ExportMetrics() const
{
    return AspectActivationEventFactory(ReferencePlane()).Metrics();
}

void AspectActivationsStudy::AssignModelDefaults(const DefaultSettingsModel& defaults)
{
    // The base class goes first, so the TransitOrb set next stands whatever the base assigned.
    NatalStudy::AssignModelDefaults(defaults);
    TransitOrb = defaults.TransitOrb;
}

TaskFuture<std::vector<Event>> AspectActivationsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<AspectActivationsGenerator>();
    // The future is handed back without waiting for the search.
    return generator.GetAsync(NatalRecord(), NatalDateTime(), TransitOrb, InnerBodies, OuterBodies, Aspects,
                              NatalBodies, in.Progress, in.Token);
}

}  // namespace orbalt
