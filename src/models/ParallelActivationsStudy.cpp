/*
 * Takes the natal chart, the orb and three body lists to a generator picked by event type, and
 * fills the orb from the default settings.
 */
#include "models/ParallelActivationsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/ParallelActivationEventFactory.h"
#include "events/generators/ParallelActivationsGeneratorBase.h"
#include "events/generators/ParallelActivationsGeneratorFactory.h"
#include "models/DefaultSettingsModel.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> ParallelActivationsStudy::ExportMetrics() const
{
    return ParallelActivationEventFactory(ReferencePlane()).Metrics();
}

void ParallelActivationsStudy::AssignModelDefaults(const DefaultSettingsModel& defaults)
{
    // The base call sets the default natal record; without it only the orb would be filled.
    NatalStudy::AssignModelDefaults(defaults);
    TransitOrb = defaults.TransitOrb;
}

TaskFuture<std::vector<Event>> ParallelActivationsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Adopt<ParallelActivationsGeneratorBase>(ParallelActivationsGeneratorFactory::Create(
        in.Ephemeris, in.Location, in.Start, in.End, in.FilterRunner, EventType));
    // NatalRecord() raises when no record is set, and does so from this call rather than through
    // the future. The three lists share one type, so a swapped order would still compile.
    return generator.GetAsync(NatalRecord(), NatalDateTime(), TransitOrb, InnerBodies, OuterBodies, NatalBodies,
                              in.Progress, in.Token);
}

}  // namespace orbalt
