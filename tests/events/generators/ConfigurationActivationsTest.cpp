/*
 * Checks the searches that look for a figure of transiting bodies while one of them stands near a
 * natal body. A test fills an ActivationSearch, FindActivations picks the generator for its kind,
 * and RunActivation waits for the events. The tests then compare the event's columns with
 * positions computed again from an ephemeris, and its instant with the one the plain search finds
 * for the same bodies and dates.
 */
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigurationSearchSupport.h"
#include "TestSupport.h"
#include "events/generators/GrandTrineActivationsGenerator.h"
#include "events/generators/StelliumActivationsGenerator.h"
#include "events/generators/TSquareActivationsGenerator.h"
#include "events/generators/YodActivationsGenerator.h"
#include "filter_script/FilterBodyPositions.h"

namespace orbalt {
namespace {

using namespace test;
using Kind = ConfigurationFigure::Kind;

// The defaults serve cases that do not care about the birthplace and give only a date. The date is
// local time in the given zone, so with the default zone it is UTC as it stands.
NatalRecord BornAt(LocalDateTime natalDateTime, std::string zone = "Etc/UTC", double latitude = 51.4769,
                   double longitude = 0.0)
{
    return NatalRecord("Native", natalDateTime, std::move(zone), "Birthplace", latitude, longitude, 0.0);
}

// Tests fill this by position in braces, so the order of the fields matters: the two orbs are both
// plain doubles, and exchanging them would still compile. The aspect orb bounds the figure itself,
// the transit orb the distance between a natal body and a transiting one.
struct ActivationSearch {
    Kind kind;
    std::vector<int> transiting;
    LocalDateTime start, end;
    double aspectOrb;
    NatalRecord natal;
    std::vector<int> natalBodies;
    double transitOrb;
    std::shared_ptr<IFilterScriptRunner> filter = nullptr;
};

template <typename Generator>
std::vector<Event> RunActivation(const std::shared_ptr<Ephemeris>& ephemeris, const Location& location,
                                 const ActivationSearch& s)
{
    auto generator = std::make_shared<Generator>(ephemeris, location, s.start, s.end, s.filter);
    std::vector<Body> bodies = Bodies(*ephemeris, s.transiting);
    // The same list goes in for all three places of the figure, so a case need not say which body
    // takes which place. Waiting on the result here also brings an error of the search to the
    // caller, which the test of refused natal dates depends on.
    return generator
        ->GetAsync(s.aspectOrb, s.natal, s.natal.NatalDateTime(), s.transitOrb, bodies, bodies, bodies,
                   Bodies(*ephemeris, s.natalBodies), [](int) {}, {})
        .get();
}

std::vector<Event> FindActivations(const std::shared_ptr<Ephemeris>& ephemeris, const ActivationSearch& s,
                                   const Location& location = Greenwich())
{
    // Each case returns, so a kind without a case of its own would end in the empty list below and
    // look like a search that found nothing.
    switch (s.kind) {
    case Kind::GrandTrine:
        return RunActivation<GrandTrineActivationsGenerator>(ephemeris, location, s);
    case Kind::TSquare:
        return RunActivation<TSquareActivationsGenerator>(ephemeris, location, s);
    case Kind::Yod:
        return RunActivation<YodActivationsGenerator>(ephemeris, location, s);
    case Kind::Stellium:
        return RunActivation<StelliumActivationsGenerator>(ephemeris, location, s);
    }
    return {};
}

// The plain search on the same bodies and range, to compare instants with.
std::vector<Event> FindPlain(const std::shared_ptr<Ephemeris>& ephemeris, const ActivationSearch& s)
{
    // The natal data, the transit orb and the filter of the search play no part here; only the
    // figure, its orb and the dates are carried over.
    std::vector<Body> bodies = Bodies(*ephemeris, s.transiting);
    return FindConfigurations(ephemeris, {s.kind, bodies, bodies, bodies, s.start, s.end, s.aspectOrb});
}

class ConfigurationActivationTest : public PoolTest {
protected:
    // The Capricorn stellium of January 2020 (Sun, Saturn and Pluto near 22°48'
    // Capricorn on 13 January), over a native born a year earlier, whose Sun stood there.
    ActivationSearch CapricornStellium() const
    {
        // At this transit orb of 1 degree the natal Sun is in reach and the natal Moon is not.
        // Tests start from these values and change only the fields they are about.
        return {Kind::Stellium,
                {Sun, Saturn, Pluto},
                Local(2019, 12, 1),
                Local(2020, 2, 15),
                3.0,
                BornAt(Local(2019, 1, 13, 12)),
                {Sun, Moon},
                1.0};
    }

