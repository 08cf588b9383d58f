/*
 * Holds the bodies, degrees, orb and event type of a station hotspot search, and lists them for
 * storage.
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

// The stations of each body that fall within the orb of a hotspot degree.
class StationHotspotsStudy final : public EventGeneratorStudy {
public:
    // Its "Study" ending is cut off by the kind table, which builds keys such as
    // "StationHotspotsDataGridLayout" from the rest.
    static constexpr std::string_view TypeName = "StationHotspotsStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<Body> Bodies;
    std::vector<double> HotspotDegrees;
    // Starts at 0, a value the orb rules accept only where a kind takes an exact hit.
    double TransitOrb = 0.0;
    EventTypeEnums::StationHotspotType EventType = EventTypeEnums::StationHotspotType::All;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("Bodies", Bodies);
        visit("HotspotDegrees", HotspotDegrees);
        visit("TransitOrb", TransitOrb);
        visit("EventType", EventType);
        // Left to the end of the list, where stored studies keep "Id" and "Name".
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Station Hotspots"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
