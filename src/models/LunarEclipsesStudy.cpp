/*
 * Hands the chosen eclipse kinds to a generator made from the search inputs; the export metrics
 * come from the event factory for the study's reference plane.
 */
#include "models/LunarEclipsesStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/LunarEclipseEventFactory.h"
#include "events/generators/LunarEclipseGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<EventMetric> LunarEclipsesStudy::ExportMetrics() const
{
    return LunarEclipseEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> LunarEclipsesStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<LunarEclipseGenerator>();
    return generator.GetAsync(LunarEclipseTypes, in.Progress, in.Token);
}

}  // namespace orbalt
