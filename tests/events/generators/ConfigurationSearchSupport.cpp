/*
 * Runs a configuration search with the generator for its kind and checks the events against
 * positions computed afresh. FindConfigurations picks the generator and blocks until it is done.
 * Recompute turns an event back into bodies and longitudes, and ExpectConfigurationHolds tests
 * these with Deviation and WithinOrb. Both measure folded arcs and take only the Kind enum from
 * ConfigurationFigure, so an error in its formulas is not repeated here.
 */
#include "ConfigurationSearchSupport.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "events/generators/GrandTrinesGenerator.h"
#include "events/generators/StelliumsGenerator.h"
#include "events/generators/TSquaresGenerator.h"
#include "events/generators/YodsGenerator.h"

namespace orbalt::test {

namespace {

using Kind = ConfigurationFigure::Kind;
using Triple = std::array<double, 3>;

// Columns of the body names and longitudes of the three bodies.
constexpr std::size_t nameColumns[] = {0, 7, 14};

// The pairs of a triad: with apex k, the other two are (i, j).
constexpr int apexes[3][3] = {{2, 0, 1}, {1, 0, 2}, {0, 1, 2}};

// How far the figure is from exact, in degrees of arc: for a T-square and a yod with the
// best apex.
double Deviation(Kind kind, const Triple& l)
{
    // Tries each body as apex and keeps the smallest sum. For a T-square at 0, 181, 90 the third
    // body as apex gives 1 + 0 + 1 = 2, while the other two choices give 180 and 178.
    auto pairAndApex = [&](double pairAngle, double apexAngle) {
        double best = 1e9;
        for (const auto& [k, i, j] : apexes)
            best = std::min(best, std::fabs(Arc(l[i], l[j]) - pairAngle) + std::fabs(Arc(l[k], l[i]) - apexAngle) +
                                      std::fabs(Arc(l[k], l[j]) - apexAngle));
        return best;
    };
    switch (kind) {
    case Kind::GrandTrine:
        // Folded arcs make both orientations equal: 10, 250, 130 and 10, 130, 250 each give 0.
        return std::fabs(Arc(l[0], l[1]) - 120) + std::fabs(Arc(l[1], l[2]) - 120) + std::fabs(Arc(l[2], l[0]) - 120);
    case Kind::TSquare:
        return pairAndApex(180, 90);
    case Kind::Yod:
        return pairAndApex(60, 150);
    case Kind::Stellium:
        // The three arcs are summed, so 358, 2, 0 gives 4 + 2 + 2 = 8.
        return Arc(l[0], l[1]) + Arc(l[1], l[2]) + Arc(l[2], l[0]);
    }
    return 0;
}

// Each angle must keep the orb by itself, limit included; a small sum is not enough. With an orb
// of 3, a grand trine with arcs of 122, 122 and 116 fails because the last is 4 off.
bool WithinOrb(Kind kind, const Triple& l, double orb)
{
    auto pairAndApex = [&](double pairAngle, double apexAngle) {
        for (const auto& [k, i, j] : apexes)
            if (std::fabs(Arc(l[i], l[j]) - pairAngle) <= orb && std::fabs(Arc(l[k], l[i]) - apexAngle) <= orb &&
                std::fabs(Arc(l[k], l[j]) - apexAngle) <= orb)
                return true;
        return false;
    };
    switch (kind) {
    case Kind::GrandTrine:
        return std::fabs(Arc(l[0], l[1]) - 120) <= orb && std::fabs(Arc(l[1], l[2]) - 120) <= orb &&
               std::fabs(Arc(l[2], l[0]) - 120) <= orb;
    case Kind::TSquare:
        return pairAndApex(180, 90);
    case Kind::Yod:
        return pairAndApex(60, 150);
    case Kind::Stellium:
        // The outer pair is tested too: 0, 5, 10 with an orb of 6 fails on its arc of 10.
        return Arc(l[0], l[1]) <= orb && Arc(l[1], l[2]) <= orb && Arc(l[2], l[0]) <= orb;
    }
    return false;
}

Triple LongitudesAt(Ephemeris& ephemeris, const std::array<Body, 3>& bodies, double julianDay,
                    const ILocation& observer)
{
    Triple longitudes;
    for (int i = 0; i < 3; ++i)
        longitudes[i] = ephemeris.GetBodyPos(bodies[i].Nbr(), julianDay, observer).Longitude;
    return longitudes;
}

template <typename Generator>
std::vector<Event> RunWith(const std::shared_ptr<Ephemeris>& ephemeris, const ConfigurationSearch& s)
{
    auto generator = std::make_shared<Generator>(ephemeris, Greenwich(), s.Start, s.End, s.Filter);
    // Copies the pointer, not the vector, so the caller's vector must outlive the search; a null
    // pointer discards the percentages.
    ProgressCallback progress = [percents = s.Percents](int percent) {
        if (percents)
            percents->push_back(percent);
    };
    // get() rethrows what the search threw, which is how OperationCanceledError reaches the tests.
    return generator->GetAsync(s.Inner, s.Middle, s.Outer, s.Orb, progress, s.Token).get();
}

}  // namespace

std::vector<Event> FindConfigurations(const std::shared_ptr<Ephemeris>& ephemeris, const ConfigurationSearch& search)
{
    switch (search.Kind) {
    case Kind::GrandTrine:
        return RunWith<GrandTrinesGenerator>(ephemeris, search);
    case Kind::TSquare:
        return RunWith<TSquaresGenerator>(ephemeris, search);
    case Kind::Yod:
        return RunWith<YodsGenerator>(ephemeris, search);
    case Kind::Stellium:
        return RunWith<StelliumsGenerator>(ephemeris, search);
    }
    return {};
}

double Arc(double a, double b)
{
    // The result lies between 0 and 180 whatever the order of the arguments: 359 and 1 differ by
    // 358, which folds to 2.
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

RecomputedTriad Recompute(const Event& event, Ephemeris& ephemeris, const ILocation& observer)
{
    RecomputedTriad triad;
    // at() throws on a missing column or an unknown name, so a malformed event fails the test
    // instead of reading out of bounds.
    for (int i = 0; i < 3; ++i)
        triad.Bodies[i] = ephemeris.EphemerisBodies().BodiesByName().at(event.EventMetrics().at(nameColumns[i]));
    triad.Longitudes = LongitudesAt(ephemeris, triad.Bodies, event.DateTimeUtc().JulianDayNbr(), observer);
    return triad;
}

void ExpectConfigurationHolds(const Event& event, Kind kind, double orb, Ephemeris& ephemeris,
                              const ILocation& observer)
{
    // Adds the event's time and description to each failure below, since callers run this in
    // loops.
    SCOPED_TRACE(event.DateTimeUtc().ToString() + " " + event.EventDescription());
    RecomputedTriad triad = Recompute(event, ephemeris, observer);
    EXPECT_TRUE(WithinOrb(kind, triad.Longitudes, orb));
    // Compared as arcs, so that a value just below 360 matches one just above 0.
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(Arc(NumberAt(event, nameColumns[i] + 1), triad.Longitudes[i]), 0.0000051);

    // The event must sit at a local minimum: 0.01 day, or 14.4 minutes, earlier and later the
    // figure may not be closer. The 1e-9 absorbs rounding where the curve is flat.
    const double t = event.DateTimeUtc().JulianDayNbr();
    const double here = Deviation(kind, triad.Longitudes);
    for (double offset : {-0.01, 0.01}) {
        double there = Deviation(kind, LongitudesAt(ephemeris, triad.Bodies, t + offset, observer));
        EXPECT_GE(there, here - 1e-9) << "a closer figure " << offset << " day away";
    }
}

void ExpectNoDuplicates(const std::vector<Event>& events)
{
    // The time is part of the key, so the same triad may return at another instant; only an
    // identical time with identical names counts as a repeat.
    std::set<std::tuple<double, std::string, std::string, std::string>> seen;
    for (const Event& event : events) {
        const auto& m = event.EventMetrics();
        EXPECT_TRUE(seen.insert({event.DateTimeUtc().JulianDayNbr(), m[0], m[7], m[14]}).second)
            << "reported twice: " << event.EventDescription();
    }
}

}  // namespace orbalt::test
