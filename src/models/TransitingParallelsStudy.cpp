/*
 * Lets a factory choose the generator by event type, has the search inputs adopt it, and then
 * starts it on the natal data and the two body lists.
 */
#include "models/TransitingParallelsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/TransitingParallelEventFactory.h"
#include "events/generators/TransitingParallelsGeneratorBase.h"
#include "events/generators/TransitingParallelsGeneratorFactory.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> TransitingParallelsStudy::ExportMetrics() const
{
    return TransitingParallelEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> TransitingParallelsStudy::StartSearch(SearchInputs& in)
{
    // Make is not used here because the concrete generator is known only at run time; the code
    // sees its base class.
    auto& generator = in.Adopt<TransitingParallelsGeneratorBase>(TransitingParallelsGeneratorFactory::Create(
        in.Ephemeris, in.Location, in.Start, in.End, in.FilterRunner, EventType));
    return generator.GetAsync(NatalRecord(), NatalDateTime(), TransitBodies, NatalBodies, in.Progress, in.Token);
}

}  // namespace orbalt
