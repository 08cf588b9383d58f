/*
 * Holds the bodies and the event type of a nodal transit search, together with the member list
 * through which a visitor reads or writes them.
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

// Each body's crossings of the ecliptic at its ascending and descending nodes.
class NodalTransitsStudy final : public EventGeneratorStudy {
public:
    // Keep the "Study" ending: the kind table cuts it off to get the stem, here "NodalTransits".
    static constexpr std::string_view TypeName = "NodalTransitsStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<Body> Bodies;
    EventTypeEnums::NodalTransitType EventType = EventTypeEnums::NodalTransitType::All;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("Bodies", Bodies);
        visit("EventType", EventType);
        // Goes last, because every stored study ends with its "Id" and "Name".
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Nodal Transits"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
