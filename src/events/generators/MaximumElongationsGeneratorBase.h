#pragma once

#include <optional>
#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/MaximumElongationEventFactory.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// Greatest elongations of each body from the Sun: the turning points of the directed
// difference of their longitudes, where the two longitude speeds are equal. The body
// stands farthest west of the Sun where the relative speed turns from negative to positive,
// farthest east where it turns back. The scan steps one hour whatever the bodies; the
// concrete classes choose which side they report.
//
// Seen from a place on the Earth, the parallax adds a daily wobble to both longitudes: near
// the turn, where the relative speed is small, it crosses zero several times a day apart,
// and the separation has a row of small tops and dips. A greatest elongation is where the
// body stands farthest from the Sun on its side, so a turn is reported only when it is a
// top of the separation on the side the body stands, and the highest of the row of turns
// around it.
class MaximumElongationsGeneratorBase : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    static constexpr double ScanStep = 1.0 / 24.0;  // days

    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                            std::stop_token token);

protected:
    // The sides a generator reports: the concrete classes stand for one choice each, and
    // the study's generator factory picks the class.
    enum class SideSelection { Both, WesternOnly, EasternOnly };
    virtual SideSelection Selection() const = 0;

    void FindEvents(const std::vector<Body>& bodies, const ScanPiece& piece, std::vector<Event>& events);

    // The body's longitude speed minus the Sun's.
    static double RelativeSpeed(const BodyPosition& position, const BodyPosition& sunPosition)
    {
        return position.LongitudeSpeed - sunPosition.LongitudeSpeed;
    }

    // Refines the instant of equal speeds in [previous, current]; when it is the body's
    // greatest elongation there, applies the filter and adds the event with the body's
    // separation from the Sun.
    void AddElongation(double current, double previous, const Body& body, double previousRelativeSpeed,
                       double currentRelativeSpeed, orbalt::EventType eventType,
                       const MaximumElongationEventFactory& factory, std::vector<Event>& events);

private:
    // The instant of equal speeds in [previous, current], from the relative speeds there;
    // nothing when the sign change there is a jump of a speed, not a turn (see TurnSearch).
    std::optional<double> RefineTurn(int bodyNbr, double previous, double current, double previousRelativeSpeed,
                      double currentRelativeSpeed);
    double RelativeSpeedAt(int bodyNbr, double julDayNbr);
    // The body's longitude less the Sun's, in [-180, 180): positive east of the Sun.
    double DirectedElongationAt(int bodyNbr, double julDayNbr);
    // Whether a turn of the same side with a greater elongation lies in the row of turns
    // around [previous, current]: the row goes on while the relative speed changes sign
    // again within RowGap of the last change.
    bool IsOutdoneInItsRow(int bodyNbr, double previous, double current, double elongation, bool eastern);

    static constexpr double RowGap = 2.0;        // days; the wobble turns about once a day
    static constexpr double RowReach = 20.0;     // days; a bound on the walk either way
    static constexpr double ElongationTie = 1e-9;  // degrees; the refinement's noise
};

}  // namespace orbalt
