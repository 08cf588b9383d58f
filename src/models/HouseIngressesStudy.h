#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/EphemerisEnums.h"
#include "models/NatalStudy.h"

namespace orbalt {

// Transiting bodies entering the houses of the natal chart. A new model has house
// system 0, which names none, until its creator sets one.
class HouseIngressesStudy final : public NatalStudy {
public:
    static constexpr std::string_view TypeName = "HouseIngressesStudy";

    using NatalStudy::NatalStudy;

    orbalt::HouseSystem HouseSystem{};
    std::vector<Body> TransitingBodies;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        VisitNatalMembers(visit);
        visit("HouseSystem", HouseSystem);
        visit("TransitingBodies", TransitingBodies);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "House Ingresses"; }
    std::vector<EventMetric> ExportMetrics() const override;
    void AssignModelDefaults(const DefaultSettingsModel& defaults) override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
