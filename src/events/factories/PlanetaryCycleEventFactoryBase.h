#pragma once

#include <string>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// The inferior and superior planetary cycles share their shape: retrograde station, a first
// solar event, direct station, a second solar event, and the periods between them. Only the
// names of the two solar events differ.
class PlanetaryCycleEventFactoryBase : public BaseEventFactory {
public:
    static constexpr std::size_t ValueCount = 15;

    // The names that tell the two kinds apart.
    struct Words {
        const char* FirstEvent;      // column prefix, e.g. "Inferior Conjunction"
        const char* PreFirstPeriod;  // "Pre Inferior Conjunction Period (days)"
        const char* PostFirstPeriod;
        const char* SecondEvent;
        const char* PreSecondPeriod;
        const char* PostSecondPeriod;
        const char* FirstEventPhrase;  // in the sentence, e.g. "inferior solar conjunction "
        const char* SecondEventPhrase;
    };

protected:
    PlanetaryCycleEventFactoryBase(orbalt::ReferencePlane plane, const Words& words);

    // `time` is the opening retrograde station; `values` the 15 texts of the cycle search.
    Event BuildCycleEvent(const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type,
                          const Body& body, const std::vector<std::string>& values, const Words& words) const;
};

}  // namespace orbalt
