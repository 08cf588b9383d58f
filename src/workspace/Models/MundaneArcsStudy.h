#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/LocalDateTime.h"
#include "ephemeris/Body.h"
#include "workspace/Models/EventGeneratorStudy.h"

namespace orbalt {

// The moments each body's travel since the start reaches a multiple of an arc.
// StartTime is kept for the form only: the search starts at StartDateTime as it stands.
class MundaneArcsStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "MundaneArcsStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    Ticks StartTime{0};
    std::vector<Body> Bodies;
    std::vector<double> Arcs;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("StartTime", StartTime);
        visit("Bodies", Bodies);
        visit("Arcs", Arcs);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Mundane Arcs"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    std::future<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
