/*
 * Defines a search over three body lists: the inner and outer lists supply the pairs that make the
 * midpoints, and the transiting list supplies the bodies compared with them. An orb and an event
 * kind complete the settings.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "events/EventTypeEnums.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// Transiting bodies parallel or contraparallel to the midpoints of inner and outer
// body pairs, within the orb.
class MidpointParallelsStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "MidpointParallelsStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<Body> InnerBodies;
    std::vector<Body> OuterBodies;
    std::vector<Body> TransitingBodies;
    // Starts at zero and is passed on as it stands when the search starts.
    double Orb = 0.0;
    EventTypeEnums::MidpointParallelType EventType = EventTypeEnums::MidpointParallelType::All;

    // Documents are written in this order, with the three lists ahead of the orb and the kind.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("InnerBodies", InnerBodies);
        visit("OuterBodies", OuterBodies);
        visit("TransitingBodies", TransitingBodies);
        visit("Orb", Orb);
        visit("EventType", EventType);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Midpoint Parallels"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
