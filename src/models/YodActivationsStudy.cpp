/*
 * Starts a yod search against the natal bodies with settings inherited from
 * ConfigurationActivationsStudy, and takes the export metrics from a factory made for the
 * reference plane.
 */
#include "models/YodActivationsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/YodActivationEventFactory.h"
#include "events/generators/YodActivationsGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> YodActivationsStudy::ExportMetrics() const
{
    return YodActivationEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> YodActivationsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<YodActivationsGenerator>();
    // The order matters: AspectOrb leads, and TransitOrb stands between the natal date and the
    // lists.
    return generator.GetAsync(AspectOrb, NatalRecord(), NatalDateTime(), TransitOrb, InnerBodies, MiddleBodies,
                              OuterBodies, NatalBodies, in.Progress, in.Token);
}

}  // namespace orbalt
