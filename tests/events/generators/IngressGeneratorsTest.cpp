#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/NumberFormat.h"
#include "ephemeris/NatalRecord.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/HotspotTransitsGenerator.h"
#include "events/generators/HouseIngressesGenerator.h"
#include "events/factories/SignIngressEventFactory.h"
#include "events/generators/SignIngressesGenerator.h"

namespace orbalt {
namespace {

using namespace test;

class SignIngressesGeneratorTest : public PoolTest {};
class HotspotTransitsGeneratorTest : public PoolTest {};
class HouseIngressesGeneratorTest : public PoolTest {};

// Column positions in the rows of the three factories.
constexpr std::size_t BodySignColumn = 2, DegreeColumn = 6, SignColumn = 7, HouseColumn = 8;

std::vector<Event> SignIngresses(std::shared_ptr<Ephemeris> ephemeris, std::initializer_list<int> bodies,
                                 const LocalDateTime& start, const LocalDateTime& end,
                                 std::shared_ptr<IFilterScriptRunner> filter = nullptr,
                                 ProgressCallback progress = IgnoreProgress())
{
    auto generator =
        std::make_shared<SignIngressesGenerator>(ephemeris, Greenwich(), start, end, std::move(filter));
    return Await(generator->GetAsync(Bodies(*ephemeris, bodies), std::move(progress), {}));
}

// --- Sign ingresses --------------------------------------------------------------------

// USNO, "Earth's Seasons and Apsides" 2024: March equinox 03:06 UT on 20 March, June
// solstice 20:51 UT on 20 June; almanacs give the Sun's entry into Taurus at 13:59 UT on
// 19 April and into Gemini at 12:59 UT on 20 May.
TEST_F(SignIngressesGeneratorTest, SunEntersEachSignAtThePublishedInstant)
{
    ProgressLog progress;
    std::vector<Event> events =
        SignIngresses(Geocentric(), {Sun}, Local(2024, 3, 1), Local(2024, 7, 1), nullptr, progress.Callback());

    ASSERT_EQ(events.size(), 4u);
    EXPECT_NEAR(MinutesFrom(events[0], 2024, 3, 20, 3, 6), 0.0, 1.0);
    EXPECT_NEAR(MinutesFrom(events[1], 2024, 4, 19, 13, 59), 0.0, 1.0);
    EXPECT_NEAR(MinutesFrom(events[2], 2024, 5, 20, 12, 59), 0.0, 1.0);
    EXPECT_NEAR(MinutesFrom(events[3], 2024, 6, 20, 20, 51), 0.0, 1.0);
    const char* signs[] = {"Aries", "Taurus", "Gemini", "Cancer"};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].EventType(), EventType::SignIngress);
        EXPECT_EQ(events[i].EventMetrics()[SignColumn], signs[i]);
        EXPECT_EQ(events[i].EventMetrics()[DegreeColumn], NumberFormat::Format(30.0 * i, "0.00000"));
    }
    std::vector<int> percents = progress.Percents();
    ASSERT_FALSE(percents.empty());
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.back(), 100);
}

// Mercury's 2024 ingresses as US calendars publish them: into Virgo on 25 July 15:42 PDT
// (22:42 UT), back into Leo after its retrograde station at 4 Virgo on 14 August 17:15
// PDT (00:15 UT on the 15th), into Virgo again on 9 September (into Libra only on 26
// September).
TEST_F(SignIngressesGeneratorTest, RetrogradeBodyCrossingABoundaryThreeTimesEntersThePreviousSignOnTheWayBack)
{
    std::vector<Event> events = SignIngresses(Geocentric(), {Mercury}, Local(2024, 7, 10), Local(2024, 9, 20));

    ASSERT_EQ(events.size(), 3u);
    EXPECT_NEAR(MinutesFrom(events[0], 2024, 7, 25, 22, 42), 0.0, 2.0);
    EXPECT_NEAR(MinutesFrom(events[1], 2024, 8, 15, 0, 15), 0.0, 2.0);
    EXPECT_EQ(events[2].DateTimeUtc().Month(), 9);
    EXPECT_EQ(events[2].DateTimeUtc().Day(), 9);
    const char* signs[] = {"Virgo", "Leo", "Virgo"};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(events[i].EventMetrics()[SignColumn], signs[i]);
    EXPECT_EQ(events[1].EventMetrics()[BodySignColumn].back(), 'R');
    EXPECT_TRUE(events[1].EventDescription().ends_with(" ingresses Leo.")) << events[1].EventDescription();
}

