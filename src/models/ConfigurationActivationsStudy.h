#pragma once

#include <vector>

#include "ephemeris/Body.h"
#include "models/NatalStudy.h"

namespace orbalt {

// The members that the four figure-activation kinds share: a figure of one inner, one
// middle and one outer transiting body within the aspect orb, one of whose bodies stands
// on a natal body within the transit orb. The kinds differ only in their names and their
// generators, which take the aspect orb first, before the natal record.
class ConfigurationActivationsStudy : public NatalStudy {
public:
    using NatalStudy::NatalStudy;

    double AspectOrb = 0.0;
    double TransitOrb = 0.0;
    std::vector<Body> InnerBodies;
    std::vector<Body> MiddleBodies;
    std::vector<Body> OuterBodies;
    std::vector<Body> NatalBodies;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        VisitNatalMembers(visit);
        visit("AspectOrb", AspectOrb);
        visit("TransitOrb", TransitOrb);
        visit("InnerBodies", InnerBodies);
        visit("MiddleBodies", MiddleBodies);
        visit("OuterBodies", OuterBodies);
        visit("NatalBodies", NatalBodies);
        VisitCommonMembers(visit);
    }

    void AssignModelDefaults(const DefaultSettingsModel& defaults) override;
};

}  // namespace orbalt
