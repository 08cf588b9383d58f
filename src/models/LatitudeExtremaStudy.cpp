/*
 * Searches for latitude extremes through a generator that a factory picks by EventType, and
 * exports the metrics of the matching event factory.
 */
#include "models/LatitudeExtremaStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/LatitudeExtremumEventFactory.h"
#include "events/generators/ExtremaGeneratorBase.h"
#include "events/generators/LatitudeExtremaGeneratorFactory.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> LatitudeExtremaStudy::ExportMetrics() const
{
    return LatitudeExtremumEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> LatitudeExtremaStudy::StartSearch(SearchInputs& in)
{
    // The span, place and filter are passed one by one because the factory builds the generator;
    // Adopt then takes the result and gives back a reference.
    auto& generator = in.Adopt<ExtremaGeneratorBase>(LatitudeExtremaGeneratorFactory::Create(
        in.Ephemeris, in.Location, in.Start, in.End, in.FilterRunner, EventType));
    return generator.GetAsync(Bodies, in.Progress, in.Token);
}

}  // namespace orbalt