// On the equatorial plane the boundaries are right ascensions. The Sun's right ascension
// equals its longitude at the equinox and the solstice, so those instants stay as
// published; 30 degrees of right ascension come at a longitude of atan(tan 30 / cos e) =
// 32.2 degrees, two days after the ecliptic ingress into Taurus.
TEST_F(SignIngressesGeneratorTest, EquatorialPlaneComparesRightAscensionWithTheBoundaries)
{
    std::vector<Event> events = SignIngresses(Geocentric(ReferencePlane::Equatorial), {Sun},
                                              Local(2024, 3, 1), Local(2024, 7, 1));

    ASSERT_EQ(events.size(), 4u);
    EXPECT_NEAR(MinutesFrom(events[0], 2024, 3, 20, 3, 6), 0.0, 1.0);
    EXPECT_NEAR(MinutesFrom(events[3], 2024, 6, 20, 20, 51), 0.0, 1.0);
    double daysAfterEclipticIngress = MinutesFrom(events[1], 2024, 4, 19, 13, 59) / 1440.0;
    EXPECT_GT(daysAfterEclipticIngress, 1.8);
    EXPECT_LT(daysAfterEclipticIngress, 2.6);
    EXPECT_EQ(events[1].EventMetrics()[SignColumn], "Taurus");
    SignIngressEventFactory factory(ReferencePlane::Equatorial);
    EXPECT_EQ(factory.Metrics()[DegreeColumn].Header, "Sign Boundary Right Asc");
}

TEST_F(SignIngressesGeneratorTest, FilterSeesTheCrossingBodyAndDropsRejectedIngresses)
{
    auto filter = Filter([](const FilterBodyPositions& globals) {
        const BodyPosition& body = EventBody(globals, "Body");
        return body.BodyNbr == Sun && body.Longitude < 45.0;
    });
    std::vector<Event> events = SignIngresses(Geocentric(), {Sun}, Local(2024, 3, 1), Local(2024, 7, 1), filter);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].EventMetrics()[SignColumn], "Aries");
    EXPECT_EQ(events[1].EventMetrics()[SignColumn], "Taurus");
    EXPECT_EQ(filter->Runs(), 4);
}

TEST_F(SignIngressesGeneratorTest, FilterRejectingEverythingGivesNoEventsButStillReportsProgress)
{
    ProgressLog progress;
    std::vector<Event> events = SignIngresses(Geocentric(), {Sun}, Local(2024, 3, 1), Local(2024, 7, 1),
                                              Filter([](const FilterBodyPositions&) { return false; }),
                                              progress.Callback());
    EXPECT_TRUE(events.empty());
    ASSERT_FALSE(progress.Percents().empty());
    EXPECT_EQ(progress.Percents().back(), 100);
}

// --- Hotspot transits ------------------------------------------------------------------

// The equinox and solstice instants of 2024 (USNO) are the Sun's transits of 0 and 90
// degrees. Degrees are read modulo 360 (450, 810 and -270 are 90), and each listed degree
// gives its own event, written with its degree within the circle.
TEST_F(HotspotTransitsGeneratorTest, EachListedDegreeGivesItsEventAndDegreesBeyondOneTurnWrap)
{
    auto ephemeris = Geocentric();
    auto generator = std::make_shared<HotspotTransitsGenerator>(ephemeris, Greenwich(), Local(2024, 3, 1),
                                                                Local(2024, 7, 1), nullptr);
    std::vector<double> hotspots = {0.0, 90.0, 360.0, 450.0, 810.0, -270.0};
    std::vector<Event> events =
        Await(generator->GetAsync(Bodies(*ephemeris, {Sun}), hotspots, IgnoreProgress(), {}));

    ASSERT_EQ(events.size(), 6u);
    int atEquinox = 0, atSolstice = 0;
    for (const Event& event : events) {
        EXPECT_EQ(event.EventType(), EventType::HotspotTransit);
        if (std::abs(MinutesFrom(event, 2024, 3, 20, 3, 6)) <= 1.0)
            ++atEquinox;
        else if (std::abs(MinutesFrom(event, 2024, 6, 20, 20, 51)) <= 1.0)
            ++atSolstice;
    }
    EXPECT_EQ(atEquinox, 2);
    EXPECT_EQ(atSolstice, 4);
    for (const Event& event : events)
        EXPECT_TRUE(event.EventMetrics()[DegreeColumn] == "0.00000" || event.EventMetrics()[DegreeColumn] == "90.00000")
            << event.EventMetrics()[DegreeColumn];
}

// --- House ingresses -------------------------------------------------------------------

// Born at Greenwich on 2000-01-01 12:00 UT: sidereal time 18h42m, so the Ascendant lies in
// Aries (about 23 degrees) and the whole-sign cusps are the sign boundaries 0, 30, ...,
// 330. The house ingresses are then the sign ingresses: house 1 at the March equinox,
// house 4 at the June solstice (USNO 2024).
NatalRecord AriesRisingNatal(const std::string& timeZoneId = "Europe/London")
{
    return NatalRecord("Aries rising", Local(2000, 1, 1, 12, 0), timeZoneId, "Greenwich", 51.4769, 0.0, 0.0);
}

