/*
 * Holds the body lists and the event type of a search for parallels to natal bodies, and offers
 * them by name to visitors.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "events/EventTypeEnums.h"
#include "models/NatalStudy.h"

namespace orbalt {

// The parallels of declination of transiting bodies to the natal bodies; no orb.
class TransitingParallelsStudy final : public NatalStudy {
public:
    static constexpr std::string_view TypeName = "TransitingParallelsStudy";

    using NatalStudy::NatalStudy;

    std::vector<Body> TransitBodies;
    std::vector<Body> NatalBodies;
    // Goes to the generator factory when a search starts, not to the search call.
    EventTypeEnums::TransitingParallelType EventType = EventTypeEnums::TransitingParallelType::All;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        // Inherited natal members come first, then the class's own, then the common ones.
        // StudyRunCopy relies on this order being the same for each study of the class, and a new
        // member must be visited here to reach the copy.
        VisitNatalMembers(visit);
        visit("TransitBodies", TransitBodies);
        visit("NatalBodies", NatalBodies);
        visit("EventType", EventType);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Transiting Parallels"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
