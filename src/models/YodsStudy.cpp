/*
 * Searches for yods with inherited lists and an inherited orb, needing no natal data; the export
 * metrics depend on the reference plane alone.
 */
#include "models/YodsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/YodEventFactory.h"
#include "events/generators/YodsGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> YodsStudy::ExportMetrics() const
{
    return YodEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> YodsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<YodsGenerator>();
    return generator.GetAsync(InnerBodies, MiddleBodies, OuterBodies, AspectOrb, in.Progress, in.Token);
}

}  // namespace orbalt