std::vector<Event> HouseIngresses(std::shared_ptr<Ephemeris> ephemeris, const NatalRecord& natal,
                                  const LocalDateTime& natalDateTime, std::initializer_list<int> bodies,
                                  const LocalDateTime& start, const LocalDateTime& end,
                                  const Location& location = Greenwich())
{
    auto generator = std::make_shared<HouseIngressesGenerator>(ephemeris, location, start, end, nullptr);
    generator->SetHouseSystem(HouseSystem::WholeSign);
    return Await(generator->GetAsync(natal, natalDateTime, Bodies(*ephemeris, bodies), IgnoreProgress(), {}));
}

TEST_F(HouseIngressesGeneratorTest, SunEntersTheWholeSignHousesAtThePublishedIngresses)
{
    NatalRecord natal = AriesRisingNatal();
    std::vector<Event> events = HouseIngresses(Geocentric(), natal, natal.NatalDateTime(), {Sun},
                                               Local(2024, 3, 1), Local(2024, 7, 1));

    ASSERT_EQ(events.size(), 4u);
    EXPECT_NEAR(MinutesFrom(events[0], 2024, 3, 20, 3, 6), 0.0, 1.0);
    EXPECT_NEAR(MinutesFrom(events[3], 2024, 6, 20, 20, 51), 0.0, 1.0);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i].EventType(), EventType::HouseIngress);
        EXPECT_EQ(events[i].EventMetrics()[HouseColumn], std::to_string(i + 1));
    }
}

// Mercury's 2024 crossings of 150 degrees (see the sign ingresses above): forward into the
// sixth house on 25 July, back into the fifth on 15 August (UT), forward again on 9 September.
TEST_F(HouseIngressesGeneratorTest, BackwardCrossingEntersTheHouseBefore)
{
    NatalRecord natal = AriesRisingNatal();
    std::vector<Event> events = HouseIngresses(Geocentric(), natal, natal.NatalDateTime(), {Mercury},
                                               Local(2024, 7, 10), Local(2024, 9, 20));

    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].EventMetrics()[HouseColumn], "6");
    EXPECT_EQ(events[1].EventMetrics()[HouseColumn], "5");
    EXPECT_EQ(events[2].EventMetrics()[HouseColumn], "6");
    EXPECT_NEAR(MinutesFrom(events[1], 2024, 8, 15, 0, 15), 0.0, 2.0);
}

// Topocentric: the cusps belong to the natal place, the Moon is seen from the study's
// place. At each ingress the Moon seen from the study's place stands on the cusp, while
// from the natal place (Sydney) it is off by the parallax.
TEST_F(HouseIngressesGeneratorTest, TopocentricMoonIsSeenFromTheStudyPlace)
{
    NatalRecord natal("Sydney", Local(2000, 1, 1, 23, 0), "Australia/Sydney", "Sydney", -33.87, 151.21, 0.0);
    Location study = Greenwich();
    std::vector<Event> events =
        HouseIngresses(Topocentric(), natal, natal.NatalDateTime(), {Moon}, Local(2024, 1, 1), Local(2024, 1, 29),
                       study);
    ASSERT_GE(events.size(), 12u);

    auto reference = Topocentric();
    for (const Event& event : events) {
        double cusp = std::stod(event.EventMetrics()[DegreeColumn]);
        double jd = event.DateTimeUtc().JulianDayNbr();
        reference->SetTopocentricLocation(study);
        double fromStudy = reference->GetBodyPos(Moon, jd, study).Longitude;
        reference->SetTopocentricLocation(natal);
        double fromNatalPlace = reference->GetBodyPos(Moon, jd, natal).Longitude;
        EXPECT_LT(ZodiacMath::Separation(fromStudy, cusp), 1e-5);
        EXPECT_GT(ZodiacMath::Separation(fromNatalPlace, cusp), 0.1);
    }
    Ephemeris::ResetThread();
}

TEST_F(HouseIngressesGeneratorTest, NatalDateOutsideTheSupportedRangeFaultsTheSearch)
{
    NatalRecord natal = AriesRisingNatal();
    try {
        HouseIngresses(Geocentric(), natal, Local(3600, 1, 1), {Sun}, Local(2024, 3, 1), Local(2024, 4, 1));
        FAIL() << "expected an out-of-range error";
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_STREQ(error.what(),
                     "Natal Date must be between 0001-01-01T00:00:00.000 and 3500-01-01T00:00:00.000.");
        EXPECT_EQ(error.ParamName(), "Natal Date");
    }
}

TEST_F(HouseIngressesGeneratorTest, UnknownNatalZoneFaultsTheSearch)
{
    NatalRecord natal = AriesRisingNatal("Atlantis/Poseidonia");
    EXPECT_THROW(HouseIngresses(Geocentric(), natal, natal.NatalDateTime(), {Sun}, Local(2024, 3, 1),
                                Local(2024, 4, 1)),
                 TimeZoneNotFoundError);
}

}  // namespace
}  // namespace orbalt
