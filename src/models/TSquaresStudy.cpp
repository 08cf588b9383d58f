/*
 * Searches with the three body lists and the orb inherited from ConfigurationFiguresStudy; the
 * export metrics depend on the reference plane alone.
 */
#include "models/TSquaresStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/TSquareEventFactory.h"
#include "events/generators/TSquaresGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> TSquaresStudy::ExportMetrics() const
{
    return TSquareEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> TSquaresStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<TSquaresGenerator>();
    // The orb follows the lists here, while the activations search takes it first.
    return generator.GetAsync(InnerBodies, MiddleBodies, OuterBodies, AspectOrb, in.Progress, in.Token);
}

}  // namespace orbalt
