/*
 * Checks the search for midpoint parallels by rebuilding its result from the mundane parallel
 * search. For each mundane event the midpoint of the two bodies is computed at that instant and
 * compared with the natal longitudes, which gives a list of instants and natal bodies to match.
 * Parallels and contraparallels go through the same comparison, and the combined generator must
 * then return as many events as the two together.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "ephemeris/NatalRecord.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/MundaneContraparallelGenerator.h"
#include "events/generators/MundaneParallelGenerator.h"
#include "events/generators/TransitingMidpointContraparallelGenerator.h"
#include "events/generators/TransitingMidpointParallelGenerator.h"
#include "events/generators/TransitingMidpointParallelsGenerator.h"

namespace orbalt {
namespace {

using namespace test;

// The orb is set on the generator before the search starts, not passed to GetAsync. Fast bodies
// form both sides of the transiting pairs and the ten planets are the natal points.
template <typename Generator>
std::vector<Event> Search(std::shared_ptr<Ephemeris> ephemeris, const NatalRecord& natal, LocalDateTime start,
                          LocalDateTime end, double orb)
{
    auto generator = std::make_shared<Generator>(ephemeris, Greenwich(), start, end, nullptr);
    generator->SetOrb(orb);
    return generator
        ->GetAsync(natal, natal.NatalDateTime(), FastBodies(*ephemeris), FastBodies(*ephemeris), TenPlanets(*ephemeris),
                   [](int) {}, {})
        .get();
}

class TransitingMidpointParallelsTest : public PoolTest {};

// The events are the mundane parallels (contraparallels) of the transiting pairs at whose
// instant a natal body's longitude lies within the orb of the pair's near midpoint, one
// event per natal body; the natal declinations play no part.
TEST_F(TransitingMidpointParallelsTest, EventsAreTheParallelsWhoseMidpointConjoinsANatalBody)
{
    auto ephemeris = Equatorial();
    const std::vector<Body> fast = FastBodies(*ephemeris);
    const NatalRecord natal("New York birth", Local(1985, 11, 2, 8, 45), "America/New_York", "New York", 40.7128,
                            -74.006, 33.0);
    // The natal moment in UT: New York was five hours behind on that date, so 8:45 becomes 13:45.
    // It has to follow the record if that changes.
    const double natalDay = JulianDay(1985, 11, 2, 13, 45);
    const LocalDateTime start = Local(2024, 3, 1), end = Local(2024, 5, 1);
    const double orb = 4.0;

    struct Kind {
        std::vector<Event> events, mundane;
        bool parallel;
    };
    const Kind kinds[] = {
        {Search<TransitingMidpointParallelGenerator>(ephemeris, natal, start, end, orb),
         MundaneParallels<MundaneParallelGenerator>(ephemeris, fast, fast, start, end), true},
        {Search<TransitingMidpointContraparallelGenerator>(ephemeris, natal, start, end, orb),
         MundaneParallels<MundaneContraparallelGenerator>(ephemeris, fast, fast, start, end), false},
    };
    for (const Kind& kind : kinds) {
        std::vector<std::pair<double, int>> expected, found;
        for (const Event& event : kind.mundane) {
            double t = Instant(event);
            // Columns 0 and 6 name the two transiting bodies. The near midpoint lies on the
            // shorter arc: bodies at 350 and 20 have theirs at 5, not 185.
            double midpoint = ZodiacMath::NearMidpoint(Longitude(*ephemeris, BodyAt(*ephemeris, event, 0), t),
                                                       Longitude(*ephemeris, BodyAt(*ephemeris, event, 6), t));
            // One mundane event gives as many entries as there are natal bodies within the orb,
            // possibly none.
            for (const Body& natalBody : TenPlanets(*ephemeris))
                if (ZodiacMath::Separation(midpoint, Longitude(*ephemeris, natalBody.Nbr(), natalDay)) <= orb)
                    expected.emplace_back(t, natalBody.Nbr());
        }
        for (const Event& event : kind.events) {
            EXPECT_EQ(event.EventType(), kind.parallel ? EventType::TransitingMidpointParallel
                                                       : EventType::TransitingMidpointContraparallel);
            EXPECT_TRUE(IsExact(*ephemeris, kind.parallel, BodyAt(*ephemeris, event, 0), BodyAt(*ephemeris, event, 6),
                                Instant(event)));
            // Column 14 names the natal body.
            found.emplace_back(Instant(event), BodyAt(*ephemeris, event, 14));
        }
        // Both lists are sorted by instant and then body number, so the order of events sharing an
        // instant does not matter.
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        // Without this, two empty lists would count as a match.
        ASSERT_FALSE(expected.empty()) << kind.parallel;
        // The instants are compared as exact doubles, so both searches must refine a crossing to
        // the same value; changing the refinement in one alone breaks this check.
        EXPECT_EQ(found, expected);
    }
    std::vector<Event> both = Search<TransitingMidpointParallelsGenerator>(ephemeris, natal, start, end, orb);
    EXPECT_EQ(both.size(), kinds[0].events.size() + kinds[1].events.size());
}

}  // namespace
}  // namespace orbalt
