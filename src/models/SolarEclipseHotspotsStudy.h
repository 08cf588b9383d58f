/*
 * Holds the orb, the eclipse types and the degrees of a hotspot search, and lists them for
 * storage.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/EphemerisEnums.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// The solar eclipses of the chosen kinds that fall within the orb of a hotspot degree.
class SolarEclipseHotspotsStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "SolarEclipseHotspotsStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    // Starts at 0, which the orb rules accept only for a kind that takes an exact hit; otherwise
    // an orb must be above 0 and at most 360.
    double TransitOrb = 0.0;
    std::vector<SolarEclipseType> SolarEclipseTypes;
    std::vector<double> HotspotDegrees;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("TransitOrb", TransitOrb);
        visit("SolarEclipseTypes", SolarEclipseTypes);
        visit("HotspotDegrees", HotspotDegrees);
        // The common members close the list, which keeps "Id" and "Name" at its end.
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Solar Eclipse Hotspots"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
