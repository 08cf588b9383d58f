/*
 * Holds the types of solar eclipse to search for, which are the only setting this kind adds to the
 * common ones.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/EphemerisEnums.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// The solar eclipses of the chosen kinds.
class SolarEclipsesStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "SolarEclipsesStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<SolarEclipseType> SolarEclipseTypes;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        // Stored documents know the list by this text, so it must not change along with the field.
        visit("SolarEclipseTypes", SolarEclipseTypes);
        // Called after the kind's own member so that "Id" and "Name" stay last.
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Solar Eclipses"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
