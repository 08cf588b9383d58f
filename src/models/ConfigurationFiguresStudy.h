#pragma once

#include <vector>

#include "ephemeris/Body.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// The members that the grand trine, stellium, T-square and yod kinds share: figures formed
// by one body of each of three lists within the aspect orb. The kinds differ only in their
// names and their generators.
class ConfigurationFiguresStudy : public EventGeneratorStudy {
public:
    using EventGeneratorStudy::EventGeneratorStudy;

    double AspectOrb = 0.0;
    std::vector<Body> InnerBodies;
    std::vector<Body> MiddleBodies;
    std::vector<Body> OuterBodies;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("AspectOrb", AspectOrb);
        visit("InnerBodies", InnerBodies);
        visit("MiddleBodies", MiddleBodies);
        visit("OuterBodies", OuterBodies);
        VisitCommonMembers(visit);
    }
};

}  // namespace orbalt
