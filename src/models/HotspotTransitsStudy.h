/*
 * Keeps the two lists that define a hotspot search, the bodies and the degrees, and names them to
 * a visitor for storage.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// The moments each body reaches one of the hotspot degrees.
class HotspotTransitsStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "HotspotTransitsStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<Body> Bodies;
    // Starts empty, like Bodies, so a new study names no degree until one is added.
    std::vector<double> HotspotDegrees;

    // The study's own members go first and the common ones last; a stored document follows this
    // order.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("Bodies", Bodies);
        visit("HotspotDegrees", HotspotDegrees);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Hotspot Transits"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
