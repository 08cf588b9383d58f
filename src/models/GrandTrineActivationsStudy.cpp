/*
 * Passes the natal chart, two orbs and four body lists to a generator made from the search inputs;
 * the export metrics come from the event factory for the study's reference plane.
 */
#include "models/GrandTrineActivationsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/GrandTrineActivationEventFactory.h"
#include "events/generators/GrandTrineActivationsGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> GrandTrineActivationsStudy::ExportMetrics() const
{
    return GrandTrineActivationEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> GrandTrineActivationsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<GrandTrineActivationsGenerator>();
    // AspectOrb leads the arguments and TransitOrb follows the natal moment, so the two orbs must
    // keep their places.
    return generator.GetAsync(AspectOrb, NatalRecord(), NatalDateTime(), TransitOrb, InnerBodies, MiddleBodies,
                              OuterBodies, NatalBodies, in.Progress, in.Token);
}

}  // namespace orbalt
