#pragma once

#include <string>

#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// Rows of a lunar phase: the Moon, the phase angle and its name, the Sun, the Moon's
// phenomena and, for new and full moons, its type and name.
class LunarPhaseEventFactory : public BaseEventFactory {
public:
    explicit LunarPhaseEventFactory(orbalt::ReferencePlane plane);

    // An empty Moon type or name means none.
    Event BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
                     const BodyPosition& moon, double phaseAngle, const BodyPosition& sun,
                     double illuminatedFraction, double apparentDiameter, double apparentMagnitude,
                     const std::string& moonType = {}, const std::string& moonName = {}) const;

    // "New Moon", "Waxing Crescent" ... for an angle that rounds to a multiple of 45 below
    // 360, otherwise "Phase at 22.5°".
    static std::string GetLunarPhaseName(double angle);
    // The sentence form of the name, as the current culture reads it: "The Moon is at First
    // Quarter", "Full Moon" ..., "The Moon is at 22.5°".
    static std::string GetLunarPhaseDescription(double angle);
};

}  // namespace orbalt
