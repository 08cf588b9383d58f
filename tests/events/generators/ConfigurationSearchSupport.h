#pragma once

#include <array>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "GeneratorTestSupport.h"
#include "base/LocalDateTime.h"
#include "ephemeris/Body.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/ILocation.h"
#include "events/Event.h"
#include "events/generators/ConfigurationFigure.h"
#include "filter_script/IFilterScriptRunner.h"

namespace orbalt::test {

// One plain configuration search, observed from Greenwich.
struct ConfigurationSearch {
    ConfigurationFigure::Kind Kind;
    std::vector<Body> Inner, Middle, Outer;
    LocalDateTime Start, End;
    double Orb;
    std::shared_ptr<IFilterScriptRunner> Filter = nullptr;
    std::stop_token Token = {};
    std::vector<int>* Percents = nullptr;  // receives the progress when given
};

// Runs the search with the generator of its kind and waits for its events.
std::vector<Event> FindConfigurations(const std::shared_ptr<Ephemeris>& ephemeris, const ConfigurationSearch& search);

// The three bodies a configuration event names, in column order, with their longitudes
// computed afresh at the event's instant.
struct RecomputedTriad {
    std::array<Body, 3> Bodies;
    std::array<double, 3> Longitudes;
};
RecomputedTriad Recompute(const Event& event, Ephemeris& ephemeris, const ILocation& observer);

// The shorter arc between two longitudes, written out here so that the checks do not
// lean on the code they check.
double Arc(double a, double b);

// Checks, from positions computed afresh, that the event's three bodies stand in the
// figure within the orb at its instant, that its longitude columns show those positions,
// and that the figure is no closer to exact a little before or after (the instant is the
// least deviation).
void ExpectConfigurationHolds(const Event& event, ConfigurationFigure::Kind kind, double orb, Ephemeris& ephemeris,
                              const ILocation& observer);

// No two events name the same three bodies at the same instant.
void ExpectNoDuplicates(const std::vector<Event>& events);

}  // namespace orbalt::test
