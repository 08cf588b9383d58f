#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "events/EventTypeEnums.h"
#include "models/NatalStudy.h"

namespace orbalt {

// Parallels of an inner and an outer transiting body whose near midpoint lies on a
// natal body. Its orb goes to the generator factory, not to the search.
class TransitingMidpointParallelsStudy final : public NatalStudy {
public:
    static constexpr std::string_view TypeName = "TransitingMidpointParallelsStudy";

    using NatalStudy::NatalStudy;

    std::vector<Body> InnerBodies;
    std::vector<Body> OuterBodies;
    std::vector<Body> NatalBodies;
    double Orb = 0.0;
    EventTypeEnums::TransitingMidpointParallelType EventType = EventTypeEnums::TransitingMidpointParallelType::All;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        VisitNatalMembers(visit);
        visit("InnerBodies", InnerBodies);
        visit("OuterBodies", OuterBodies);
        visit("NatalBodies", NatalBodies);
        visit("Orb", Orb);
        visit("EventType", EventType);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Transiting Midpoint Parallels"; }
    std::vector<EventMetric> ExportMetrics() const override;
    void AssignModelDefaults(const DefaultSettingsModel& defaults) override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
