#pragma once

#include <string>
#include <vector>

#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// What the aspect factories share: the three columns that describe an aspect by its cycle
// angle, and the clause that words it in a sentence.
class AspectEventFactoryBase : public BaseEventFactory {
protected:
    using BaseEventFactory::BaseEventFactory;

    // "Cycle Angle", "Phase", "Separation".
    void AddAspectColumns();
    // The written cycle angle, the phase of that written angle, and the folded separation.
    static void AppendAspectValues(std::vector<std::string>& values, double cycleAngle);
    // " forms a waning aspect of 90.000°": the wording follows the raw angle, so an angle just
    // below 360 reads as waning although its written value is 0.
    static std::string AspectClause(double cycleAngle);
    // "Transiting Mars 15°Ari23'D forms ... to transiting Saturn 15°Can23'R", without a period.
    static std::string TransitingPairClause(const Body& innerBody, const BodyPosition& innerPosition, double cycleAngle,
                                            const Body& outerBody, const BodyPosition& outerPosition);
};

}  // namespace orbalt
