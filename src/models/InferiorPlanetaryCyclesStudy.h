/*
 * Describes a search whose one setting of its own is a list of bodies, and names that list to a
 * visitor for storage.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "models/EventGeneratorStudy.h"

namespace orbalt {

// The cycles of an inner planet: its stations and its conjunctions with the Sun.
class InferiorPlanetaryCyclesStudy final : public EventGeneratorStudy {
public:
    static constexpr std::string_view TypeName = "InferiorPlanetaryCyclesStudy";

    using EventGeneratorStudy::EventGeneratorStudy;

    std::vector<Body> Bodies;

    // The string is the name the list is stored under, so renaming it would leave existing
    // documents with a name the model no longer asks for.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        visit("Bodies", Bodies);
        VisitCommonMembers(visit);
    }

    std::string DefaultName() const override { return "Inferior Planetary Cycles"; }
    std::vector<EventMetric> ExportMetrics() const override;

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs& in) override;
};

}  // namespace orbalt
