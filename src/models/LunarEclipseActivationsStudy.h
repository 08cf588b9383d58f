/*
 * Adds an orb, eclipse kinds, angles and natal bodies to the natal chart held by the base class.
 * Default settings supply the chart and the orb, while the three lists are left as they are.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/EphemerisEnums.h"
#include "models/NatalStudy.h"

namespace orbalt {

// Lunar eclipses of the chosen kinds whose eclipse point forms one of the angles with a
// natal body.
class LunarEclipseActivationsStudy final : public NatalStudy {
public:
    static constexpr std::string_view TypeName = "LunarEclipseActivationsStudy";

    using NatalStudy::NatalStudy;

    // Zero until AssignModelDefaults or a direct assignment replaces it.
    double TransitOrb = 0.0;
    std::vector<LunarEclipseType> LunarEclipseTypes;
    std::vector<double> TransitingAspects;
    std::vector<Body> NatalBodies;

    // The natal members come first, then those of this class, then the common ones; documents are
    // written in that order, so a new member's place here matters.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        VisitNatalMembers(visit);
        visit("TransitOrb", TransitOrb);
        visit("LunarEclipseTypes", LunarEclipseTypes);
        visit("TransitingAspects", TransitingAspects);
        visit("NatalBodies", NatalBodies);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Lunar Eclipse Activations"; }
    std::vector<EventMetric> ExportMetrics() const override;
    void AssignModelDefaults(const DefaultSettingsModel& defaults) override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
