/*
 * Holds the event type and the bodies of a speed extrema search, and lists them for storage.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "events/EventTypeEnums.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// The extremes of each body's speed.
class SpeedExtremaStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "SpeedExtremaStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    // The factory picks the generator by this value when a run starts, so a change takes effect on
    // the next run.
    EventTypeEnums::SpeedExtremumType EventType = EventTypeEnums::SpeedExtremumType::All;
    std::vector<Body> Bodies;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        // Here the event type is listed before the bodies, unlike in the nodal transit and station
        // kinds.
        visit("EventType", EventType);
        visit("Bodies", Bodies);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Speed Extrema"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
