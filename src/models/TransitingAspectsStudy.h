/*
 * Holds the settings of a search for aspects between transiting and natal bodies, and shows them
 * by name to whatever visitor walks the study.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "models/NatalStudy.h"

namespace orbalt {

// The aspects of transiting bodies to the natal bodies.
class TransitingAspectsStudy final : public NatalStudy {
public:
    static constexpr std::string_view TypeName = "TransitingAspectsStudy";

    using NatalStudy::NatalStudy;

    // Stays zero until AssignModelDefaults, a visitor or the owner sets it.
    double TransitOrb = 0.0;
    std::vector<Body> TransitingBodies;
    std::vector<Body> NatalBodies;
    std::vector<double> TransitingAspects;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        // StudyRunCopy pairs the members of two studies by their place in this walk, so the order
        // must not depend on the study's state. A member left out here would keep its initial
        // value in the copy a run reads.
        VisitNatalMembers(visit);
        visit("TransitOrb", TransitOrb);
        visit("TransitingBodies", TransitingBodies);
        visit("NatalBodies", NatalBodies);
        visit("TransitingAspects", TransitingAspects);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Transiting Aspects"; }
    std::vector<EventMetric> ExportMetrics() const override;
    void AssignModelDefaults(const DefaultSettingsModel& defaults) override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
