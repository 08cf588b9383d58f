/*
 * Runs the nodal transit search through a generator that a factory picks by event type, and names
 * the metrics its events export.
 */
#include "models/NodalTransitsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/NodalTransitEventFactory.h"
#include "events/generators/NodalTransitsGeneratorBase.h"
#include "events/generators/NodalTransitsGeneratorFactory.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> NodalTransitsStudy::ExportMetrics() const
{
    return NodalTransitEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> NodalTransitsStudy::StartSearch(SearchInputs& in)
{
    // Adopt stores the generator in the inputs, which must therefore outlive the search; a
    // generator of another family throws here, before there is a future.
    auto& generator = in.Adopt<NodalTransitsGeneratorBase>(
        NodalTransitsGeneratorFactory::Create(in.Ephemeris, in.Location, in.Start, in.End, in.FilterRunner, EventType));
    return generator.GetAsync(Bodies, in.Progress, in.Token);
}

}  // namespace orbalt
