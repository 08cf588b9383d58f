#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// The cycles of an outer planet: its stations, its opposition to and conjunction with the Sun.
class SuperiorPlanetaryCyclesStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "SuperiorPlanetaryCyclesStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<Body> Bodies;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("Bodies", Bodies);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Superior Planetary Cycles"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
