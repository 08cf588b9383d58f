/*
 * Fills in the default orb, starts the search from the natal data and the study's own lists, and
 * takes the export metrics from a factory made for the reference plane.
 */
#include "models/TransitingAspectsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/TransitingAspectEventFactory.h"
#include "events/generators/TransitingAspectsGenerator.h"
#include "models/DefaultSettingsModel.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> TransitingAspectsStudy::ExportMetrics() const
{
    return TransitingAspectEventFactory(ReferencePlane()).Metrics();
}

void TransitingAspectsStudy::AssignModelDefaults(const DefaultSettingsModel& defaults)
{
    NatalStudy::AssignModelDefaults(defaults);
    // The base sets its own defaults first; of the members this class adds, only the orb gets one,
    // and the lists keep what they hold.
    TransitOrb = defaults.TransitOrb;
}

TaskFuture<std::vector<Event>> TransitingAspectsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<TransitingAspectsGenerator>();
    return generator.GetAsync(NatalRecord(), NatalDateTime(), TransitOrb, TransitingBodies, NatalBodies,
                              TransitingAspects, in.Progress, in.Token);
}

}  // namespace orbalt
