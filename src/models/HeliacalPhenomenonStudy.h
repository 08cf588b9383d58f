/*
 * Holds the bodies and the kind of heliacal event to look for, and shows them by name to a
 * visitor, which is how they reach a stored document.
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

// Each planet's heliacal risings and settings.
class HeliacalPhenomenonStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "HeliacalPhenomenonStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<Body> Bodies;
    // A new study starts with All and is narrowed by assigning another kind.
    EventTypeEnums::HeliacalPhenomenonType EventType = EventTypeEnums::HeliacalPhenomenonType::All;

    // Members are written in the order of these calls, so moving one changes the layout of the
    // document.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("Bodies", Bodies);
        visit("EventType", EventType);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Heliacal Phenomenon"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
