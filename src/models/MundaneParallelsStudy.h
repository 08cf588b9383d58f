/*
 * Pairs an inner and an outer body list with the kind of parallel wanted, and names the three to a
 * visitor for storage. The lists are held apart because the search takes them as separate
 * arguments.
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

// The parallels and contraparallels of declination between inner and outer bodies.
class MundaneParallelsStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "MundaneParallelsStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<Body> InnerBodies;
    std::vector<Body> OuterBodies;
    // All by default, so a new study leaves the kind open.
    EventTypeEnums::MundaneParallelType EventType = EventTypeEnums::MundaneParallelType::All;

    // A document lists the members in this order, the common ones after those of this class.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("InnerBodies", InnerBodies);
        visit("OuterBodies", OuterBodies);
        visit("EventType", EventType);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Mundane Parallels"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
