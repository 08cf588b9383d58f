#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "models/NatalStudy.h"

namespace orbalt {

// Aspects between an inner and an outer transiting body while one of them stands on
// a natal body. The aspects go to the search before the natal bodies, though stored last.
class AspectActivationsStudy final : public NatalStudy {
public:
    static constexpr std::string_view TypeName = "AspectActivationsStudy";

    using NatalStudy::NatalStudy;

    double TransitOrb = 0.0;
    std::vector<Body> InnerBodies;
    std::vector<Body> OuterBodies;
    std::vector<Body> NatalBodies;
    std::vector<double> Aspects;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        VisitNatalMembers(visit);
        visit("TransitOrb", TransitOrb);
        visit("InnerBodies", InnerBodies);
        visit("OuterBodies", OuterBodies);
        visit("NatalBodies", NatalBodies);
        visit("Aspects", Aspects);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Aspect Activations"; }
    std::vector<EventMetric> ExportMetrics() const override;
    void AssignModelDefaults(const DefaultSettingsModel& defaults) override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
