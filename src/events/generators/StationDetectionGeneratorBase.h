#pragma once

#include <optional>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "events/Event.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// Common base of the station families: plain stations, stations on natal points and
// stations on hotspot degrees. A station is the instant at which a body's speed in
// longitude (right ascension on the equatorial plane) changes sign.
class StationDetectionGeneratorBase : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

protected:
    enum class StationDirection { Retrograde, Direct };

    struct Station {
        StationDirection Direction;
        double JulianDayNbr;
        BodyPosition Position;  // of the body at the station, for the study's location
    };

    // The directions a generator reports: each family's concrete classes stand for one
    // choice, and the study's generator factory picks the class.
    enum class StationSelection { Both, RetrogradeOnly, DirectOnly };
    virtual StationSelection Selection() const = 0;

    // Tests one body over the step [t0, t] for a station of the asked directions (the
    // retrograde test first) and, when one occurred, refines its instant.
    std::optional<Station> FindStation(double t0, double t, const Body& body, const BodyPosition& previous,
                                       const BodyPosition& current, bool retrograde, bool direct);
    // FindStation for the directions of the selection; a station of another direction is
    // not even refined.
    std::optional<Station> FindSelectedStation(double t0, double t, const Body& body, const BodyPosition& previous,
                                               const BodyPosition& current);
};

}  // namespace orbalt
