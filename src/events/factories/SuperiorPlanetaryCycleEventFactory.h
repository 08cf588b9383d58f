#pragma once

#include <string>
#include <vector>

#include "events/factories/PlanetaryCycleEventFactoryBase.h"

namespace orbalt {

class SuperiorPlanetaryCycleEventFactory : public PlanetaryCycleEventFactoryBase {
public:
    explicit SuperiorPlanetaryCycleEventFactory(orbalt::ReferencePlane plane);

    // `time` is the opening retrograde station; `values` the 15 texts of the cycle search,
    // with its three later moments in the text form of DateTimeUTC. The sentence shows its
    // moments and periods in the reader's culture (SentenceText).
    Event BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type, const Body& body,
                     const std::vector<std::string>& values) const;
};

}  // namespace orbalt
