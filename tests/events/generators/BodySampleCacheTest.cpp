/*
 * Checks that a sample cache asks the ephemeris only for positions it does not hold, and that what
 * it hands out matches the ephemeris bit for bit. Each case is a list of asks put in order to a
 * new cache while a log counts the ephemeris calls. The count is read before a second ephemeris
 * computes the reference positions, so those calls cannot blur it.
 */
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "ephemeris/SwissEphemerisCallLog.h"
#include "events/generators/BodySampleCache.h"

namespace orbalt::test {
namespace {

// Compares representations, not values: 0.0 and -0.0 differ here, while two NaNs of the same bits
// are equal.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameBits(const BodyPosition& a, const BodyPosition& b)
{
    return a.BodyNbr == b.BodyNbr && SameBits(a.Longitude, b.Longitude) && SameBits(a.Latitude, b.Latitude) &&
           SameBits(a.Distance, b.Distance) && SameBits(a.LongitudeSpeed, b.LongitudeSpeed) &&
           SameBits(a.LatitudeSpeed, b.LatitudeSpeed) && SameBits(a.DistanceSpeed, b.DistanceSpeed);
}

// The test reads the log twice and relies on the second reading leaving out the calls taken by the
// first.
std::size_t PositionCalls(SwissEphemerisCallLog& log)
{
    std::size_t count = 0;
    for (const SwissEphemerisCall& call : log.TakeCalls())
        if (call.Kind == SwissEphemerisCall::Entry::CalcUt)
            ++count;
    return count;
}

struct Ask {
    int BodyNbr;
    int Sample;  // the instant: a grid sample a quarter-day apart
};

struct SequenceCase {
    const char* Name;
    std::vector<Ask> Asks;
    std::size_t Computed;  // positions the ephemeris is asked for
};

// The last case, traced: samples 0, 1 and 2 of Mars cost three positions, and taking 2 lets 0 go,
// so asking for 0 again costs a fourth.
const SequenceCase SequenceCases[] = {
    {"OneInstantAskedAgain", {{Sun, 0}, {Sun, 0}, {Sun, 0}}, 1},
    {"BothEndsOfAStepAskedByTwoPairs", {{Sun, 0}, {Sun, 1}, {Sun, 0}, {Sun, 1}}, 2},
    {"BodiesKeptApart", {{Sun, 0}, {Moon, 0}, {Sun, 0}, {Moon, 0}, {Moon, 1}, {Sun, 1}}, 4},
    // A pair woken late asks for the step's start after another took its end; the next
    // step needs that end again, so the start is the one let go.
    {"CatchUpLetsGoOfTheEarlierInstant", {{Sun, 1}, {Sun, 0}, {Sun, 1}, {Sun, 2}, {Sun, 1}, {Sun, 2}}, 3},
    {"ThirdInstantForgetsTheFirst", {{Mars, 0}, {Mars, 1}, {Mars, 2}, {Mars, 0}}, 4},
};

class BodySampleCacheTest : public testing::TestWithParam<SequenceCase> {};

TEST_P(BodySampleCacheTest, ComputesEachBodyOnceAtEachKeptInstantAndGivesTheEphemerisPositions)
{
    const auto ephemeris = Equatorial();
    const Location observer = Greenwich();
    const double start = JulianDay(2024, 3, 1);
    auto instant = [&](int sample) { return start + 0.25 * sample; };

    SwissEphemerisCallLog log;
    // One position may take several calls, so a direct ask measures how many. At 2 calls each, a
    // case of 3 computed positions would expect 6.
    ephemeris->GetBodyPos(Sun, start, observer);
    const std::size_t callsPerPosition = PositionCalls(log);
    ASSERT_GT(callsPerPosition, 0u);

    BodySampleCache cache(*ephemeris, observer);
    std::vector<BodyPosition> given;
    for (const Ask& ask : GetParam().Asks)
        given.push_back(cache.At(ask.BodyNbr, instant(ask.Sample)));
    EXPECT_EQ(PositionCalls(log), GetParam().Computed * callsPerPosition);

    const auto fresh = Equatorial();
    for (std::size_t i = 0; i < given.size(); ++i) {
        const Ask& ask = GetParam().Asks[i];
        EXPECT_TRUE(SameBits(given[i], fresh->GetBodyPos(ask.BodyNbr, instant(ask.Sample), observer)))
            << "ask " << i << ": body " << ask.BodyNbr << " at sample " << ask.Sample;
    }
}

INSTANTIATE_TEST_SUITE_P(, BodySampleCacheTest, testing::ValuesIn(SequenceCases),
                         [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt::test
