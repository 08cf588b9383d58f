/*
 * Runs the house ingress search for the natal chart with the study's house system, which is first
 * filled from the default settings.
 */
#include "models/HouseIngressesStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/HouseIngressEventFactory.h"
#include "events/generators/HouseIngressesGenerator.h"
#include "models/DefaultSettingsModel.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> HouseIngressesStudy::ExportMetrics() const
{
    return HouseIngressEventFactory(ReferencePlane()).Metrics();
}

void HouseIngressesStudy::AssignModelDefaults(const DefaultSettingsModel& defaults)
{
    // The base call assigns the default natal record; without it a new study would have none and
    // NatalRecord() would throw in StartSearch.
    NatalStudy::AssignModelDefaults(defaults);
    HouseSystem = defaults.HouseSystem;
}

TaskFuture<std::vector<Event>> HouseIngressesStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<HouseIngressesGenerator>();
    // GetAsync takes no house system, so it has to be set on the generator before the search
    // starts.
    generator.SetHouseSystem(HouseSystem);
    return generator.GetAsync(NatalRecord(), NatalDateTime(), TransitingBodies, in.Progress, in.Token);
}

}  // namespace orbalt
