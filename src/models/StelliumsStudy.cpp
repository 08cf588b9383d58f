/*
 * Searches for stelliums among three groups of transiting bodies, with no natal chart involved.
 */
#include "models/StelliumsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/StelliumEventFactory.h"
#include "events/generators/StelliumsGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> StelliumsStudy::ExportMetrics() const
{
    return StelliumEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> StelliumsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<StelliumsGenerator>();
    // The orb comes after the body groups here, while the stellium activations pass theirs first.
    return generator.GetAsync(InnerBodies, MiddleBodies, OuterBodies, AspectOrb, in.Progress, in.Token);
}

}  // namespace orbalt
