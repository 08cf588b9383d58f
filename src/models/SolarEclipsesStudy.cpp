/*
 * Searches for solar eclipses of the chosen types, with no bodies or orb to narrow them.
 */
#include "models/SolarEclipsesStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/SolarEclipseEventFactory.h"
#include "events/generators/SolarEclipseGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> SolarEclipsesStudy::ExportMetrics() const
{
    return SolarEclipseEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> SolarEclipsesStudy::StartSearch(SearchInputs& in)
{
    // Make hands over the ephemeris, place, dates and filter, so only the types are left to pass.
    auto& generator = in.Make<SolarEclipseGenerator>();
    return generator.GetAsync(SolarEclipseTypes, in.Progress, in.Token);
}

}  // namespace orbalt
