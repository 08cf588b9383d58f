/*
 * Runs the mundane arc search for real bodies and checks when a body's net travel from its
 * longitude at the start reaches a multiple of an arc. Known seasons and a Mars retrograde loop
 * supply the expected instants, and the metrics are checked for the arc, the signed count and the
 * travel. The remaining tests cover progress, refused arcs and cancellation. Most runs go through
 * one helper that waits for the result, so an error raised in the run surfaces in the test itself.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "TestSupport.h"
#include "base/Errors.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/MundaneArcsGenerator.h"

namespace orbalt {
namespace {

using namespace orbalt::test;

// Leaves the stop token empty, so the cancellation test has to build its generator itself. An
// omitted progress argument becomes an empty callback.
std::vector<Event> Arcs(const std::shared_ptr<Ephemeris>& ephemeris, LocalDateTime start, LocalDateTime end,
                        std::vector<int> bodies, std::vector<double> arcs, ProgressCallback progress = {})
{
    auto generator = std::make_shared<MundaneArcsGenerator>(ephemeris, Greenwich(), start, end, nullptr);
    return generator->GetAsync(Bodies(*ephemeris, bodies), arcs, std::move(progress), {}).get();
}

class MundaneArcsGeneratorTest : public PoolTest {};

// Started at the March equinox of 2024 (03:06 UT), the Sun's multiples of 90 degrees are
// the next solstice and equinoxes: 2024-06-20 20:51, 2024-09-22 12:44 and 2024-12-21
// 09:20 UT (USNO "Earth's Seasons").
TEST_F(MundaneArcsGeneratorTest, SunsQuarterArcsAreTheSeasons)
{
    auto ephemeris = Geocentric();
    auto events = Arcs(ephemeris, Local(2024, 3, 20, 3, 6), Local(2024, 12, 31), {Sun}, {90});
    const double seasons[] = {JulianDay(2024, 6, 20, 20, 51), JulianDay(2024, 9, 22, 12, 44),
                              JulianDay(2024, 12, 21, 9, 20)};
    // The start itself, at zero travel, is not an event, and the fourth multiple, 360, falls in
    // March 2025, after the end of the range.
    ASSERT_EQ(events.size(), 3u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_NEAR(MinutesBetween(events[i].DateTimeUtc().JulianDayNbr(), seasons[i]), 0.0, 2.0);
        EXPECT_EQ(events[i].EventType(), EventType::MundaneArc);
        EXPECT_EQ(events[i].EventMetrics()[6], "90.00000");
        // The count of arcs travelled: 1 at 90 degrees, 2 at 180 and 3 at 270.
        EXPECT_EQ(events[i].EventMetrics()[7], std::to_string(i + 1));
    }
}

TEST_F(MundaneArcsGeneratorTest, NegativeArcSearchesTheSameMultiplesAndKeepsItsSign)
{
    auto ephemeris = Geocentric();
    auto events = Arcs(ephemeris, Local(2024, 3, 20, 3, 6), Local(2024, 7, 1), {Sun}, {-90});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(MinutesBetween(events[0].DateTimeUtc().JulianDayNbr(), JulianDay(2024, 6, 20, 20, 51)), 0.0, 2.0);
    EXPECT_EQ(events[0].EventMetrics()[6], "-90.00000");
    // The count takes the sign that makes count times arc equal the real travel: -1 times -90
    // gives the 90.00000 checked next.
    EXPECT_EQ(events[0].EventMetrics()[7], "-1");
    EXPECT_EQ(events[0].EventMetrics()[8], "90.00000");
}

TEST_F(MundaneArcsGeneratorTest, CommonMultipleOfTwoArcsGivesTwoEvents)
{
    auto ephemeris = Geocentric();
    auto events = Arcs(ephemeris, Local(2024, 3, 20, 3, 6), Local(2024, 10, 1), {Sun}, {90, 180});
    ASSERT_EQ(events.size(), 3u);  // 90 of 90; 180 of 90 and 180 of 180 at the equinox
    // Both events must carry the identical instant, not merely a close one, although they come
    // from different arcs.
    EXPECT_EQ(events[1].DateTimeUtc().JulianDayNbr(), events[2].DateTimeUtc().JulianDayNbr());
    EXPECT_NEAR(MinutesBetween(events[2].DateTimeUtc().JulianDayNbr(), JulianDay(2024, 9, 22, 12, 44)), 0.0, 2.0);
}

// From 2022-10-01 (20°05' Gemini) Mars went 5.5 degrees forward to its station of
// 2022-10-30 and then back to 8°08' Gemini by 2023-01-12 (published stations). With an arc
// of 4 its net travel reaches +4 forward, +4 again backward, then 0, -4 and -8 backward;
// it turns before -12.
TEST_F(MundaneArcsGeneratorTest, RetrogradeTravelCrossesMultiplesBackward)
{
    auto ephemeris = Geocentric();
    auto events = Arcs(ephemeris, Local(2022, 10, 1), Local(2023, 1, 31), {Mars}, {4});
    // In degrees from the start: 20°05' less 8°08' is 11°57', so the turn comes just short of -12.
    // Mars then moves forward again, but the range ends before it is back at -8.
    const double multiples[] = {4, 4, 0, -4, -8};
    ASSERT_EQ(events.size(), std::size(multiples));
    double startLongitude = ephemeris->GetBodyPos(Mars, JulianDay(2022, 10, 1), Greenwich()).Longitude;
    for (std::size_t i = 0; i < events.size(); ++i) {
        BodyPosition mars = ephemeris->GetBodyPos(Mars, events[i].DateTimeUtc().JulianDayNbr(), Greenwich());
        // Norm360 brings the target back into one circle before the separation is taken, so the
        // check also holds for a target beyond 0 or 360.
        EXPECT_NEAR(ZodiacMath::Separation(mars.Longitude, ZodiacMath::Norm360(startLongitude + multiples[i])), 0.0,
                    1e-6)
            << "event " << i;
        // Only the first crossing comes before the station, so only there is the speed positive;
        // the second +4 is met going backward.
        EXPECT_EQ(mars.LongitudeSpeed > 0, i == 0) << "event " << i;
    }
}

TEST_F(MundaneArcsGeneratorTest, ProgressRunsOnceOverAllBodies)
{
    auto ephemeris = Geocentric();
    ProgressLog progress;
    // With no arcs there is nothing to find, but the range is still walked for each body and
    // progress is still reported.
    auto events = Arcs(ephemeris, Local(2024, 1, 1), Local(2024, 3, 1), {Sun, Jupiter, Saturn}, {}, progress.Callback());
    EXPECT_TRUE(events.empty());
    std::vector<int> percents = progress.Percents();
    ASSERT_FALSE(percents.empty());
    for (std::size_t i = 1; i < percents.size(); ++i) {
        EXPECT_LT(percents[i - 1], percents[i]);
    }
    // A third of the run, where the first of three bodies is done. Progress that restarted for
    // each body would break the strict rise checked above.
    EXPECT_NE(std::find(percents.begin(), percents.end(), 33), percents.end());
    EXPECT_EQ(percents.back(), 100);
}

// An arc of 0 would make the step 0 and the run would never advance; arcs that are not
// numbers, or so small that the step cannot move the time, are refused the same way.
TEST_F(MundaneArcsGeneratorTest, UnusableArcsAreRefused)
{
    auto ephemeris = Geocentric();
    // One unusable arc refuses the whole list, as 30 beside -0.0 shows. Adding 1e-300 to a Julian
    // day in the millions leaves the double unchanged.
    const std::vector<double> refused[] = {
        {0.0}, {30.0, -0.0}, {std::numeric_limits<double>::quiet_NaN()}, {std::numeric_limits<double>::infinity()},
        {1e-300}};
    for (const auto& arcs : refused) {
        // Caught by hand because the parameter name is checked too. ADD_FAILURE does not end the
        // test, so the remaining lists are still tried.
        try {
            Arcs(ephemeris, Local(2024, 1, 1), Local(2024, 1, 10), {Sun}, arcs);
            ADD_FAILURE() << "arc " << arcs.back() << " was accepted";
        } catch (const ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "arcs");
        }
    }
}

TEST_F(MundaneArcsGeneratorTest, CancelledRunReturnsNothing)
{
    auto ephemeris = Geocentric();
    auto generator = std::make_shared<MundaneArcsGenerator>(ephemeris, Greenwich(), Local(2024, 1, 1),
                                                            Local(2024, 12, 31), nullptr);
    std::stop_source source;
    // Compares with >= because the reported percents may skip 50. Later calls may request the stop
    // again, which has no further effect.
    auto cancelAtHalf = [&source](int percent) {
        if (percent >= 50)
            source.request_stop();
    };
    auto running = generator->GetAsync(Bodies(*ephemeris, {Sun, Moon}), {30}, cancelAtHalf, source.get_token());
    // The events of the first half are not handed over: get() throws instead of returning a
    // partial list.
    EXPECT_THROW(running.get(), OperationCanceledError);
}

}  // namespace
}  // namespace orbalt
