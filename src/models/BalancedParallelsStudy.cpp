/*
 * Gives the balanced-parallels kind its export columns and starts its search on a generator
 * obtained from a factory.
 */
#include "models/BalancedParallelsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/BalancedParallelEventFactory.h"
#include "events/generators/BalancedParallelsGeneratorBase.h"
#include "events/generators/BalancedParallelsGeneratorFactory.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> BalancedParallelsStudy::ExportMetrics() const
{
    return BalancedParallelEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> BalancedParallelsStudy::StartSearch(SearchInputs& in)
{
    // Orb, filter and event type are fixed when the generator is created, so GetAsync takes only
    // the bodies, progress and token.
    auto& generator = in.Adopt<BalancedParallelsGeneratorBase>(BalancedParallelsGeneratorFactory::Create(
        in.Ephemeris, in.Location, in.Start, in.End, Orb, in.FilterRunner, EventType));
    return generator.GetAsync(InnerBodies, OuterBodies, in.Progress, in.Token);
}

}  // namespace orbalt
