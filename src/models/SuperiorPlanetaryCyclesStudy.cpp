/*
 * Hands the chosen Bodies to a generator obtained from the search inputs, and takes the export
 * metrics from a factory built anew at each call, so they follow the study's current reference
 * plane.
 */
#include "models/SuperiorPlanetaryCyclesStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/SuperiorPlanetaryCycleEventFactory.h"
#include "events/generators/SuperiorPlanetaryCyclesGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> SuperiorPlanetaryCyclesStudy::ExportMetrics() const
{
    return SuperiorPlanetaryCycleEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> SuperiorPlanetaryCyclesStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<SuperiorPlanetaryCyclesGenerator>();
    return generator.GetAsync(Bodies, in.Progress, in.Token);
}

}  // namespace orbalt
