/*
 * Looks for greatest elongations with a generator selected by EventType, and exports the metrics
 * of the event factory for the study's reference plane.
 */
#include "models/MaximumElongationsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/MaximumElongationEventFactory.h"
#include "events/generators/MaximumElongationsGeneratorBase.h"
#include "events/generators/MaximumElongationsGeneratorFactory.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> MaximumElongationsStudy::ExportMetrics() const
{
    return MaximumElongationEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> MaximumElongationsStudy::StartSearch(SearchInputs& in)
{
    // The factory returns one of the generators behind a common base, so the call to GetAsync
    // below is the same whichever kind was chosen.
    auto& generator = in.Adopt<MaximumElongationsGeneratorBase>(MaximumElongationsGeneratorFactory::Create(
        in.Ephemeris, in.Location, in.Start, in.End, in.FilterRunner, EventType));
    return generator.GetAsync(Bodies, in.Progress, in.Token);
}

}  // namespace orbalt
