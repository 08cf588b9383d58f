/*
 * Holds the eclipse kinds as the sole setting of this search and names them to a visitor for
 * storage.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/EphemerisEnums.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// The lunar eclipses of the chosen kinds.
class LunarEclipsesStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "LunarEclipsesStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    // Starts empty, whereas a new lunar phases study begins with its full list.
    std::vector<LunarEclipseType> LunarEclipseTypes;

    // Common members follow the study's own, and a document is written in that order.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("LunarEclipseTypes", LunarEclipseTypes);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Lunar Eclipses"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
