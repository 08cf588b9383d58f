#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "events/EventTypeEnums.h"
#include "models/NatalStudy.h"

namespace orbalt {

// Parallels of an inner and an outer transiting body while one of them is parallel to a
// natal body. The orb goes to the search before the body lists, though stored after them.
class ParallelActivationsStudy final : public NatalStudy {
public:
    static constexpr std::string_view TypeName = "ParallelActivationsStudy";

    using NatalStudy::NatalStudy;

    std::vector<Body> InnerBodies;
    std::vector<Body> OuterBodies;
    std::vector<Body> NatalBodies;
    double TransitOrb = 0.0;
    EventTypeEnums::ParallelActivationType EventType = EventTypeEnums::ParallelActivationType::All;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        VisitNatalMembers(visit);
        visit("InnerBodies", InnerBodies);
        visit("OuterBodies", OuterBodies);
        visit("NatalBodies", NatalBodies);
        visit("TransitOrb", TransitOrb);
        visit("EventType", EventType);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Parallel Activations"; }
    std::vector<EventMetric> ExportMetrics() const override;
    void AssignModelDefaults(const DefaultSettingsModel& defaults) override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
