/*
 * Holds the settings of a hotspot search and presents them by name to a visitor, while the base
 * class drives the run and calls the private StartSearch for the events.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// The aspects between inner and outer bodies that fall on a hotspot degree within the orb.
class AspectHotspotsStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "AspectHotspotsStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    // Stays 0 until set from outside: this kind inherits the AssignModelDefaults that does
    // nothing.
    double TransitOrb = 0.0;
    std::vector<Body> InnerBodies;
    std::vector<Body> OuterBodies;
    std::vector<double> Aspects;
    std::vector<double> HotspotDegrees;

    // Members are passed by reference, so a visitor can fill them as well as read them.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("TransitOrb", TransitOrb);
        visit("InnerBodies", InnerBodies);
        visit("OuterBodies", OuterBodies);
        visit("Aspects", Aspects);
        visit("HotspotDegrees", HotspotDegrees);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Aspect Hotspots"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
