/*
 * Supplies the full list of phases that a new study starts with, and passes the current choice to
 * the generator when the search begins.
 */
#include "models/LunarPhasesStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/LunarPhaseEventFactory.h"
#include "events/generators/LunarPhasesGenerator.h"
#include "models/SearchInputs.h"

namespace orbalt {

std::vector<MoonPhaseType> LunarPhasesStudy::AllMoonPhases()
{
    // The phases follow the lunar cycle. MoonPhaseTypes is initialised from this list, so a phase
    // removed here would also vanish from the default search.
    return {MoonPhaseType::NewMoon,       MoonPhaseType::WaxingCrescent, MoonPhaseType::FirstQuarter,
            MoonPhaseType::WaxingGibbous, MoonPhaseType::FullMoon,       MoonPhaseType::WaningGibbous,
            MoonPhaseType::LastQuarter,   MoonPhaseType::WaningCrescent};
}

std::vector<EventMetric> LunarPhasesStudy::ExportMetrics() const
{
    return LunarPhaseEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> LunarPhasesStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Make<LunarPhasesGenerator>();
    return generator.GetAsync(MoonPhaseTypes, in.Progress, in.Token);
}

}  // namespace orbalt
