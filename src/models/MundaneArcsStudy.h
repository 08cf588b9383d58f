#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/LocalDateTime.h"
#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// The moments each body's travel since the start reaches a multiple of an arc. The start is
// given as a date (the date of StartDateTime) and a time of day (StartTime), as the form
// shows them: the search starts at that time of that date.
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
    // The moment the travel is measured from: StartTime on the date of StartDateTime.
    LocalDateTime SearchStart() const;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
