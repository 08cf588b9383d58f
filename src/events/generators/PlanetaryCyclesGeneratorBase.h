#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "base/TaskFuture.h"
#include "events/generators/PlanetaryCycle.h"
#include "events/generators/TwoBodyAspectGeneratorBase.h"

namespace orbalt {

// Follows planets through whole synodic cycles, from one retrograde station to the next:
// retrograde station, first solar event, direct station, second solar event. One event per
// completed cycle, at its opening station; without a filter the closing station of one
// cycle opens the next. The inferior and superior kinds differ only in the angle of the
// first solar event, the event type and the factory.
class PlanetaryCyclesGeneratorBase : public TwoBodyAspectGeneratorBase {
public:
    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                            std::stop_token token);

protected:
    using EventBuilder =
        std::function<Event(const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type,
                            const Body& body, const std::vector<std::string>& values)>;

    struct CycleKind {
        // The directed angle planet - Sun of the first solar event: 0 for the inferior
        // conjunction, 180 for the opposition. The second is the conjunction (0) for both.
        double FirstSolarEventAngle;
        orbalt::EventType EventType;
    };

    PlanetaryCyclesGeneratorBase(std::shared_ptr<Ephemeris> ephemeris, Location location,
                                 const LocalDateTime& localStart, const LocalDateTime& localEnd,
                                 std::shared_ptr<IFilterScriptRunner> filterRunner, CycleKind kind);

    // The kind's event factory for the plane, built once per run on the worker.
    virtual EventBuilder MakeEventBuilder(orbalt::ReferencePlane plane) const = 0;

private:
    // Follows the cycles over the piece's steps from the state they were in at its start.
    void ScanCycles(const ScanPiece& piece, std::span<const Body> bodies, std::vector<PlanetaryCycle>& cycles,
                    std::vector<Event>& events);

    void FindRetrogradeStation(double t, double t0, const Body& body, const BodyPosition& current,
                               const BodyPosition& previous, PlanetaryCycle& cycle);
    // Stages 1 and 3: the directed angle planet - Sun passing `angle`.
    void FindSolarEvent(double t, double t0, const Body& body, const BodyPosition& current,
                        const BodyPosition& previous, const BodyPosition& sunAtT, const BodyPosition& sunAtT0,
                        double angle, PlanetaryCycle& cycle);
    void FindDirectStation(double t, double t0, const Body& body, const BodyPosition& current,
                           const BodyPosition& previous, PlanetaryCycle& cycle);
    void FindNextRetrogradeStation(double t, double t0, const Body& body, const BodyPosition& current,
                                   const BodyPosition& previous, const EventBuilder& buildEvent, PlanetaryCycle& cycle,
                                   std::vector<Event>& events);

    // Opens the cycle at a retrograde station that passed the filter.
    void OpenCycle(double root, const BodyPosition& position, PlanetaryCycle& cycle) const;
    static void AddRetroStationEventValues(const BodyPosition& position, std::vector<std::string>& values);
    // Each period is the days from the moment before to this one (RetrogradeCyclesGenerator::PeriodText).
    static void AddSolarEventValues(const BodyPosition& position, const DateTimeUTC& previousTime,
                                    const DateTimeUTC& time, std::vector<std::string>& values);
    static void AddDirectStationEventValues(const BodyPosition& position, const DateTimeUTC& firstSolarEventTime,
                                            const DateTimeUTC& directTime, std::vector<std::string>& values);
    static void AddPostConjunctionPeriod(const DateTimeUTC& secondSolarEventTime, const DateTimeUTC& retrogradeTime,
                                         std::vector<std::string>& values);

    CycleKind kind_;
};

}  // namespace orbalt
