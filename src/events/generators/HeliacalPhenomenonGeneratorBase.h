#pragma once

#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/EclipseRecords.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/HeliacalPhenomenonEventFactory.h"
#include "events/generators/EventGeneratorBase.h"
#include "events/generators/NextPhenomenon.h"

namespace orbalt {

// Heliacal risings and settings of each body as seen from the study's location. There is
// no fixed-step scan: the library is asked for the next rising and the next setting after
// a search instant, the earlier of the two is handled, and the search resumes one day
// after it. The concrete classes decide which of the found phenomena become events.
//
// The run is split over the pool: each piece walks its own stretch of the window for one
// body, starting about a year before it so as to meet the phenomenon the walk over the whole
// window meets first there; a phenomenon near a boundary is kept once, by the piece its
// instant falls in.
class HeliacalPhenomenonGeneratorBase : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    // Fails at once for the heliocentric origin.
    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                            std::stop_token token);

    // Turns one phenomenon the library found for the body into at most one event.
    virtual void ProcessHeliacalEvent(const Body& body, const HeliacalTiming& timing,
                                      const HeliacalPhenomenonEventFactory& factory, std::vector<Event>& events) = 0;

    // Whether a library error text says only that the phenomenon does not take place (in the
    // searched period, or ever for this body or place), as opposed to a failure such as a
    // missing data file, an unknown body or an impossible observer.
    static bool IsNoPhenomenonError(const std::string& libraryText);

    // The grid of a split run: its steps measure the progress and its pieces are the
    // stretches each work item walks.
    static constexpr double WalkStep = 1.0;
    // How far before its stretch a piece starts walking. A search started a few weeks
    // before a heliacal rising can miss it (Saturn's, from Greenwich) and find the setting
    // after it, where the walk over the whole window, coming from the phenomenon before,
    // finds the rising: a walk started only the day's pause before the piece then disagrees
    // with it there, and the piece is scanned again. Started about a synodic period of
    // Jupiter and Saturn before (more than three of Mercury), the walk meets a phenomenon the
    // whole walk meets before the piece and goes on as that one does.
    static constexpr double WarmUpDays = 400.0;

protected:

    // Computes the body, the Sun and the angles at the phenomenon, applies the filter and
    // adds the event of the given type.
    void AddHeliacalEvent(const Body& body, double julDayNbr, orbalt::EventType eventType,
                          const HeliacalPhenomenonEventFactory& factory, std::vector<Event>& events);

private:
    using Walk = NextPhenomenon<HeliacalTiming, &HeliacalTiming::PhenomenonType>;

    // The earlier of the body's next rising and next setting from the walk's instant, when
    // it falls in the window; nothing when there is neither or the instant is past the end.
    void SearchNext(Walk& walk, const Body& body);
    // Walks the body over the piece's steps, handling the phenomena before each step's end.
    void WalkBody(const ScanPiece& piece, const Body& body, Walk& walk, std::vector<Event>& events);

    // The next phenomenon of the kind after the instant; none when the library reports that
    // there is none. Any other library error is raised.
    std::optional<HeliacalTiming> NextTiming(double julDayNbr, const Body& body,
                                             SwissEphemeris::HeliacalPhenomenonType phenomenon);
};

}  // namespace orbalt
