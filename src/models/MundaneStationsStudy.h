/*
 * Holds the bodies to follow and the kind of station to report, and names both to a visitor so
 * that a document can store them.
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

// The stations of each body: the moments it turns retrograde or direct.
class MundaneStationsStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "MundaneStationsStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<Body> Bodies;
    // Starts as All; the value is read when StartSearch picks the generator.
    EventTypeEnums::StationType EventType = EventTypeEnums::StationType::All;

    // Bodies come before EventType in a written document because they are visited first.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("Bodies", Bodies);
        visit("EventType", EventType);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Mundane Stations"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
