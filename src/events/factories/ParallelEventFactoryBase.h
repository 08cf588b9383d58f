#pragma once

#include <string>
#include <vector>

#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// What the parallel factories share: the polar angle as their sentences quote it, and the
// near midpoint of two bodies.
class ParallelEventFactoryBase : public BaseEventFactory {
protected:
    using BaseEventFactory::BaseEventFactory;

    // The five-place rounded latitude (declination) of a position, written "0.000".
    static std::string PolarValue(const BodyPosition& position);
    // The near midpoint of the two written longitudes.
    static double Midpoint(const BodyPosition& innerPosition, const BodyPosition& outerPosition);
    // The midpoint columns: its degree, written as computed, and its sign position, which has
    // no direction.
    static void AppendMidpointValues(std::vector<std::string>& values, double midpoint);
    static std::string MidpointSign(double midpoint);
};

}  // namespace orbalt
