#include <cmath>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "events/generators/AdaptiveWalk.h"
#include "events/generators/ScanGrid.h"

namespace orbalt {
namespace {

// An item whose value swings and drifts: value(t) = Amplitude sin(Rate t) + Drift t. It
// "crosses" wherever its value passes a whole number; it moves at most SpeedBound a day.
struct Mover {
    double Amplitude;
    double Rate;
    double Drift;

    double At(double t) const { return Amplitude * std::sin(Rate * t) + Drift * t; }
    double SpeedBound() const { return std::abs(Amplitude * Rate) + std::abs(Drift); }
};

struct Sampled {
    double Value;
    double At;
};

// The days until the value can next reach a whole number; none without a bound.
double QuietDaysOf(const Mover& mover, double value, bool bounded)
{
    if (!bounded)
        return 0.0;
    const double gap = std::min(value - std::floor(value), std::ceil(value) - value);
    return gap / mover.SpeedBound();
}

bool Crossed(double before, double now) { return std::floor(before) != std::floor(now); }

struct Visit {
    std::size_t Item;
    double From, To;
    double Before, Now;
};

struct WalkCase {
    const char* Name;
    std::vector<Mover> Movers;
    bool Bounded;  // false: no quiet days, the fixed grid
    double Step;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.Name; }

class AdaptiveWalkTest : public testing::TestWithParam<WalkCase> {};

// Every step in which the grid sees an item cross is visited for that item, with the
// item's values at both ends of the step as the grid has them; every visit carries the
// values at its own step's ends, however long the item was left alone before it.
TEST_P(AdaptiveWalkTest, VisitsEveryCrossingOfTheGridWithTheGridsValues)
{
    const WalkCase& c = GetParam();
    const ScanGrid grid(0.0, 400.0, c.Step);
    auto sample = [&](std::size_t i, double t) { return Sampled{c.Movers[i].At(t), t}; };
    auto quietDays = [&](std::size_t i, const Sampled& s, double) {
        return QuietDaysOf(c.Movers[i], s.Value, c.Bounded);
    };
    AdaptiveWalk<Sampled> walk(grid.First(), c.Movers.size(), sample, quietDays);
    std::vector<Visit> visits;
    std::size_t gridVisits = 0;
    std::vector<Visit> crossings;
    for (ScanGrid::Step s = grid.FirstStep(); grid.Holds(s); s = grid.Next(s)) {
        walk.Step(s.From, s.To, sample, quietDays, [&](std::size_t i, const Sampled& now, const Sampled& before) {
            visits.push_back({i, s.From, s.To, before.Value, now.Value});
            EXPECT_EQ(before.At, s.From);
            EXPECT_EQ(now.At, s.To);
        });
        for (std::size_t i = 0; i < c.Movers.size(); ++i) {
            ++gridVisits;
            const double before = c.Movers[i].At(s.From), now = c.Movers[i].At(s.To);
            if (Crossed(before, now))
                crossings.push_back({i, s.From, s.To, before, now});
        }
    }
    ASSERT_FALSE(crossings.empty());
    for (const Visit& v : visits) {
        EXPECT_EQ(v.Before, c.Movers[v.Item].At(v.From)) << "item " << v.Item << " at " << v.From;
        EXPECT_EQ(v.Now, c.Movers[v.Item].At(v.To)) << "item " << v.Item << " at " << v.To;
    }
    std::vector<Visit> visitedCrossings;
    for (const Visit& v : visits)
        if (Crossed(v.Before, v.Now))
            visitedCrossings.push_back(v);
    ASSERT_EQ(visitedCrossings.size(), crossings.size());
    for (std::size_t k = 0; k < crossings.size(); ++k) {
        EXPECT_EQ(visitedCrossings[k].Item, crossings[k].Item);
        EXPECT_EQ(visitedCrossings[k].From, crossings[k].From);
        EXPECT_EQ(visitedCrossings[k].To, crossings[k].To);
    }
    if (c.Bounded)
        EXPECT_LT(visits.size(), gridVisits) << "the quiet spans leave steps out";
    else
        EXPECT_EQ(visits.size(), gridVisits) << "without quiet days every step visits every item";
}

const Mover Slow{0.3, 0.05, 0.02};
const Mover Swinging{2.0, 0.4, 0.0};
const Mover Retreating{0.5, 0.1, -0.07};

INSTANTIATE_TEST_SUITE_P(Walks, AdaptiveWalkTest,
                         testing::Values(WalkCase{"OneSlowItem", {Slow}, true, 0.25},
                                         WalkCase{"ItemsOfEverySpeed", {Slow, Swinging, Retreating}, true, 0.25},
                                         WalkCase{"StepsLongerThanAQuietSpan", {Swinging, Slow}, true, 1.5},
                                         WalkCase{"FixedGrid", {Slow, Swinging, Retreating}, false, 0.25}),
                         [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.Name); });

// What the walk asks and tells, in order. Item 0 wakes at 1.5, is sampled afresh at 1, finds
// itself quiet again until 3.5 and is left out until the step 3-4; item 1 wakes at 1.5 and
// is visited at every step from then on. A step begins once, before the first sample at its
// end, and not at all when it visits nothing; an item's quiet days from a sample are asked
// once the step that took it was visited.
TEST(AdaptiveWalkOrderTest, AStepBeginsOnceBeforeItsFirstSampleAndAsksTheQuietDaysAfterTheVisit)
{
    const std::map<std::pair<std::size_t, int>, double> quiet{
        {{0, 0}, 1.5}, {{0, 1}, 2.5}, {{0, 3}, 0.0}, {{0, 4}, 0.0},
        {{1, 0}, 1.5}, {{1, 1}, 0.0}, {{1, 2}, 0.0}, {{1, 3}, 0.0}, {{1, 4}, 0.0}};
    std::vector<std::string> log;
    auto at = [](double t) { return std::to_string(static_cast<int>(t)); };
    auto sample = [&](std::size_t i, double t) {
        log.push_back("sample " + std::to_string(i) + " at " + at(t));
        return t;
    };
    auto quietDays = [&](std::size_t i, const double&, double t) {
        log.push_back("quiet " + std::to_string(i) + " from " + at(t));
        return quiet.at({i, static_cast<int>(t)});
    };
    auto begin = [&] { log.push_back("begin"); };
    auto visit = [&](std::size_t i, const double& now, const double& before) {
        log.push_back("visit " + std::to_string(i) + " " + at(before) + "-" + at(now));
    };
    AdaptiveWalk<double> walk(0.0, 2, sample, quietDays);
    for (double t0 : {0.0, 1.0, 2.0, 3.0})
        walk.Step(t0, t0 + 1.0, sample, quietDays, begin, visit);
    const std::vector<std::string> expected{
        "sample 0 at 0", "quiet 0 from 0", "sample 1 at 0", "quiet 1 from 0",
        // 0-1: nothing.
        // 1-2
        "sample 0 at 1", "quiet 0 from 1", "sample 1 at 1", "quiet 1 from 1", "begin", "sample 1 at 2",
        "visit 1 1-2", "quiet 1 from 2",
        // 2-3
        "begin", "sample 1 at 3", "visit 1 2-3", "quiet 1 from 3",
        // 3-4
        "sample 0 at 3", "quiet 0 from 3", "begin", "sample 0 at 4", "visit 0 3-4", "quiet 0 from 4",
        "sample 1 at 4", "visit 1 3-4", "quiet 1 from 4"};
    EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace orbalt
