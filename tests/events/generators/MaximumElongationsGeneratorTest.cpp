/*
 * Checks the searches for a body's greatest elongation from the Sun against published Mercury
 * dates, reference places of Venus seen from Berlin, and positions sampled around each event. Make
 * and MakeSeen build a generator for one study, Search runs it over a list of bodies, and the
 * tests then read each event's instant, type and metric 6, the elongation in degrees. The
 * one-sided generators run over the same range as the two-sided one and must return exactly its
 * events for their side. DirectedElongation recomputes the separation straight from the ephemeris,
 * so the last test does not rely on the generator's own figures.
 */
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/MaxEasternElongationGenerator.h"
#include "events/generators/MaxWesternElongationGenerator.h"
#include "events/generators/MaximumElongationsGenerator.h"

namespace orbalt {
namespace {

using namespace test;

// Without a template argument this builds the two-sided search. Naming a one-sided generator
// changes only the class, not the ephemeris, place or range, which is why results can be compared
// for exact equality.
template <typename Generator = MaximumElongationsGenerator>
std::shared_ptr<Generator> Make(const LocalDateTime& start, const LocalDateTime& end)
{
    return std::make_shared<Generator>(TropicalEphemeris(CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic),
                                       Greenwich(), start, end, nullptr);
}

// The elongation is an unsigned size in degrees; the side of the Sun is carried by the type alone.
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
    // Rows must stay in time order and alternate east, west, beginning with east: the index
    // arithmetic at the end of the test depends on it. Each instant is set at noon UT, so a
    // tolerance of one day reaches from noon the day before to noon the day after.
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
    // A wrong count has to stop the test here, because the loop indexes the published table with
    // the event's position.
    ASSERT_EQ(all.size(), std::size(published));
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i].EventType(), published[i].type);
        EXPECT_NEAR(DaysBetween(all[i], published[i].julDayNbr), 0.0, 1.0);
        EXPECT_NEAR(std::stod(all[i].EventMetrics()[6]), published[i].elongation, 0.5);
    }

    // Each one-sided search must find its half of the six events.
    std::vector<Event> western = Search(*Make<MaxWesternElongationGenerator>(start, end), mercury);
    std::vector<Event> eastern = Search(*Make<MaxEasternElongationGenerator>(start, end), mercury);
    ASSERT_EQ(western.size(), 3u);
    ASSERT_EQ(eastern.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Even positions are eastern and odd ones western: i = 1 compares all[2], the July event,
        // with eastern[1] and all[3], the September event, with western[1].
        EXPECT_EQ(eastern[i].DateTimeUtc().JulianDayNbr(), all[2 * i].DateTimeUtc().JulianDayNbr());
        EXPECT_EQ(western[i].DateTimeUtc().JulianDayNbr(), all[2 * i + 1].DateTimeUtc().JulianDayNbr());
    }
}

// The Sun's speed relative to itself is exactly zero: it never turns.
TEST_F(MaximumElongationsGeneratorTest, SunHasNoElongationAndShortRangesHaveNoSamples)
{
    EXPECT_TRUE(Search(*Make(Local(2024, 3, 1), Local(2024, 3, 3)), {GeoBody(Sun)}).empty());
    // The range lies on 24 March, the date of a published elongation, but is only 59 minutes long.
    EXPECT_TRUE(Search(*Make(Local(2024, 3, 24, 0), Local(2024, 3, 24, 0, 59)),
                             {GeoBody(Mercury)})
                    .empty());
    // A start later than the end gives an empty result, not an error.
    EXPECT_TRUE(Search(*Make(Local(2024, 4, 1), Local(2024, 3, 1)), {GeoBody(Mercury)}).empty());
}

TEST_F(MaximumElongationsGeneratorTest, CancelledSearchReturnsNoEvents)
{
    // The range holds the elongation of 24 March, so a search that ran to its end would have an
    // event to return.
    auto generator = Make(Local(2024, 3, 1), Local(2024, 4, 1));
    ExpectCancelledAtFirstReport(*generator, {GeoBody(Mercury)});
}

