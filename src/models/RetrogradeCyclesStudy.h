/*
 * Holds the bodies whose retrograde cycles are searched, their one setting beyond those common to
 * all generator studies.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// Each planet's retrograde cycles: shadow entry, the two stations, shadow exit.
class RetrogradeCyclesStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "RetrogradeCyclesStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<Body> Bodies;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        // The quoted text is the member's name in stored documents, so renaming the field must
        // leave it as it is.
        visit("Bodies", Bodies);
        // Follows the kind's own list, since "Id" and "Name" close every stored study.
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Retrograde Cycles"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
