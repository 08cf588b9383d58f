#include "models/EventGeneratorStudy.h"

#include "base/Errors.h"
#include "ephemeris/EphemerisFactory.h"
#include "events/generators/StopCheck.h"
#include "models/SearchInputs.h"

namespace orbalt {

EventGeneratorStudy::EventGeneratorStudy(std::string name, orbalt::Location location, orbalt::ZodiacSystem zodiacSystem,
                                         orbalt::CoordinateOrigin coordinateOrigin,
                                         orbalt::ReferencePlane referencePlane, const LocalDateTime& startDateTime,
                                         const LocalDateTime& endDateTime)
    : GeneratorStudy(std::move(name), std::move(location), zodiacSystem, coordinateOrigin, referencePlane,
                     startDateTime, endDateTime)
{
}

void EventGeneratorStudy::SetFilterScript(std::string text)
{
    filterScript_ = std::move(text);
    filterScriptRunner_.reset();
}

void EventGeneratorStudy::AssignModelDefaults(const DefaultSettingsModel&) {}

void EventGeneratorStudy::GenerateEvents(std::function<void(int)> progress, std::stop_token token)
{
    Events().clear();
    // A study whose document held no place opens, but nothing can be computed without one.
    if (Location().IsAbsent())
        throw InvalidOperationError("The study has no location: choose one before running it.");
    // The run owns its ephemeris and generator until the search has ended; nothing of
    // either outlives it or is seen by the caller.
    SearchInputs inputs{EphemerisFactory::Build(ZodiacSystem(), CoordinateOrigin(), ReferencePlane()),
                        Location(),
                        StartDateTime(),
                        EndDateTime(),
                        filterScriptRunner_,
                        std::move(progress),
                        token,
                        nullptr};
    std::vector<Event> found = StartSearch(inputs).get();
    // A cancel that comes while millions of events are shared out ends the run as one in
    // the search does: with no events.
    EventList& events = Events();
    StopCheck stop(token);
    try {
        events.reserve(found.size());
        for (Event& event : found) {
            stop.Step();
            events.push_back(std::make_shared<const Event>(std::move(event)));
        }
        stop.Now();
    } catch (const OperationCanceledError&) {
        events.clear();
        throw;
    }
}

}  // namespace orbalt