// Berlin at sea level; its zone is UTC so that the study's local times are UT.
const Location Berlin("Berlin", "Etc/UTC", 52.52, 13.405, 0.0);

template <typename Generator = MaximumElongationsGenerator>
std::shared_ptr<Generator> MakeSeen(CoordinateOrigin origin, ReferencePlane plane, const LocalDateTime& start,
                                    const LocalDateTime& end)
{
    return std::make_shared<Generator>(TropicalEphemeris(origin, plane), Berlin, start, end, nullptr);
}

// Signed separation in longitude, body minus Sun, folded into -180 up to but not including 180:
// positive is east, negative west. A difference of 313 becomes -47, and exactly 180 becomes -180.
// For a topocentric ephemeris the caller sets the place first.
double DirectedElongation(Ephemeris& ephemeris, int body, double julDayNbr)
{
    const double difference = ZodiacMath::Norm360(ephemeris.GetBodyPos(body, julDayNbr, Berlin).Longitude -
                                                  ephemeris.GetBodyPos(Sun, julDayNbr, Berlin).Longitude);
    return difference >= 180.0 ? difference - 360.0 : difference;
}

// Venus seen from Berlin, from PyEphem 4.1.4 (apparent topocentric places of date, no
// refraction, sampled every ten minutes): the separation in longitude has a row of five or
// seven small tops and dips a day apart around each greatest elongation, and the highest top
// stands 1" to 8" above the others.
struct ToposCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* Name;
    int StartYear, StartMonth, StartDay, EndYear, EndMonth, EndDay;
    EventType Type;
    double JulianDay;
    double Elongation;
};

void PrintTo(const ToposCase& c, std::ostream* os) { *os << c.Name; }

// Each range leaves at least nine days on either side of its instant, enough for a whole row of
// seven daily tops.
const ToposCase toposCases[] = {
    {"January2025", 2025, 1, 1, 2025, 2, 1, EventType::MaxEasternElongation, JulianDay(2025, 1, 10, 11, 0, 50),
     47.165895},
    {"June2025", 2025, 5, 15, 2025, 6, 15, EventType::MaxWesternElongation, JulianDay(2025, 5, 31, 12, 14, 39),
     45.845435},
    {"August2026", 2026, 8, 1, 2026, 9, 1, EventType::MaxEasternElongation, JulianDay(2026, 8, 14, 12, 18, 20),
     45.877303},
};

class TopocentricElongationTest : public PoolTest, public testing::WithParamInterface<ToposCase> {};

TEST_P(TopocentricElongationTest, OneEventAtTheHighestTopOnTheBodysSide)
{
    const ToposCase& c = GetParam();
    const LocalDateTime start = Local(c.StartYear, c.StartMonth, c.StartDay);
    const LocalDateTime end = Local(c.EndYear, c.EndMonth, c.EndDay);
    const std::vector<Body> venus = {GeoBody(Venus)};
    const std::vector<Event> all =
        Search(*MakeSeen(CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic, start, end), venus);
    // The lower tops in the row must not appear as events of their own.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].EventType(), c.Type);
    // Neighbouring tops are about 1440 minutes away, so 20 minutes singles out the right one. The
    // value below cannot do so by itself: its tolerance of 0.0005 degrees is 1.8", while a lower
    // top may be only 1" short.
    EXPECT_NEAR(MinutesBetween(Instant(all[0]), c.JulianDay), 0.0, 20.0);
    EXPECT_NEAR(std::stod(all[0].EventMetrics()[6]), c.Elongation, 0.0005);

    // Each side alone gives the same event, the other side none.
    const auto western = Search(
        *MakeSeen<MaxWesternElongationGenerator>(CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic, start, end),
        venus);
    const auto eastern = Search(
        *MakeSeen<MaxEasternElongationGenerator>(CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic, start, end),
        venus);
    const auto& same = c.Type == EventType::MaxEasternElongation ? eastern : western;
    const auto& other = c.Type == EventType::MaxEasternElongation ? western : eastern;
    ASSERT_EQ(same.size(), 1u);
    // Exact equality: searching one side must not shift the instant at all.
    EXPECT_EQ(Instant(same[0]), Instant(all[0]));
    EXPECT_TRUE(other.empty());
}

