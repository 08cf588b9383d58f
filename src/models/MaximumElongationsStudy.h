/*
 * Combines a list of bodies with the kind of elongation wanted, and names both to a visitor so
 * that they can be stored.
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

// The greatest elongations of each inner planet from the Sun.
class MaximumElongationsStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "MaximumElongationsStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    // All is the starting value, so a new study does not restrict the kind.
    EventTypeEnums::MaximumElongationType EventType = EventTypeEnums::MaximumElongationType::All;
    std::vector<Body> Bodies;

    // EventType is written before Bodies here, the reverse of the heliacal study; keep the order
    // to keep the document layout.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("EventType", EventType);
        visit("Bodies", Bodies);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Maximum Elongations"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
