#pragma once

#include <optional>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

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

    // Tests one body over the step [t0, t] for a station of the asked directions (the
    // retrograde test first) and, when one occurred, refines its instant.
    std::optional<Station> FindStation(double t0, double t, const Body& body, const BodyPosition& previous,
                                       const BodyPosition& current, bool retrograde, bool direct);

    // Scans the window: the bodies' positions at start, then one position per body and
    // sample; visit(t0, t, body index, current position, previous position) is called
    // for each body in list order.
    template <typename Visit>
    void ScanBodies(std::span<const Body> bodies, double step, std::vector<Event>& events,
                    const ProgressCallback& progress, const std::stop_token& token, Visit&& visit);
};

template <typename Visit>
void StationDetectionGeneratorBase::ScanBodies(std::span<const Body> bodies, double step, std::vector<Event>& events,
                                               const ProgressCallback& progress, const std::stop_token& token,
                                               Visit&& visit)
{
    std::vector<BodyPosition> previous = GetBodyPositions(start_.JulianDayNbr(), bodies, location_);
    std::vector<BodyPosition> current = previous;
    ScanSteps(step, events, progress, token, [&](double t0, double t) {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            current[i] = ephemeris_->GetBodyPos(bodies[i].Nbr(), t, location_);
            visit(t0, t, i, current[i], previous[i]);
        }
        std::swap(previous, current);
    });
}

}  // namespace orbalt
