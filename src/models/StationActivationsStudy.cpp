/*
 * Takes the natal chart, the orb, the transiting bodies and the natal bodies to a generator picked
 * by event type, and fills the orb from the default settings.
 */
#include "models/StationActivationsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/StationActivationEventFactory.h"
#include "events/generators/StationActivationsGeneratorBase.h"
#include "events/generators/StationActivationsGeneratorFactory.h"
#include "models/DefaultSettingsModel.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> StationActivationsStudy::ExportMetrics() const
{
    return StationActivationEventFactory(ReferencePlane()).Metrics();
}

void StationActivationsStudy::AssignModelDefaults(const DefaultSettingsModel& defaults)
{
    // Comes first to give the study its default natal record; the orb is this kind's own addition.
    NatalStudy::AssignModelDefaults(defaults);
    TransitOrb = defaults.TransitOrb;
}

TaskFuture<std::vector<Event>> StationActivationsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Adopt<StationActivationsGeneratorBase>(StationActivationsGeneratorFactory::Create(
        in.Ephemeris, in.Location, in.Start, in.End, in.FilterRunner, EventType));
    // The transiting list goes before the natal one, and as both have the same type the compiler
    // would not notice a swap. NatalRecord() raises when there is none.
    return generator.GetAsync(NatalRecord(), NatalDateTime(), TransitOrb, TransitingBodies, NatalBodies, in.Progress,
                              in.Token);
}

}  // namespace orbalt
