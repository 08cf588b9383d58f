/*
 * Searches for stelliums of transiting bodies that touch the natal chart.
 */
#include "models/StelliumActivationsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/StelliumActivationEventFactory.h"
#include "events/generators/StelliumActivationsGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> StelliumActivationsStudy::ExportMetrics() const
{
    return StelliumActivationEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> StelliumActivationsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<StelliumActivationsGenerator>();
    // Two orbs are passed, apart from each other: AspectOrb leads the list and TransitOrb follows
    // the natal moment. A study without a natal record raises here.
    return generator.GetAsync(AspectOrb, NatalRecord(), NatalDateTime(), TransitOrb, InnerBodies, MiddleBodies,
                              OuterBodies, NatalBodies, in.Progress, in.Token);
}

}  // namespace orbalt
