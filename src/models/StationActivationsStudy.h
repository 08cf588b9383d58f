#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "events/EventTypeEnums.h"
#include "models/NatalStudy.h"

namespace orbalt {

// The stations of transiting bodies within the orb of a natal body. The orb goes to
// the search before the body lists, though stored after them.
class StationActivationsStudy final : public NatalStudy {
public:
    static constexpr std::string_view TypeName = "StationActivationsStudy";

    using NatalStudy::NatalStudy;

    std::vector<Body> TransitingBodies;
    std::vector<Body> NatalBodies;
    double TransitOrb = 0.0;
    EventTypeEnums::StationActivationType EventType = EventTypeEnums::StationActivationType::All;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        VisitNatalMembers(visit);
        visit("TransitingBodies", TransitingBodies);
        visit("NatalBodies", NatalBodies);
        visit("TransitOrb", TransitOrb);
        visit("EventType", EventType);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Station Activations"; }
    std::vector<EventMetric> ExportMetrics() const override;
    void AssignModelDefaults(const DefaultSettingsModel& defaults) override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
