/*
 * Searches for the extremes of body speed through a generator picked by event type, and names the
 * metrics of the events.
 */
#include "models/SpeedExtremaStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/SpeedExtremumEventFactory.h"
#include "events/generators/ExtremaGeneratorBase.h"
#include "events/generators/SpeedExtremaGeneratorFactory.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> SpeedExtremaStudy::ExportMetrics() const
{
    return SpeedExtremumEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> SpeedExtremaStudy::StartSearch(SearchInputs& in)
{
    // The family base is named for extrema in general, so the check in Adopt proves an extrema
    // generator, not that it measures speed.
    auto& generator = in.Adopt<ExtremaGeneratorBase>(
        SpeedExtremaGeneratorFactory::Create(in.Ephemeris, in.Location, in.Start, in.End, in.FilterRunner, EventType));
    return generator.GetAsync(Bodies, in.Progress, in.Token);
}

}  // namespace orbalt
