#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/EphemerisEnums.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// The moments the Moon reaches the chosen phases; a new study looks for all eight.
class LunarPhasesStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "LunarPhasesStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    // The eight phases, New Moon to Waning Crescent.
    static std::vector<MoonPhaseType> AllMoonPhases();

    std::vector<MoonPhaseType> MoonPhaseTypes = AllMoonPhases();

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("MoonPhaseTypes", MoonPhaseTypes);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Lunar Phases"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
