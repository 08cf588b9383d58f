/*
 * Holds the settings of a conjunction-activation search, adding an orb, bodies and angles to what
 * the natal base keeps, and presents them all by name to a visitor.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "models/NatalStudy.h"

namespace orbalt {

// Conjunctions of an inner and an outer transiting body that form one of the angles
// with a natal body.
class ConjunctionActivationsStudy final : public NatalStudy {
public:
    static constexpr std::string_view TypeName = "ConjunctionActivationsStudy";

    using NatalStudy::NatalStudy;

    double TransitOrb = 0.0;
    std::vector<Body> InnerBodies;
    std::vector<Body> OuterBodies;
    // Angles from the conjunction to a natal body, not between the two transiting bodies.
    std::vector<double> TransitingAspects;
    std::vector<Body> NatalBodies;

    // Natal members come first and the common ones last; moving either call would change the
    // stored order.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        VisitNatalMembers(visit);
        visit("TransitOrb", TransitOrb);
        visit("InnerBodies", InnerBodies);
        visit("OuterBodies", OuterBodies);
        visit("TransitingAspects", TransitingAspects);
        visit("NatalBodies", NatalBodies);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Conjunction Activations"; }
    std::vector<EventMetric> ExportMetrics() const override;
    void AssignModelDefaults(const DefaultSettingsModel& defaults) override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