    std::shared_ptr<Ephemeris> ephemeris = TropicalEphemeris();
};

// Each figure found over a native whose Sun one of its bodies stands on; the Moon of the
// same chart is far from all three.
struct ActivationCase {
    const char* name;
    Kind kind;
    std::vector<int> transiting;
    LocalDateTime start, end;
    double aspectOrb;
    // Chosen by the day of the year, which settles where the natal Sun stands: near 26 June it is
    // about 5 degrees into Cancer, where Jupiter stands in the trine of 2013. The year matters
    // little for the Sun, but it does move the natal Moon.
    LocalDateTime born;
    double transitOrb;
    EventType type;
};

// gtest calls this to show the parameter in its messages; without it the struct would be printed
// as raw bytes.
void PrintTo(const ActivationCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfigurationActivationKindTest : public ConfigurationActivationTest,
                                        public testing::WithParamInterface<ActivationCase> {};

TEST_P(ConfigurationActivationKindTest, ActivatesTheNatalSunOnlyAtTheFiguresMoment)
{
    const ActivationCase& c = GetParam();
    // The Moon leads the natal list, so a search that gave up at the first body out of reach would
    // miss the Sun and fail.
    ActivationSearch search{c.kind,      c.transiting,   c.start,          c.end,
                            c.aspectOrb, BornAt(c.born), {Moon, Sun, Sun}, c.transitOrb};
    std::vector<Event> events = FindActivations(ephemeris, search);
    // The Sun listed twice still gives one event.
    ASSERT_EQ(events.size(), 1u);
    const Event& event = events[0];
    EXPECT_EQ(event.EventType(), c.type);
    // Column 21 holds the natal body's name and column 22 its longitude.
    EXPECT_EQ(event.EventMetrics()[21], "Sun");
    EXPECT_NE(event.EventDescription().find(" activates natal Sun "), std::string::npos);
    ExpectConfigurationHolds(event, c.kind, c.aspectOrb, *ephemeris, Greenwich());

    // The natal columns show the natal Sun; a transiting body stands on it, the natal Moon
    // is out of reach.
    const double natalJulianDay = DateTimeUTC(c.born, "Etc/UTC").JulianDayNbr();
    const double natalSun = ephemeris->GetBodyPos(Sun, natalJulianDay, search.natal).Longitude;
    const double natalMoon = ephemeris->GetBodyPos(Moon, natalJulianDay, search.natal).Longitude;
    // The bound is just over half a unit of the fifth decimal, so a longitude rounded to five
    // decimals passes: 94.947954 shown as 94.94795 is off by 0.000004.
    EXPECT_NEAR(NumberAt(event, 22), natalSun, 0.0000051);
    RecomputedTriad triad = Recompute(event, *ephemeris, Greenwich());
    double nearestToSun = 360, nearestToMoon = 360;
    // The natal body has to be near only one of the three, whichever that is, so the smallest
    // distance counts. For the Moon the smallest must still exceed the orb, which puts all three
    // out of its reach.
    for (double longitude : triad.Longitudes) {
        nearestToSun = std::min(nearestToSun, Arc(longitude, natalSun));
        nearestToMoon = std::min(nearestToMoon, Arc(longitude, natalMoon));
    }
    EXPECT_LE(nearestToSun, c.transitOrb);
    EXPECT_GT(nearestToMoon, c.transitOrb);

    // The same moment as the plain search's (its refinement differs, not its answer).
    std::vector<Event> plain = FindPlain(ephemeris, search);
    // The plain search must find exactly one figure in the range too; otherwise the comparison
    // could pair the activation with a different one.
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].EventMetrics()[0], event.EventMetrics()[0]);
    // A millionth of a day is about 0.09 seconds, which is all the two refinements may differ by.
    EXPECT_NEAR(plain[0].DateTimeUtc().JulianDayNbr(), event.DateTimeUtc().JulianDayNbr(), 1e-6);
}

// A new case needs a range of dates that holds a single event of its figure, because both searches
// are expected to give exactly one. Its birth date must put the Sun within the transit orb of one
// of the bodies and leave the Moon outside it.
INSTANTIATE_TEST_SUITE_P(Kinds, ConfigurationActivationKindTest,
                         testing::Values(
                             // The grand water trine of July 2013: Jupiter at 4°57' Cancer.
                             ActivationCase{"GrandTrine",
                                            Kind::GrandTrine,
                                            {Jupiter, Saturn, Neptune},
                                            Local(2013, 5, 1),
                                            Local(2013, 10, 1),
                                            3.0,
                                            Local(1990, 6, 26, 12),
                                            1.0,
                                            EventType::GrandTrineActivation},
                             // The cardinal T-square of August 2010: Pluto at 2°59' Capricorn.
                             ActivationCase{"TSquare",
                                            Kind::TSquare,
                                            {Jupiter, Saturn, Pluto},
                                            Local(2010, 4, 1),
                                            Local(2010, 11, 1),
                                            3.0,
                                            Local(2000, 12, 24, 12),
                                            1.0,
                                            EventType::TSquareActivation},
                             // Mars and Jupiter quincunx Pluto at 4°37' Capricorn, February 2010.
                             ActivationCase{"Yod",
                                            Kind::Yod,
                                            {Mars, Jupiter, Pluto},
                                            Local(2010, 1, 1),
                                            Local(2010, 4, 1),
                                            1.0,
                                            Local(2000, 12, 26, 12),
                                            1.0,
                                            EventType::YodActivation},
                             ActivationCase{"Stellium",
                                            Kind::Stellium,
                                            {Sun, Saturn, Pluto},
                                            Local(2019, 12, 1),
                                            Local(2020, 2, 15),
                                            3.0,
                                            Local(2019, 1, 13, 12),
                                            1.0,
                                            EventType::StelliumActivation}),
                         [](const testing::TestParamInfo<ActivationCase>& info) {
                             // The name becomes the last part of the test's name, so it must be
                             // unique among the cases and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

TEST_F(ConfigurationActivationTest, TheTransitOrbIsItsOwn)
{
    // The natal Sun of 26 December 2000 lies about 2° from Pluto in the T-square of
    // August 2010: within a transit orb of 3°, not of 1°.
    ActivationSearch search{Kind::TSquare,
                            {Jupiter, Saturn, Pluto},
                            Local(2010, 4, 1),
                            Local(2010, 11, 1),
                            3.0,
                            BornAt(Local(2000, 12, 26, 12)),
                            {Sun},
                            1.0};
    // The aspect orb is already 3 degrees here. If it were used for the natal distance of about 2
    // degrees as well, this first search would find the event; only the transit orb changes before
    // the second.
    EXPECT_TRUE(FindActivations(ephemeris, search).empty());
    search.transitOrb = 3.0;
    EXPECT_EQ(FindActivations(ephemeris, search).size(), 1u);
}

TEST_F(ConfigurationActivationTest, EmptyNatalListFindsNothing)
{
    ActivationSearch search = CapricornStellium();
    // The figure itself still lies within the dates, so the empty result comes from the natal list
    // alone.
    search.natalBodies = {};
    EXPECT_TRUE(FindActivations(ephemeris, search).empty());
}

TEST_F(ConfigurationActivationTest, NatalDateOutsideTheSupportedRangeIsRefused)
{
    // The second date looks in range as written, but 05:00 on the first day of year 1 in Tokyo is
    // still the day before in UTC. It is refused only if the limit is applied after the zone.
    for (NatalRecord natal : {BornAt(Local(3600, 1, 1)), BornAt(Local(1, 1, 1, 5), "Asia/Tokyo")}) {
        ActivationSearch search = CapricornStellium();
        search.natal = natal;
        try {
            FindActivations(ephemeris, search);
            // FAIL returns from the test, so the first date wrongly accepted ends it, and neither
            // the other date nor the unknown zone is tried.
            FAIL() << "accepted a natal date outside the range";
        } catch (const ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "Natal Date");
            EXPECT_STREQ(error.what(),
                         "Natal Date must be between 0001-01-01T00:00:00.000 and 3500-01-01T00:00:00.000.");
        }
    }
    // The date here is well inside the range, so the zone is the only thing left to refuse, and it
    // has an error type of its own.
    ActivationSearch unknownZone = CapricornStellium();
    unknownZone.natal = BornAt(Local(1990, 1, 1), "Nowhere/Atlantis");
    EXPECT_THROW(FindActivations(ephemeris, unknownZone), TimeZoneNotFoundError);
}

TEST_F(ConfigurationActivationTest, FilterRejectsOneNatalBodyAndKeepsTheOther)
{
    ActivationSearch search = CapricornStellium();
    search.transitOrb = 179.999;  // every natal body is in reach
    // Rejects the event whose last position (the natal one) is the natal Moon's.
    auto filter = Filter([](const FilterBodyPositions& globals) {
        // The figure's three bodies come before it, which leaves the fourth name to the natal
        // body.
        const std::optional<BodyPosition>& natal = *globals.Find("Body4");
        // An absent fourth body would pass, so the filter turns away the natal Moon and nothing
        // else.
        return !(natal && natal->BodyNbr == Moon);
    });
    search.filter = filter;
    std::vector<Event> events = FindActivations(ephemeris, search);
    // One figure with two natal bodies in reach makes two runs. A filter run once per figure would
    // give 1 and could not keep the Sun while dropping the Moon.
    EXPECT_EQ(filter->Runs(), 2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].EventMetrics()[21], "Sun");
}

TEST_F(ConfigurationActivationTest, TopocentricNatalChartIsSeenFromTheBirthplace)
{
    // Born in Sydney, studied from Greenwich: the natal Moon's parallax differs by about a
    // degree from the geocentric one, the transiting bodies are seen from Greenwich.
    auto topocentric = TropicalEphemeris(CoordinateOrigin::Topocentric);
    ActivationSearch search = CapricornStellium();
    search.natal = BornAt(Local(2019, 1, 13, 12), "Australia/Sydney", -33.8688, 151.2093);
    search.natalBodies = {Moon};
    // Nearly half a circle, so the Moon is in reach wherever it stands and the event cannot be
    // lost to the orb.
    search.transitOrb = 179.999;
    std::vector<Event> events = FindActivations(topocentric, search);
    ASSERT_EQ(events.size(), 1u);

    // Noon in Sydney in January is 01:00 UTC, as summer time there is eleven hours ahead. Reading
    // the birth time as UTC would move the Moon by several degrees.
    const double natalJulianDay = DateTimeUTC(search.natal.NatalDateTime(), "Australia/Sydney").JulianDayNbr();
    auto reference = TropicalEphemeris(CoordinateOrigin::Topocentric);
    // The observer is set to the birthplace before the natal Moon is read, and to Greenwich before
    // the figure is checked. Exchanging the two would compare each with the sky of the other
    // place.
    reference->SetTopocentricLocation(search.natal);
    double natalMoon = reference->GetBodyPos(Moon, natalJulianDay, search.natal).Longitude;
    EXPECT_NEAR(NumberAt(events[0], 22), natalMoon, 0.0000051);
    double geocentricMoon = ephemeris->GetBodyPos(Moon, natalJulianDay, search.natal).Longitude;
    // Shows that the check above can tell the two apart: a geocentric Moon would miss by more than
    // 0.1 degrees, against a tolerance of 0.0000051.
    EXPECT_GT(Arc(natalMoon, geocentricMoon), 0.1);

    reference->SetTopocentricLocation(Greenwich());
    ExpectConfigurationHolds(events[0], Kind::Stellium, 3.0, *reference, Greenwich());
}

}  // namespace
}  // namespace orbalt