INSTANTIATE_TEST_SUITE_P(VenusFromBerlin, TopocentricElongationTest, testing::ValuesIn(toposCases),
                         [](const testing::TestParamInfo<ToposCase>& info) { return std::string(info.param.Name); });

// Every origin and plane, Mercury and Venus over two years: one event per elongation (as
// many as the geocentric search finds), named by the side the body stands on, farther
// from the Sun than anything within two days of it.
struct OriginPlaneCase {
    const char* Name;
    CoordinateOrigin Origin;
    ReferencePlane Plane;
};

void PrintTo(const OriginPlaneCase& c, std::ostream* os) { *os << c.Name; }

const OriginPlaneCase originPlaneCases[] = {
    {"GeocentricEcliptic", CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic},
    {"GeocentricEquatorial", CoordinateOrigin::Geocentric, ReferencePlane::Equatorial},
    {"TopocentricEcliptic", CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic},
    {"TopocentricEquatorial", CoordinateOrigin::Topocentric, ReferencePlane::Equatorial},
};

class ElongationRowTest : public PoolTest, public testing::WithParamInterface<OriginPlaneCase> {};

TEST_P(ElongationRowTest, OneEventPerElongationOnTheBodysSide)
{
    const OriginPlaneCase& c = GetParam();
    const LocalDateTime start = Local(2025, 1, 1), end = Local(2027, 1, 1);
    for (int body : {Mercury, Venus}) {
        SCOPED_TRACE(body);
        const std::vector<Body> bodies = {GeoBody(body)};
        const std::vector<Event> all = Search(*MakeSeen(c.Origin, c.Plane, start, end), bodies);
        const std::vector<Event> geocentric =
            Search(*MakeSeen(CoordinateOrigin::Geocentric, c.Plane, start, end), bodies);
        // A differing count does not end the test, so the loop below checks the index before it
        // reads the geocentric list.
        EXPECT_EQ(all.size(), geocentric.size());
        auto ephemeris = TropicalEphemeris(c.Origin, c.Plane);
        // Must come before the first call to DirectedElongation, which reads positions but does
        // not set the place.
        ephemeris->SetTopocentricLocation(Berlin);
        for (std::size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(all[i].DateTimeUtc().JulianDayNbr());
            const double t = Instant(all[i]);
            const double directed = DirectedElongation(*ephemeris, body, t);
            EXPECT_EQ(all[i].EventType(),
                      directed > 0 ? EventType::MaxEasternElongation : EventType::MaxWesternElongation);
            if (i > 0) {
                // Two neighbours on the same side would mean that one elongation was reported
                // twice.
                EXPECT_NE(all[i].EventType(), all[i - 1].EventType());
            }
            if (i < geocentric.size()) {
                // Events are paired by position. The daily tops may carry the topocentric instant
                // away from the geocentric one, but by no more than two days.
                EXPECT_NEAR(DaysBetween(all[i], Instant(geocentric[i])), 0.0, 2.0);
            }
            // Samples every 15 minutes for two days each way, which takes in the neighbouring
            // daily tops. Sizes are compared, so one test serves both sides, and 1e-9 degrees
            // allows for rounding in samples next to the event.
            for (double offset = -2.0; offset <= 2.0; offset += 1.0 / 96.0)
                EXPECT_LE(std::fabs(DirectedElongation(*ephemeris, body, t + offset)), std::fabs(directed) + 1e-9)
                    << offset;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OriginsAndPlanes, ElongationRowTest, testing::ValuesIn(originPlaneCases),
                         [](const testing::TestParamInfo<OriginPlaneCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
