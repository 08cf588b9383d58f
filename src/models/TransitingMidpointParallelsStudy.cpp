/*
 * Starts a search whose generator is made by a factory from the event type, then adopted by the
 * search inputs. The settings are split between two steps: orb, time span, location and filter go
 * in at creation, the natal data and body lists with GetAsync.
 */
#include "models/TransitingMidpointParallelsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/TransitingMidpointParallelEventFactory.h"
#include "events/generators/TransitingMidpointParallelsGeneratorBase.h"
#include "events/generators/TransitingMidpointParallelsGeneratorFactory.h"
#include "models/DefaultSettingsModel.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> TransitingMidpointParallelsStudy::ExportMetrics() const
{
    return TransitingMidpointParallelEventFactory(ReferencePlane()).Metrics();
}

void TransitingMidpointParallelsStudy::AssignModelDefaults(const DefaultSettingsModel& defaults)
{
    NatalStudy::AssignModelDefaults(defaults);
    // This study's Orb takes the default that is named TransitOrb in the settings.
    Orb = defaults.TransitOrb;
}

TaskFuture<std::vector<Event>> TransitingMidpointParallelsStudy::StartSearch(SearchInputs& in)
{
    // A changed Orb or EventType needs a new generator, since GetAsync receives neither.
    auto& generator =
        in.Adopt<TransitingMidpointParallelsGeneratorBase>(TransitingMidpointParallelsGeneratorFactory::Create(
            in.Ephemeris, in.Location, in.Start, in.End, Orb, in.FilterRunner, EventType));
    return generator.GetAsync(NatalRecord(), NatalDateTime(), InnerBodies, OuterBodies, NatalBodies, in.Progress,
                              in.Token);
}

}  // namespace orbalt
