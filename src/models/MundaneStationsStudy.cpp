/*
 * Finds stations with a generator that a factory selects by EventType, and takes the export
 * metrics from the event factory for the study's reference plane.
 */
#include "models/MundaneStationsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/MundaneStationEventFactory.h"
#include "events/generators/MundaneStationsGeneratorBase.h"
#include "events/generators/MundaneStationsGeneratorFactory.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> MundaneStationsStudy::ExportMetrics() const
{
    return MundaneStationEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> MundaneStationsStudy::StartSearch(SearchInputs& in)
{
    // Adopt is used in place of Make because the concrete generator type is known just to the
    // factory; the base type is enough to start the search.
    auto& generator = in.Adopt<MundaneStationsGeneratorBase>(MundaneStationsGeneratorFactory::Create(
        in.Ephemeris, in.Location, in.Start, in.End, in.FilterRunner, EventType));
    return generator.GetAsync(Bodies, in.Progress, in.Token);
}

}  // namespace orbalt
