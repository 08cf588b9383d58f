#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "base/LocalDateTime.h"
#include "ephemeris/EphemerisBodies.h"
#include "ephemeris/EphemerisEnums.h"
#include "ephemeris/Location.h"
#include "events/Event.h"
#include "events/EventMetric.h"
#include "models/Study.h"

namespace orbalt {

// The events of a run: shared and immutable, so the grids and the timeline show the same
// events without copying them.
using EventList = std::vector<std::shared_ptr<const Event>>;

// A study that searches a span of dates, seen from a place on a chosen ephemeris, and
// keeps the events it found. Its settings are plain values: setters store what they are
// given and check nothing (the view models check and notify).
class GeneratorStudy : public Study {
public:
    const orbalt::Location& Location() const { return location_; }
    void SetLocation(orbalt::Location location) { location_ = std::move(location); }
    orbalt::ZodiacSystem ZodiacSystem() const { return zodiacSystem_; }
    void SetZodiacSystem(orbalt::ZodiacSystem value) { zodiacSystem_ = value; }
    orbalt::CoordinateOrigin CoordinateOrigin() const { return coordinateOrigin_; }
    // A change between heliocentric and another origin brings the other body table.
    void SetCoordinateOrigin(orbalt::CoordinateOrigin value);
    // One kind holds the equatorial plane whatever it is given.
    virtual orbalt::ReferencePlane ReferencePlane() const { return referencePlane_; }
    virtual void SetReferencePlane(orbalt::ReferencePlane value) { referencePlane_ = value; }
    // Local calendar date-times, read in the location's time zone.
    const LocalDateTime& StartDateTime() const { return startDateTime_; }
    void SetStartDateTime(const LocalDateTime& value) { startDateTime_ = value; }
    const LocalDateTime& EndDateTime() const { return endDateTime_; }
    void SetEndDateTime(const LocalDateTime& value) { endDateTime_ = value; }

    // The bodies a study of this origin may choose from (not stored).
    const std::shared_ptr<orbalt::EphemerisBodies>& EphemerisBodies() const { return ephemerisBodies_; }

    // The events of the last run in time order; emptied when a run starts, filled when it
    // ends normally. The list object itself stays the same.
    EventList& Events() { return events_; }
    const EventList& Events() const { return events_; }
    void SetEvents(EventList events) { events_ = std::move(events); }

    // The kind in words ("Sign Ingresses"); new studies are named after it.
    virtual std::string DefaultName() const = 0;

    // The columns of the kind's events in metric order, with the angle headers of the
    // study's plane: the export by event type writes them.
    virtual std::vector<EventMetric> ExportMetrics() const = 0;

    // The run: empties Events, builds a fresh ephemeris and the kind's generator, waits for
    // the search and appends its events. Blocks the calling thread (never call it on the UI
    // thread); progress receives whole percents from a worker thread; a stop request ends
    // it with OperationCanceledError. Nothing is caught: after a cancellation or an error
    // Events stays empty.
    virtual void GenerateEvents(std::function<void(int)> progress, std::stop_token token) = 0;

protected:
    GeneratorStudy(std::string name, orbalt::Location location, orbalt::ZodiacSystem zodiacSystem,
                   orbalt::CoordinateOrigin coordinateOrigin, orbalt::ReferencePlane referencePlane,
                   const LocalDateTime& startDateTime, const LocalDateTime& endDateTime);

    // "Location" to "Events", in stored order. One kind keeps its plane out of documents.
    enum class PlaneMember { Stored, Excluded };
    template <class Visitor>
    void VisitGeneratorMembers(Visitor& visit, PlaneMember plane)
    {
        visit("Location", location_, MemberRole::ConstructorArgument);
        visit("ZodiacSystem", zodiacSystem_, MemberRole::ConstructorArgument);
        visit("CoordinateOrigin", coordinateOrigin_, MemberRole::ConstructorArgument);
        if (plane == PlaneMember::Stored)
            visit("ReferencePlane", referencePlane_, MemberRole::ConstructorArgument);
        visit("StartDateTime", startDateTime_, MemberRole::ConstructorArgument);
        visit("EndDateTime", endDateTime_, MemberRole::ConstructorArgument);
        visit("Events", events_, MemberRole::Stored);
    }

private:
    orbalt::Location location_;
    orbalt::ZodiacSystem zodiacSystem_;
    orbalt::CoordinateOrigin coordinateOrigin_;
    orbalt::ReferencePlane referencePlane_;
    LocalDateTime startDateTime_;
    LocalDateTime endDateTime_;
    std::shared_ptr<orbalt::EphemerisBodies> ephemerisBodies_;
    EventList events_;
};

}  // namespace orbalt
