/*
 * Checks the midpoint parallel searches in two ways. The triads are compared with a hand-written
 * list that fixes both their content and their order. The events are compared with a set rebuilt
 * from the plain mundane searches: each mundane event supplies a pair and an instant, and the
 * longitudes at that instant decide which transiting bodies count. The combined generator is then
 * held against the two single-kind ones by number of events.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/MidpointContraparallelGenerator.h"
#include "events/generators/MidpointParallelGenerator.h"
#include "events/generators/MidpointParallelsGenerator.h"
#include "events/generators/MundaneContraparallelGenerator.h"
#include "events/generators/MundaneParallelGenerator.h"

namespace orbalt {
namespace {

using namespace test;

class MidpointParallelsTest : public PoolTest {};

// Pairs in rising aspect rank, each joined by every transiting body but its own two.
TEST_F(MidpointParallelsTest, EachPairIsJoinedByEveryOtherTransitingBody)
{
    auto ephemeris = Equatorial();
    // The Sun stands in both pair lists, yet no Sun-Sun pair arises, because the second body must
    // rank above the first. Moon-Mars keeps the Sun as a third body, while Moon-Sun and Sun-Mars
    // leave it out as one of their own.
    std::vector<BodyTriad> triads = MidpointParallelsGeneratorBase::GetMidpointTriads(
        Bodies(*ephemeris, {Moon, Sun}), Bodies(*ephemeris, {Sun, Mars}), Bodies(*ephemeris, {Sun, Venus, Mars}),
        *ephemeris);
    const int expected[][3] = {
        {Moon, Sun, Venus}, {Moon, Sun, Mars}, {Moon, Mars, Sun}, {Moon, Mars, Venus}, {Sun, Mars, Venus},
    };
    // Stops the test on a size mismatch, since the loop below indexes expected by the position in
    // triads.
    ASSERT_EQ(triads.size(), std::size(expected));
    for (std::size_t i = 0; i < triads.size(); ++i) {
        EXPECT_EQ(triads[i].First.Nbr(), expected[i][0]);
        EXPECT_EQ(triads[i].Second.Nbr(), expected[i][1]);
        EXPECT_EQ(triads[i].Third.Nbr(), expected[i][2]);
    }
    // A pair whose first-list body ranks higher is not formed (Mars 9 after the Sun's 8).
    EXPECT_TRUE(MidpointParallelsGeneratorBase::GetMidpointTriads(Bodies(*ephemeris, {Mars}), Bodies(*ephemeris, {Sun}),
                                                                  Bodies(*ephemeris, {Venus}), *ephemeris)
                    .empty());
}

// Passes the same list for both sides of the pair, so rising rank is what keeps a pair from
// appearing twice. The orb is set before GetAsync starts the run, and get() waits for the result.
template <typename Generator>
std::vector<Event> Search(std::shared_ptr<Ephemeris> ephemeris, const std::vector<Body>& pairBodies,
                          const std::vector<Body>& transiting, LocalDateTime start, LocalDateTime end, double orb)
{
    auto generator = std::make_shared<Generator>(ephemeris, Greenwich(), start, end, nullptr);
    generator->SetOrb(orb);
    return generator->GetAsync(pairBodies, pairBodies, transiting, [](int) {}, {}).get();
}

// The midpoint events are the mundane parallels (contraparallels) of the pairs at whose
// instant a transiting body stands within the orb of the pair's near midpoint, one event per
// such body.
TEST_F(MidpointParallelsTest, MidpointEventsAreTheParallelsWithABodyOnTheNearMidpoint)
{
    auto ephemeris = Equatorial();
    const std::vector<Body> pairBodies = FastBodies(*ephemeris);
    const std::vector<Body> transiting = TenPlanets(*ephemeris);
    const LocalDateTime start = Local(2024, 3, 1), end = Local(2024, 5, 1);
    const double orb = 3.0;

    struct Kind {
        std::vector<Event> midpoint, mundane;
        bool parallel;
    };
    const Kind kinds[] = {
        {Search<MidpointParallelGenerator>(ephemeris, pairBodies, transiting, start, end, orb),
         MundaneParallels<MundaneParallelGenerator>(ephemeris, pairBodies, pairBodies, start, end), true},
        {Search<MidpointContraparallelGenerator>(ephemeris, pairBodies, transiting, start, end, orb),
         MundaneParallels<MundaneContraparallelGenerator>(ephemeris, pairBodies, pairBodies, start, end), false},
    };
    for (const Kind& kind : kinds) {
        // A multiset keeps repeats, so an event reported twice shows up as a difference. The
        // instants are compared as exact doubles, which requires the midpoint search to arrive at
        // the very same instant as the mundane search.
        std::multiset<std::pair<double, int>> expected, found;
        for (const Event& event : kind.mundane) {
            double t = Instant(event);
            // The metrics hold one body per block of six: the pair at 0 and 6 and, in midpoint
            // events, the transiting body at 12.
            int first = BodyAt(*ephemeris, event, 0), second = BodyAt(*ephemeris, event, 6);
            double midpoint =
                ZodiacMath::NearMidpoint(Longitude(*ephemeris, first, t), Longitude(*ephemeris, second, t));
            // One mundane event can give none, one or several entries. The orb is inclusive: a
            // body exactly 3 degrees from the midpoint counts.
            for (const Body& third : transiting)
                if (third.Nbr() != first && third.Nbr() != second &&
                    ZodiacMath::Separation(Longitude(*ephemeris, third.Nbr(), t), midpoint) <= orb)
                    expected.insert({t, third.Nbr()});
        }
        for (const Event& event : kind.midpoint) {
            EXPECT_EQ(event.EventType(),
                      kind.parallel ? EventType::MidpointParallel : EventType::MidpointContraparallel);
            EXPECT_TRUE(IsExact(*ephemeris, kind.parallel, BodyAt(*ephemeris, event, 0), BodyAt(*ephemeris, event, 6),
                                Instant(event)));
            found.insert({Instant(event), BodyAt(*ephemeris, event, 12)});
        }
        // Without this, two empty sets would compare equal and the test would pass with nothing
        // examined.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(found, expected);
    }

    std::vector<Event> both = Search<MidpointParallelsGenerator>(ephemeris, pairBodies, transiting, start, end, orb);
    EXPECT_EQ(both.size(), kinds[0].midpoint.size() + kinds[1].midpoint.size());
}

}  // namespace
}  // namespace orbalt
