#pragma once

#include <future>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/EclipseRecords.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/HeliacalPhenomenonEventFactory.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// Heliacal risings and settings of each body as seen from the study's location. There is
// no fixed-step scan: the library is asked for the next rising and the next setting after
// a search instant, the earlier of the two is handled, and the search resumes one day
// after it. The concrete classes decide which of the found phenomena become events.
class HeliacalPhenomenonGeneratorBase : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    // Fails at once for the heliocentric origin.
    std::future<std::vector<Event>> GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                             std::stop_token token);

    // Turns one phenomenon the library found for the body into at most one event.
    virtual void ProcessHeliacalEvent(const Body& body, const HeliacalTiming& timing,
                                      const HeliacalPhenomenonEventFactory& factory, std::vector<Event>& events) = 0;

    // Whether a library error text says only that the phenomenon does not take place (in the
    // searched period, or ever for this body or place), as opposed to a failure such as a
    // missing data file, an unknown body or an impossible observer.
    static bool IsNoPhenomenonError(const std::string& libraryText);

protected:
    void FindEvents(const std::vector<Body>& bodies, std::vector<Event>& events, const ProgressCallback& progress,
                    const std::stop_token& token);

    // Computes the body, the Sun and the angles at the phenomenon, applies the filter and
    // adds the event of the given type.
    void AddHeliacalEvent(const Body& body, double julDayNbr, orbalt::EventType eventType,
                          const HeliacalPhenomenonEventFactory& factory, std::vector<Event>& events);

private:
    // The next phenomenon of the kind after the instant; none when the library reports that
    // there is none. Any other library error is raised.
    std::optional<HeliacalTiming> NextTiming(double julDayNbr, const Body& body,
                                             SwissEphemeris::HeliacalPhenomenonType phenomenon);
};

}  // namespace orbalt
