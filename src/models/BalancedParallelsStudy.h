/*
 * Holds the bodies, orb and event type of a balanced-parallels search and presents them by name to
 * a visitor; the base class runs the search through StartSearch.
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

// The balanced parallels and contraparallels of inner and outer bodies, within the orb.
class BalancedParallelsStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "BalancedParallelsStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<Body> InnerBodies;
    std::vector<Body> OuterBodies;
    // Stays 0 until set, since this kind does not take an orb in AssignModelDefaults.
    double Orb = 0.0;
    EventTypeEnums::BalancedParallelType EventType = EventTypeEnums::BalancedParallelType::All;

    // This is the stored order, with the bodies before the orb; StartSearch uses the orb and type
    // first, so the two orders are independent.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("InnerBodies", InnerBodies);
        visit("OuterBodies", OuterBodies);
        visit("Orb", Orb);
        visit("EventType", EventType);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Balanced Parallels"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
