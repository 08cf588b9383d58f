/*
 * Searches with a generator chosen at run time from EventType, and takes the export metrics from
 * the event factory for the study's reference plane.
 */
#include "models/HeliacalPhenomenonStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/HeliacalPhenomenonEventFactory.h"
#include "events/generators/HeliacalEventsGeneratorFactory.h"
#include "events/generators/HeliacalPhenomenonGeneratorBase.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> HeliacalPhenomenonStudy::ExportMetrics() const
{
    return HeliacalPhenomenonEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> HeliacalPhenomenonStudy::StartSearch(SearchInputs& in)
{
    // The kind of event is settled when the factory builds the generator, so GetAsync needs just
    // the bodies, the progress and the token.
    auto& generator = in.Adopt<HeliacalPhenomenonGeneratorBase>(HeliacalEventsGeneratorFactory::Create(
        in.Ephemeris, in.Location, in.Start, in.End, in.FilterRunner, EventType));
    return generator.GetAsync(Bodies, in.Progress, in.Token);
}

}  // namespace orbalt
