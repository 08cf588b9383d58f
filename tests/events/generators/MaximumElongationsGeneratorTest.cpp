#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/generators/MaxEasternElongationGenerator.h"
#include "events/generators/MaxWesternElongationGenerator.h"
#include "events/generators/MaximumElongationsGenerator.h"

namespace orbalt {
namespace {

using test::GeoBody;

constexpr int SunNbr = 0;
constexpr int MercuryNbr = 2;

template <typename Generator = MaximumElongationsGenerator>
std::shared_ptr<Generator> Make(const LocalDateTime& start, const LocalDateTime& end)
{
    return std::make_shared<Generator>(test::TropicalEphemeris(CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic),
                                       test::Greenwich(), start, end, nullptr);
}

struct Published {
    double julDayNbr;
    EventType type;
    double elongation;
};

class MaximumElongationsGeneratorTest : public test::PoolTest {};

// Mercury's greatest elongations of 2024 (USNO; In-The-Sky.org). The almanacs give the
// greatest angular distance, this search the greatest difference in longitude; Mercury's
// latitude moves the two by up to a day and a fraction of a degree.
TEST_F(MaximumElongationsGeneratorTest, MercuryGreatestElongationsOf2024)
{
    using enum EventType;
    const Published published[] = {
        {test::JulianDay(2024, 3, 24, 12), MaxEasternElongation, 18.7},
        {test::JulianDay(2024, 5, 9, 12), MaxWesternElongation, 26.4},
        {test::JulianDay(2024, 7, 22, 12), MaxEasternElongation, 26.9},
        {test::JulianDay(2024, 9, 5, 12), MaxWesternElongation, 18.1},
        {test::JulianDay(2024, 11, 16, 12), MaxEasternElongation, 22.5},
        {test::JulianDay(2024, 12, 25, 12), MaxWesternElongation, 22.0},
    };
    const LocalDateTime start = test::Local(2024, 2, 1), end = test::Local(2025, 1, 1);
    const std::vector<Body> mercury = {GeoBody(MercuryNbr)};

    std::vector<Event> all = test::Search(*Make(start, end), mercury);
    ASSERT_EQ(all.size(), std::size(published));
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i].EventType(), published[i].type);
        EXPECT_NEAR(test::DaysBetween(all[i], published[i].julDayNbr), 0.0, 1.0);
        EXPECT_NEAR(std::stod(all[i].EventMetrics()[6]), published[i].elongation, 0.5);
    }

    std::vector<Event> western = test::Search(*Make<MaxWesternElongationGenerator>(start, end), mercury);
    std::vector<Event> eastern = test::Search(*Make<MaxEasternElongationGenerator>(start, end), mercury);
    ASSERT_EQ(western.size(), 3u);
    ASSERT_EQ(eastern.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(eastern[i].DateTimeUtc().JulianDayNbr(), all[2 * i].DateTimeUtc().JulianDayNbr());
        EXPECT_EQ(western[i].DateTimeUtc().JulianDayNbr(), all[2 * i + 1].DateTimeUtc().JulianDayNbr());
    }
}

// The Sun's speed relative to itself is exactly zero: it never turns.
TEST_F(MaximumElongationsGeneratorTest, SunHasNoElongationAndShortRangesHaveNoSamples)
{
    EXPECT_TRUE(test::Search(*Make(test::Local(2024, 3, 1), test::Local(2024, 3, 3)), {GeoBody(SunNbr)}).empty());
    EXPECT_TRUE(test::Search(*Make(test::Local(2024, 3, 24, 0), test::Local(2024, 3, 24, 0, 59)),
                             {GeoBody(MercuryNbr)})
                    .empty());
    EXPECT_TRUE(test::Search(*Make(test::Local(2024, 4, 1), test::Local(2024, 3, 1)), {GeoBody(MercuryNbr)}).empty());
}

TEST_F(MaximumElongationsGeneratorTest, CancelledSearchReturnsNoEvents)
{
    auto generator = Make(test::Local(2024, 3, 1), test::Local(2024, 4, 1));
    test::ExpectCancelledAtFirstReport(*generator, {GeoBody(MercuryNbr)});
}

}  // namespace
}  // namespace orbalt
