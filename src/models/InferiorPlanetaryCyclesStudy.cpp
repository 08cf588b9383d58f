/*
 * Hands the chosen bodies to a generator made from the search inputs and returns its pending
 * result; the metrics for export come from the event factory for the study's reference plane.
 */
#include "models/InferiorPlanetaryCyclesStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/InferiorPlanetaryCycleEventFactory.h"
#include "events/generators/InferiorPlanetaryCyclesGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> InferiorPlanetaryCyclesStudy::ExportMetrics() const
{
    return InferiorPlanetaryCycleEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> InferiorPlanetaryCyclesStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<InferiorPlanetaryCyclesGenerator>();
    return generator.GetAsync(Bodies, in.Progress, in.Token);
}

}  // namespace orbalt
