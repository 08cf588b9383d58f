/*
 * Passes the settings inherited from ConfigurationActivationsStudy, with the natal record and
 * date, to the generator, and takes the export metrics from a factory made for the reference
 * plane.
 */
#include "models/TSquareActivationsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/TSquareActivationEventFactory.h"
#include "events/generators/TSquareActivationsGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> TSquareActivationsStudy::ExportMetrics() const
{
    return TSquareActivationEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> TSquareActivationsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<TSquareActivationsGenerator>();
    // Two orbs go in by position: AspectOrb first, TransitOrb after the natal date.
    return generator.GetAsync(AspectOrb, NatalRecord(), NatalDateTime(), TransitOrb, InnerBodies, MiddleBodies,
                              OuterBodies, NatalBodies, in.Progress, in.Token);
}

}  // namespace orbalt
