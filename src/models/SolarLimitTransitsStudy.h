#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "events/EventTypeEnums.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// Each body's crossings of the Sun's greatest declinations. The study is
// always on the equatorial plane: it ignores the plane it is given, and its documents leave
// the plane out.
class SolarLimitTransitsStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "SolarLimitTransitsStudy";

    // The plane argument is not used: the study is equatorial.
    SolarLimitTransitsStudy(std::string name, orbalt::Location location, orbalt::ZodiacSystem zodiacSystem,
                            orbalt::CoordinateOrigin coordinateOrigin, orbalt::ReferencePlane referencePlane,
                            const LocalDateTime& startDateTime, const LocalDateTime& endDateTime);

    std::vector<Body> Bodies;
    EventTypeEnums::SolarLimitTransitType EventType = EventTypeEnums::SolarLimitTransitType::All;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("Bodies", Bodies);
        visit("EventType", EventType);
        VisitCommonMembers(visit, PlaneMember::Excluded);
    }

    orbalt::ReferencePlane ReferencePlane() const override { return orbalt::ReferencePlane::Equatorial; }
    void SetReferencePlane(orbalt::ReferencePlane) override {}
    std::string DefaultName() const override { return "Solar Limit Transits"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
