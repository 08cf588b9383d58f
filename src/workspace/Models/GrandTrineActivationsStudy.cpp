/*
 * Ties the study to its event code: the metrics come from an event factory for the study's
 * reference plane, and a search passes the study's settings to an asynchronous generator.
 */
#include "workspace/Models/GrandTrineActivationsStudy.h"

#include "events/factories/GrandTrineActivationEventFactory.h"
#include "events/generators/GrandTrineActivationsGenerator.h"
#include "workspace/Models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> GrandTrineActivationsStudy::ExportMetrics() const
{
    return GrandTrineActivationEventFactory(ReferencePlane()).Metrics();
}

std::future<std::vector<Event>> GrandTrineActivationsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<GrandTrineActivationsGenerator>();
    // Both orbs are arguments here, with the natal record and date-time between them.
    return generator.GetAsync(AspectOrb, NatalRecord(), NatalDateTime(), TransitOrb, InnerBodies, MiddleBodies,
                              OuterBodies, NatalBodies, in.Progress, in.Token);
}

}  // namespace orbalt
