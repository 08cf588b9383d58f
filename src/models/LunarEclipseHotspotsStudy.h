/*
 * Stores what a hotspot search of lunar eclipses needs: how near, which kinds and which degrees.
 * No natal chart is involved, so the class builds on the general study base.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/EphemerisEnums.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// The lunar eclipses of the chosen kinds that fall within the orb of a hotspot degree.
class LunarEclipseHotspotsStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "LunarEclipseHotspotsStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    // Starts at zero; this class has no AssignModelDefaults override to fill it, unlike the lunar
    // eclipse activations study.
    double TransitOrb = 0.0;
    std::vector<LunarEclipseType> LunarEclipseTypes;
    std::vector<double> HotspotDegrees;

    // The order of the calls is the order of the members in a written document.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("TransitOrb", TransitOrb);
        visit("LunarEclipseTypes", LunarEclipseTypes);
        visit("HotspotDegrees", HotspotDegrees);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Lunar Eclipse Hotspots"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
