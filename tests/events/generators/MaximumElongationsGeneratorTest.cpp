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

using namespace test;

template <typename Generator = MaximumElongationsGenerator>
std::shared_ptr<Generator> Make(const LocalDateTime& start, const LocalDateTime& end)
{
    return std::make_shared<Generator>(TropicalEphemeris(CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic),
                                       Greenwich(), start, end, nullptr);
}

struct Published {
    double julDayNbr;
    EventType type;
    double elongation;
};

class MaximumElongationsGeneratorTest : public PoolTest {};

// Mercury's greatest elongations of 2024 (USNO; In-The-Sky.org). The almanacs give the
// greatest angular distance, this search the greatest difference in longitude; Mercury's
// latitude moves the two by up to a day and a fraction of a degree.
TEST_F(MaximumElongationsGeneratorTest, MercuryGreatestElongationsOf2024)
{
    using enum EventType;
    const Published published[] = {
        {JulianDay(2024, 3, 24, 12), MaxEasternElongation, 18.7},
        {JulianDay(2024, 5, 9, 12), MaxWesternElongation, 26.4},
        {JulianDay(2024, 7, 22, 12), MaxEasternElongation, 26.9},
        {JulianDay(2024, 9, 5, 12), MaxWesternElongation, 18.1},
        {JulianDay(2024, 11, 16, 12), MaxEasternElongation, 22.5},
        {JulianDay(2024, 12, 25, 12), MaxWesternElongation, 22.0},
    };
    const LocalDateTime start = Local(2024, 2, 1), end = Local(2025, 1, 1);
    const std::vector<Body> mercury = {GeoBody(Mercury)};

    std::vector<Event> all = Search(*Make(start, end), mercury);
    ASSERT_EQ(all.size(), std::size(published));
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i].EventType(), published[i].type);
        EXPECT_NEAR(DaysBetween(all[i], published[i].julDayNbr), 0.0, 1.0);
        EXPECT_NEAR(std::stod(all[i].EventMetrics()[6]), published[i].elongation, 0.5);
    }

    std::vector<Event> western = Search(*Make<MaxWesternElongationGenerator>(start, end), mercury);
    std::vector<Event> eastern = Search(*Make<MaxEasternElongationGenerator>(start, end), mercury);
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
    EXPECT_TRUE(Search(*Make(Local(2024, 3, 1), Local(2024, 3, 3)), {GeoBody(Sun)}).empty());
    EXPECT_TRUE(Search(*Make(Local(2024, 3, 24, 0), Local(2024, 3, 24, 0, 59)),
                             {GeoBody(Mercury)})
                    .empty());
    EXPECT_TRUE(Search(*Make(Local(2024, 4, 1), Local(2024, 3, 1)), {GeoBody(Mercury)}).empty());
}

TEST_F(MaximumElongationsGeneratorTest, CancelledSearchReturnsNoEvents)
{
    auto generator = Make(Local(2024, 3, 1), Local(2024, 4, 1));
    ExpectCancelledAtFirstReport(*generator, {GeoBody(Mercury)});
}

}  // namespace
}  // namespace orbalt
