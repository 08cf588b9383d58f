#pragma once

#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "base/TaskFuture.h"
#include "events/generators/EventGeneratorBase.h"
#include "events/generators/RetrogradeCycle.h"

namespace orbalt {

class RetrogradeCycleEventFactory;

// Finds the complete retrograde cycles of the selected bodies: pre-shadow entry, retrograde
// station, direct station and post-shadow exit, one event per cycle at its pre-shadow
// entry. A cycle counts only when both stations and the exit fall inside the window; the
// entry, found by looking back from the retrograde station, may lie before it.
class RetrogradeCyclesGenerator : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                            std::stop_token token);

    static std::vector<RetrogradeCycle> GetRetrogradeCycles(int count);

    // The station between t0 and t by bisection of the longitude speed: `test` is true on
    // (speed at the bracket's start, speed at a later instant) once the station is passed.
    // Nothing when the sign change is a jump of the speed, not a station (see TurnSearch).
    static std::optional<double> ComputeStationEventTime(Ephemeris& ephemeris, double t0, double t, int bodyNbr,
                                          bool (*test)(double, double), const ILocation& observer);

    // The days from one instant to another, written "0.000": a period of the sky, which a
    // change of the study zone's clocks between the two does not lengthen or shorten.
    static std::string PeriodText(const DateTimeUTC& from, const DateTimeUTC& to);

private:
    // Follows the cycles over the piece's steps from the state they were in at its start.
    void ScanCycles(const ScanPiece& piece, std::span<const Body> bodies, std::vector<RetrogradeCycle>& cycles,
                    std::vector<Event>& events);

    void FindRetrogradeStation(double t, double t0, const Body& body, const BodyPosition& current,
                               const BodyPosition& previous, RetrogradeCycle& cycle);
    void FindDirectStation(double t, double t0, const Body& body, const BodyPosition& current,
                           const BodyPosition& previous, RetrogradeCycle& cycle);
    void FindPreShadowEntry(const Body& body, RetrogradeCycle& cycle);
    void FindPostShadowExit(double t, double t0, const Body& body, const BodyPosition& current,
                            const BodyPosition& previous, double retrogradeStationLongitude,
                            const RetrogradeCycleEventFactory& factory, RetrogradeCycle& cycle,
                            std::vector<Event>& events);

    // Bisections on the longitude for the instant the body stands on the target: forward
    // from the bracket's start, or backward from its end.
    double ComputeTransitEventTime(double t0, double t, int bodyNbr, double targetLongitude, double longitudeAtT0);
    double ComputeTransitEventTimeBackward(double t0, double t, int bodyNbr, double targetLongitude,
                                           double longitudeAtT);

    static void AddPreShadowEntryEventValues(const BodyPosition& position, const DateTimeUTC& preShadowTime,
                                             const DateTimeUTC& retrogradeTime, std::vector<std::string>& values);
    static void AddRetroStationEventValues(const DateTimeUTC& time, const BodyPosition& position,
                                           std::vector<std::string>& values);
    static void AddDirectStationEventValues(const BodyPosition& position, const DateTimeUTC& retrogradeTime,
                                            const DateTimeUTC& directTime, std::vector<std::string>& values);
    static void AddPostShadowExitEventValues(const BodyPosition& position, const DateTimeUTC& directTime,
                                             const DateTimeUTC& exitTime, std::vector<std::string>& values);
    // Longitude, sign position and latitude of one moment.
    static void AddPlaceValues(const BodyPosition& position, std::vector<std::string>& values);
};

}  // namespace orbalt
