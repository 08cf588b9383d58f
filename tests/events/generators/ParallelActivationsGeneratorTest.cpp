#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "ephemeris/NatalRecord.h"
#include "events/generators/ContraparallelActivationGenerator.h"
#include "events/generators/MundaneContraparallelGenerator.h"
#include "events/generators/MundaneParallelGenerator.h"
#include "events/generators/ParallelActivationGenerator.h"
#include "events/generators/ParallelActivationsGenerator.h"
#include "events/generators/StepFunction.h"
#include "filter_script/FilterBodyPositions.h"
#include "filter_script/IFilterScriptRunner.h"

namespace orbalt {
namespace {

using namespace test;

const NatalRecord& Natal()
{
    static const NatalRecord natal("Paris birth", Local(1990, 6, 15, 14, 0), "Europe/Paris", "Paris", 48.8566, 2.3522,
                                   115.0);
    return natal;
}

// Rejects the events whose third position (the natal body) is the given body.
std::shared_ptr<RuleFilter> RejectNatalBody(int body)
{
    return Filter([body](const FilterBodyPositions& globals) {
        const auto* third = globals.Find("Body3");
        return !(third && third->has_value() && (*third)->BodyNbr == body);
    });
}

template <typename Generator>
std::vector<Event> Search(std::shared_ptr<Ephemeris> ephemeris, double transitOrb, LocalDateTime start,
                          LocalDateTime end, std::shared_ptr<IFilterScriptRunner> filter = nullptr)
{
    auto generator = std::make_shared<Generator>(ephemeris, Greenwich(), start, end, std::move(filter));
    return generator
        ->GetAsync(Natal(), Natal().NatalDateTime(), transitOrb, FastBodies(*ephemeris), FastBodies(*ephemeris),
                   TenPlanets(*ephemeris), [](int) {}, {})
        .get();
}

// (instant, natal body) of every event, in time order.
std::vector<std::pair<double, int>> Activations(const Ephemeris& ephemeris, const std::vector<Event>& events)
{
    std::vector<std::pair<double, int>> activations;
    for (const Event& event : events)
        activations.emplace_back(Instant(event), BodyAt(ephemeris, event, 12));
    std::sort(activations.begin(), activations.end());
    return activations;
}

class ParallelActivationsTest : public PoolTest {};

// The activations are the mundane parallels (contraparallels) of the transiting pairs at
// whose instant either transiting declination lies within the transit orb of a natal
// declination, one event per natal body. For contraparallels too the difference decides:
// the transiting body on the natal body's side of the equator activates it.
TEST_F(ParallelActivationsTest, ActivationsAreTheParallelsWithinTheOrbOfANatalDeclination)
{
    auto ephemeris = Equatorial();
    const std::vector<Body> fast = FastBodies(*ephemeris);
    const LocalDateTime start = Local(2024, 3, 1), end = Local(2024, 5, 1);
    const double orb = 1.0;
    // The natal moment is 12:00 UTC, read in the Paris zone (summer time).
    const double natalDay = JulianDay(1990, 6, 15, 12, 0);

    struct Kind {
        std::vector<Event> activations, mundane;
        bool parallel;
    };
    const Kind kinds[] = {
        {Search<ParallelActivationGenerator>(ephemeris, orb, start, end),
         MundaneParallels<MundaneParallelGenerator>(ephemeris, fast, fast, start, end), true},
        {Search<ContraparallelActivationGenerator>(ephemeris, orb, start, end),
         MundaneParallels<MundaneContraparallelGenerator>(ephemeris, fast, fast, start, end), false},
    };
    for (const Kind& kind : kinds) {
        std::vector<std::pair<double, int>> expected;
        for (const Event& event : kind.mundane) {
            double t = Instant(event);
            double first = Declination(*ephemeris, BodyAt(*ephemeris, event, 0), t);
            double second = Declination(*ephemeris, BodyAt(*ephemeris, event, 6), t);
            for (const Body& natal : TenPlanets(*ephemeris)) {
                double n = Declination(*ephemeris, natal.Nbr(), natalDay);
                if (std::fabs(first - n) <= orb || std::fabs(second - n) <= orb)
                    expected.emplace_back(t, natal.Nbr());
            }
        }
        std::sort(expected.begin(), expected.end());
        std::vector<std::pair<double, int>> found = Activations(*ephemeris, kind.activations);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            // Timed by bisection here, by regula falsi in the mundane search.
            EXPECT_NEAR(found[i].first, expected[i].first, 1e-8);
            EXPECT_EQ(found[i].second, expected[i].second);
        }
        for (const Event& event : kind.activations) {
            EXPECT_EQ(event.EventType(),
                      kind.parallel ? EventType::ParallelActivation : EventType::ContraparallelActivation);
            EXPECT_TRUE(IsExact(*ephemeris, kind.parallel, BodyAt(*ephemeris, event, 0), BodyAt(*ephemeris, event, 6),
                                Instant(event)));
        }
    }
    std::vector<Event> both = Search<ParallelActivationsGenerator>(ephemeris, orb, start, end);
    EXPECT_EQ(both.size(), kinds[0].activations.size() + kinds[1].activations.size());
}

// The filter sees the two transiting positions and the natal one; rejecting one natal body
// leaves the other natal bodies activated by the same parallel.
TEST_F(ParallelActivationsTest, AFilteredNatalBodyDoesNotStopTheOthers)
{
    auto ephemeris = Equatorial();
    const LocalDateTime start = Local(2024, 3, 1), end = Local(2024, 5, 1);
    std::vector<std::pair<double, int>> all =
        Activations(*ephemeris, Search<ParallelActivationsGenerator>(ephemeris, 1.5, start, end));
    // A parallel that activates several natal bodies; the filter rejects the first of them.
    auto shared =
        std::adjacent_find(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first == b.first; });
    ASSERT_NE(shared, all.end());
    const int rejected = shared->second;
    std::vector<std::pair<double, int>> filtered = Activations(
        *ephemeris, Search<ParallelActivationsGenerator>(ephemeris, 1.5, start, end, RejectNatalBody(rejected)));

    std::vector<std::pair<double, int>> expected;
    for (const auto& activation : all)
        if (activation.second != rejected)
            expected.push_back(activation);
    EXPECT_EQ(filtered, expected);
    EXPECT_NE(std::find(filtered.begin(), filtered.end(), *std::next(shared)), filtered.end());
}

TEST_F(ParallelActivationsTest, BisectionFindsTheCrossingOfTheTestItIsGiven)
{
    auto ephemeris = Equatorial();
    auto generator = std::make_shared<ParallelActivationGenerator>(ephemeris, Greenwich(), Local(2024, 4, 1),
                                                                   Local(2024, 4, 2), nullptr);
    // The Sun–Moon parallel near the eclipse of 2024 April 8 lies between 17:00 and 17:30 UT.
    const double left = JulianDay(2024, 4, 8, 12), right = JulianDay(2024, 4, 8, 21);
    double t = generator->ComputeMundaneParallelTime(left, right, Moon, Sun, Declination(*ephemeris, Moon, left),
                                                     Declination(*ephemeris, Sun, left),
                                                     &StepFunction::ParallelAspectOccurred, Greenwich());
    EXPECT_GT(t, JulianDay(2024, 4, 8, 17));
    EXPECT_LT(t, JulianDay(2024, 4, 8, 17, 30));
    EXPECT_TRUE(IsExact(*ephemeris, true, Moon, Sun, t));
}

}  // namespace
}  // namespace orbalt
