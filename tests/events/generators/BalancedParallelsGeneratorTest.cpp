#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/generators/BalancedContraparallelGenerator.h"
#include "events/generators/BalancedParallelGenerator.h"
#include "events/generators/BalancedParallelsGenerator.h"
#include "events/generators/MundaneContraparallelGenerator.h"
#include "events/generators/MundaneParallelGenerator.h"

namespace orbalt {
namespace {

using namespace test;

struct BalanceCase {
    double first, second, orb;
    bool balanced;
};

class BalancedParallelsTest : public PoolTest {};

TEST_F(BalancedParallelsTest, LongitudesMirroredAboutTheSolsticePointsAreBalanced)
{
    const BalanceCase cases[] = {
        {30, 150, 0.5, true},      // |60 - 60| = 0
        {30, 151, 1.0, true},      // the orb bound is inclusive
        {30, 151, 0.5, false},
        {151, 30, 1.0, true},      // either order
        {200, 340, 0.0, true},     // about 270 degrees
        {340, 200, 0.0, true},
        {200, 341, 0.5, false},
        {80, 280, 179.0, false},   // mirrored about 0 degrees
        {10, 20, 179.0, false},    // one side of the axis only
        {90, 90, 10.0, false},     // a body on the axis point is never balanced
        {90, 100, 10.0, false},
        {270, 260, 10.0, false},
        {0, 180, 0.0, true},       // 0 counts below 90, 180 above it
        {180, 0, 0.0, true},
        {180, 200, 179.0, false},  // 180 does not count below 270
        {359.5, 180.5, 0.0, true},
    };
    for (const BalanceCase& c : cases)
        EXPECT_EQ(BalancedParallelsGeneratorBase::AreBalanced(c.first, c.second, c.orb), c.balanced)
            << c.first << " " << c.second << " orb " << c.orb;

    EXPECT_TRUE(BalancedParallelsGeneratorBase::AreOnOppositeSides(30, 150));
    EXPECT_TRUE(BalancedParallelsGeneratorBase::AreOnOppositeSides(0, 180));
    EXPECT_TRUE(BalancedParallelsGeneratorBase::AreOnOppositeSides(200, 340));
    EXPECT_FALSE(BalancedParallelsGeneratorBase::AreOnOppositeSides(80, 280));
    EXPECT_FALSE(BalancedParallelsGeneratorBase::AreOnOppositeSides(100, 260));
    EXPECT_FALSE(BalancedParallelsGeneratorBase::AreOnOppositeSides(90, 270));
}

// The balanced events are exactly the mundane parallels (and contraparallels) of the same
// pairs whose longitudes are balanced, within the orb, at the instant of the parallel.
TEST_F(BalancedParallelsTest, BalancedEventsAreTheParallelsWhoseLongitudesAreBalanced)
{
    auto ephemeris = Equatorial();
    const std::vector<Body> bodies = FastBodies(*ephemeris);
    // A balanced contraparallel of Moon and Sun near the March equinox: both declinations
    // near zero, the Moon's latitude carrying it south.
    const LocalDateTime start = Local(2008, 3, 1), end = Local(2008, 4, 20);
    const double orb = 5.0;

    struct Kind {
        std::vector<Event> balanced, mundane;
        bool parallel;
    };
    const Kind kinds[] = {
        {MundaneParallels<BalancedParallelGenerator>(ephemeris, bodies, bodies, start, end, orb),
         MundaneParallels<MundaneParallelGenerator>(ephemeris, bodies, bodies, start, end, orb), true},
        {MundaneParallels<BalancedContraparallelGenerator>(ephemeris, bodies, bodies, start, end, orb),
         MundaneParallels<MundaneContraparallelGenerator>(ephemeris, bodies, bodies, start, end, orb), false},
    };
    for (const Kind& kind : kinds) {
        std::vector<double> expected;
        for (const Event& event : kind.mundane) {
            double t = Instant(event);
            double a = Longitude(*ephemeris, BodyAt(*ephemeris, event, 0), t);
            double b = Longitude(*ephemeris, BodyAt(*ephemeris, event, 6), t);
            if (BalancedParallelsGeneratorBase::AreBalanced(a, b, orb) &&
                BalancedParallelsGeneratorBase::AreOnOppositeSides(a, b))
                expected.push_back(t);
        }
        ASSERT_FALSE(expected.empty());
        // Most parallels join nearby longitudes and are not balanced.
        EXPECT_LT(expected.size() * 2, kind.mundane.size());
        ASSERT_EQ(kind.balanced.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Event& event = kind.balanced[i];
            EXPECT_EQ(Instant(event), expected[i]);
            EXPECT_EQ(event.EventType(),
                      kind.parallel ? EventType::BalancedParallel : EventType::BalancedContraparallel);
            EXPECT_TRUE(IsExact(*ephemeris, kind.parallel, BodyAt(*ephemeris, event, 0), BodyAt(*ephemeris, event, 7),
                                Instant(event)));
        }
    }

    std::vector<Event> both = MundaneParallels<BalancedParallelsGenerator>(ephemeris, bodies, bodies, start, end, orb);
    EXPECT_EQ(both.size(), kinds[0].balanced.size() + kinds[1].balanced.size());
    EXPECT_EQ(TypesOf(both), (std::set{EventType::BalancedParallel, EventType::BalancedContraparallel}));
}

}  // namespace
}  // namespace orbalt
