/*
 * Keeps two body lists and the angles to look for between them. There is no orb among the
 * settings, in contrast to the grand trine searches.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// The aspects between a body of the inner list and a body of the outer list.
class MundaneAspectsStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "MundaneAspectsStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<Body> InnerBodies;
    std::vector<Body> OuterBodies;
    // Angles are plain numbers, so fractional values can be held; the list starts empty.
    std::vector<double> Aspects;

    // Keep the order of these calls, since it sets the order of the members in a written document.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("InnerBodies", InnerBodies);
        visit("OuterBodies", OuterBodies);
        visit("Aspects", Aspects);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Mundane Aspects"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
