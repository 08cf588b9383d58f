/*
 * Holds the bodies whose sign ingresses are searched, and lists them for storage ahead of the
 * common members.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// Each body's entries into the signs of the zodiac.
class SignIngressesStudy final : public EventGeneratorStudy {
public:
    // The kind table derives the stem "SignIngresses" by dropping the last five letters, so the
    // name must go on ending in "Study".
    static constexpr std::string_view TypeName = "SignIngressesStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<Body> Bodies;

    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("Bodies", Bodies);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Sign Ingresses"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
