/*
 * Runs the station generators over Mercury's stations of 2024 and checks the type, order, instant
 * and metric columns of the events they return. Three parameterised suites cover mundane stations,
 * hotspot degrees and activations of natal points; each drives a combined generator and its
 * retrograde-only and direct-only counterparts through a factory held in the case. The expected
 * instants come from published data, not from a second run of the search, and share one tolerance.
 * Further fixtures check the filter's verdicts, the place a natal Moon is seen from, and the
 * errors raised for unusable natal dates. Bodies are taken from the same ephemeris object that the
 * generator searches with.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/NumberFormat.h"
#include "ephemeris/Format.h"
#include "ephemeris/NatalRecord.h"
#include "events/generators/DirectStationActivationGenerator.h"
#include "events/generators/DirectStationHotspotGenerator.h"
#include "events/generators/DirectStationsGenerator.h"
#include "events/generators/MundaneStationsGenerator.h"
#include "events/generators/RetrogradeStationActivationGenerator.h"
#include "events/generators/RetrogradeStationHotspotGenerator.h"
#include "events/generators/RetrogradeStationsGenerator.h"
#include "events/generators/StationActivationsGenerator.h"
#include "events/generators/StationHotspotsGenerator.h"

namespace orbalt {
namespace {

using namespace test;

// Column positions of the natal body's name and longitude in the activation rows.
constexpr std::size_t NatalNameColumn = 7, NatalLongitudeColumn = 8;
// Column position of the hotspot degree in the station-hotspot rows.
constexpr std::size_t HotspotColumn = 6;

// The instant is in Universal Time and leaves out the year, so a caller has to supply 2024 itself
// when it measures an event against a row.
struct PublishedStation {
    EventType Type;
    int Month, Day, Hour, Minute;
};

// Mercury's stations of 2024 as the published ephemerides give them (Astrodienst's 2024
// ephemeris; Universal Time, to the minute): retrograde at 27°13' Aries, direct at 15°58'
// Aries, retrograde at 4°06' Virgo, direct in Leo, retrograde at 22°40' Sagittarius,
// direct at 6°24' Sagittarius.
const PublishedStation Mercury2024[] = {
    {EventType::RetrogradeStation, 4, 1, 22, 14}, {EventType::DirectStation, 4, 25, 12, 54},
    {EventType::RetrogradeStation, 8, 5, 4, 56},  {EventType::DirectStation, 8, 28, 21, 14},
    {EventType::RetrogradeStation, 11, 26, 2, 42}, {EventType::DirectStation, 12, 15, 20, 56},
};

// The published minutes are rounded; the speed crosses zero steeply enough for the
// refined instant to be far finer than that.
constexpr double StationToleranceMinutes = 2.0;

// Picks the rows of the wanted kinds and keeps the table's order. That order is chronological,
// which lets the caller compare row i with event i. With retrograde only, the result is the rows
// of 1 April, 5 August and 26 November.
std::vector<const PublishedStation*> PublishedOf(bool retrograde, bool direct)
{
    std::vector<const PublishedStation*> stations;
    // The loop variable has to be a reference: the addresses stored below must point into the
    // static table, and the address of a loop copy would dangle once the iteration ends.
    for (const PublishedStation& station : Mercury2024)
        if ((station.Type == EventType::RetrogradeStation && retrograde) ||
            (station.Type == EventType::DirectStation && direct))
            stations.push_back(&station);
    return stations;
}

// --- Mundane stations ------------------------------------------------------------------

struct MundaneCase {
    const char* Name;
    // Returns the common base, so one test body can run all three classes. The ephemeris is a
    // parameter because the test also needs it to look up the bodies it asks for.
    std::function<std::shared_ptr<MundaneStationsGeneratorBase>(std::shared_ptr<Ephemeris>)> Make;
    // The kinds the generator is expected to report; they select the rows of the published table,
    // so a single-kind generator that reports the other kind fails on the count.
    bool Retrograde, Direct;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the case type. It makes a failure show the case name instead of the object's raw bytes.
void PrintTo(const MundaneCase& c, std::ostream* os) { *os << c.Name; }

// A generator of the class over Mercury's stations of 2024.
template <typename Generator>
std::shared_ptr<Generator> Over2024(std::shared_ptr<Ephemeris> ephemeris)
{
    // The window from 1 February to 31 December holds all six rows of the table. The hotspot cases
    // use this factory too, so narrowing it would change what both suites expect. The null last
    // argument means that no filter is set.
    return std::make_shared<Generator>(ephemeris, Greenwich(), Local(2024, 2, 1), Local(2024, 12, 31), nullptr);
}

// The parameter comes in through WithParamInterface because PoolTest already supplies the
// testing::Test base; TestWithParam would bring in a second one.
class MundaneStationsGeneratorTest : public testing::WithParamInterface<MundaneCase>, public PoolTest {};

TEST_P(MundaneStationsGeneratorTest, MercuryStationsAtThePublishedInstants)
{
    const MundaneCase& c = GetParam();
    auto ephemeris = Geocentric();
    // The Sun is searched along with Mercury. Seen from the Earth it never turns retrograde, so it
    // must add nothing, and the count below would expose a false station.
    std::vector<Event> events =
        Await(c.Make(ephemeris)->GetAsync(Bodies(*ephemeris, {Sun, Mercury}), IgnoreProgress(), {}));

    std::vector<const PublishedStation*> published = PublishedOf(c.Retrograde, c.Direct);
    // Fatal on purpose: the loop indexes the published rows by the event's position, which is
    // valid only when both lists have the same length.
    ASSERT_EQ(events.size(), published.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PublishedStation& station = *published[i];
        EXPECT_EQ(events[i].EventType(), station.Type);
        EXPECT_NEAR(MinutesFrom(events[i], 2024, station.Month, station.Day, station.Hour, station.Minute), 0.0,
                    StationToleranceMinutes)
            << station.Month << "-" << station.Day;
        EXPECT_TRUE(events[i].EventDescription().starts_with("Transiting Mercury "));
    }
}

// The prefix is left empty and the last argument names each instance after its case. Case names
// must therefore be unique within the suite and made of characters that GoogleTest accepts in a
// test name.
INSTANTIATE_TEST_SUITE_P(, MundaneStationsGeneratorTest,
                         testing::Values(MundaneCase{"Both", Over2024<MundaneStationsGenerator>, true, true},
                                         MundaneCase{"RetrogradeOnly", Over2024<RetrogradeStationsGenerator>,
                                                     true, false},
                                         MundaneCase{"DirectOnly", Over2024<DirectStationsGenerator>, false,
                                                     true}),
                         [](const testing::TestParamInfo<MundaneCase>& info) { return info.param.Name; });

class MundaneStationsFilterTest : public PoolTest {};

TEST_F(MundaneStationsFilterTest, RejectedStationIsDroppedAndTheScanGoesOn)
{
    // Keeps the stations in the first half of the zodiac: those of April and August.
    auto filter = Filter(
        [](const FilterBodyPositions& globals) { return EventBody(globals, "Body").Longitude < 180.0; });
    auto ephemeris = Geocentric();
    auto generator = std::make_shared<MundaneStationsGenerator>(ephemeris, Greenwich(), Local(2024, 2, 1),
                                                                Local(2024, 12, 31), filter);
    std::vector<Event> events =
        Await(generator->GetAsync(Bodies(*ephemeris, {Mercury}), IgnoreProgress(), {}));

    // The filter runs once for each of the six stations, the rejected ones included. A search that
    // stopped at the rejected station of November would never have judged the one of December.
    EXPECT_EQ(filter->Runs(), 6);
    // The stations at about 27.2, 16.0 and 154.1 degrees and the one in Leo (120 to 150) pass;
    // those at about 262.7 and 246.4 in Sagittarius are dropped.
    ASSERT_EQ(events.size(), 4u);
    // The last event kept is the direct station of 28 August, fourth in time order.
    EXPECT_EQ(events[3].DateTimeUtc().Month(), 8);
    EXPECT_EQ(events[3].DateTimeUtc().Day(), 28);
}

// --- Station hotspots ------------------------------------------------------------------

struct HotspotCase {
    const char* Name;
    std::function<std::shared_ptr<StationHotspotsGeneratorBase>(std::shared_ptr<Ephemeris>)> Make;
    // One entry per pair of station and matching degree, in the order of the events. Two degrees
    // in the list match each station, so each type appears twice, and April's retrograde station
    // comes before December's direct one.
    std::vector<EventType> Types;
};

void PrintTo(const HotspotCase& c, std::ostream* os) { *os << c.Name; }

class StationHotspotsGeneratorTest : public testing::WithParamInterface<HotspotCase>, public PoolTest {};

// Hotspots on the published station degrees of April (27°13' Aries) and December (6°24'
// Sagittarius); 387.22 and -113.6 are 27.22 and 246.4 again, so each station matches twice.
TEST_P(StationHotspotsGeneratorTest, StationOnAHotspotDegreeIsReportedOncePerMatchingDegree)
{
    const HotspotCase& c = GetParam();
    auto ephemeris = Geocentric();
    // With an orb of 0.5 the other stations miss: that of 25 April at 15.97 is 11.25 degrees from
    // 27.22, and that of November at 262.67 is over 16 degrees from 246.4. No station stands near
    // 100, so that degree must yield nothing.
    std::vector<double> hotspots = {27.22, 246.4, 387.22, 100.0, -113.6};
    std::vector<Event> events = Await(
        c.Make(ephemeris)->GetAsync(Bodies(*ephemeris, {Mercury}), hotspots, 0.5, IgnoreProgress(), {}));

    ASSERT_EQ(events.size(), c.Types.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].EventType(), c.Types[i]);
        // Only one station of each kind falls on a hotspot, so the type alone tells which
        // published instant applies.
        if (c.Types[i] == EventType::RetrogradeStationHotspot)
            EXPECT_NEAR(MinutesFrom(events[i], 2024, 4, 1, 22, 14), 0.0, StationToleranceMinutes);
        else
            EXPECT_NEAR(MinutesFrom(events[i], 2024, 12, 15, 20, 56), 0.0, StationToleranceMinutes);
        // A degree given as -113.6 must be reported without its sign, so the text in this column
        // may not begin with a minus.
        EXPECT_NE(events[i].EventMetrics()[HotspotColumn].front(), '-');
    }
}

INSTANTIATE_TEST_SUITE_P(
    , StationHotspotsGeneratorTest,
    testing::Values(HotspotCase{"Both", Over2024<StationHotspotsGenerator>,
                                {EventType::RetrogradeStationHotspot, EventType::RetrogradeStationHotspot,
                                 EventType::DirectStationHotspot, EventType::DirectStationHotspot}},
                    HotspotCase{"RetrogradeOnly", Over2024<RetrogradeStationHotspotGenerator>,
                                {EventType::RetrogradeStationHotspot, EventType::RetrogradeStationHotspot}},
                    HotspotCase{"DirectOnly", Over2024<DirectStationHotspotGenerator>,
                                {EventType::DirectStationHotspot, EventType::DirectStationHotspot}}),
    [](const testing::TestParamInfo<HotspotCase>& info) { return info.param.Name; });

// --- Station activations ---------------------------------------------------------------

// Born in New York at 18:14 EDT on 1 April 2024, the moment of Mercury's retrograde
// station: natal Mercury stands at 27°13' Aries. Its direct station on 25 April at 15°58'
// Aries is 11.25 degrees away.
NatalRecord StationBaby(const std::string& timeZoneId = "America/New_York")
{
    // 18:14 in New York, four hours behind UT on that date, is 22:14 UT, the first row of the
    // published table. Passing another zone keeps the clock time and the place but moves the
    // instant.
    return NatalRecord("Station baby", Local(2024, 4, 1, 18, 14), timeZoneId, "New York", 40.7128, -74.006, 33.0);
}

struct ActivationCase {
    const char* Name;
    // Unlike the other factories this one also takes the place and the filter.
    std::function<std::shared_ptr<StationActivationsGeneratorBase>(std::shared_ptr<Ephemeris>, const Location&,
                                                                   std::shared_ptr<IFilterScriptRunner>)>
        Make;
    bool Retrograde, Direct;
};

void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.Name; }

// Yields a factory for one generator class. The lambda names the base pointer as its return type,
// so the three classes give factories of the same signature that fit the case's Make field.
template <typename Generator>
auto MakeActivations()
{
    return [](std::shared_ptr<Ephemeris> ephemeris, const Location& location,
              std::shared_ptr<IFilterScriptRunner> filter) -> std::shared_ptr<StationActivationsGeneratorBase> {
        // From March to the start of June Mercury has just two stations, 1 and 25 April, so at
        // most one event of each kind can arise for a single natal point.
        return std::make_shared<Generator>(ephemeris, location, Local(2024, 3, 1), Local(2024, 6, 1),
                                           std::move(filter));
    };
}

class StationActivationsGeneratorTest : public testing::WithParamInterface<ActivationCase>, public PoolTest {};

TEST_P(StationActivationsGeneratorTest, StationWithinTheOrbOfANatalPointActivatesIt)
{
    const ActivationCase& c = GetParam();
    auto ephemeris = Geocentric();
    NatalRecord natal = StationBaby();
    // The orb of 12 is chosen to take in the direct station, 11.25 degrees from natal Mercury;
    // with 11 it would be missed. The first list holds the bodies that station, the second the
    // natal points they activate.
    std::vector<Event> events = Await(c.Make(ephemeris, Greenwich(), nullptr)
                                          ->GetAsync(natal, natal.NatalDateTime(), 12.0, Bodies(*ephemeris, {Mercury}),
                                                     Bodies(*ephemeris, {Mercury}), IgnoreProgress(), {}));

    // Retrograde goes in first because 1 April precedes 25 April and the events are compared by
    // position.
    std::vector<EventType> types;
    if (c.Retrograde)
        types.push_back(EventType::RetrogradeStationActivation);
    if (c.Direct)
        types.push_back(EventType::DirectStationActivation);
    ASSERT_EQ(events.size(), types.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].EventType(), types[i]);
        EXPECT_EQ(events[i].EventMetrics()[NatalNameColumn], "Mercury");
        if (types[i] == EventType::RetrogradeStationActivation) {
            EXPECT_NEAR(MinutesFrom(events[i], 2024, 4, 1, 22, 14), 0.0, StationToleranceMinutes);
            // The expected text stops after the first digit of the minutes. The published place is
            // 27°13', so any value from 27°10' to 27°19' passes and a small difference in rounding
            // does not break the test.
            EXPECT_TRUE(events[i].EventDescription().find(" stations retrograde while conjunct natal Mercury 27°Ari1") !=
                        std::string::npos)
                << events[i].EventDescription();
        } else {
            EXPECT_NEAR(MinutesFrom(events[i], 2024, 4, 25, 12, 54), 0.0, StationToleranceMinutes);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , StationActivationsGeneratorTest,
    testing::Values(ActivationCase{"Both", MakeActivations<StationActivationsGenerator>(), true, true},
                    ActivationCase{"RetrogradeOnly", MakeActivations<RetrogradeStationActivationGenerator>(), true,
                                   false},
                    ActivationCase{"DirectOnly", MakeActivations<DirectStationActivationGenerator>(), false, true}),
    [](const testing::TestParamInfo<ActivationCase>& info) { return info.param.Name; });

class StationActivationsRunTest : public PoolTest {};

// Natal Sun at 12.6 Aries and natal Mercury at 27.2 Aries are both within 20 degrees of
// both April stations; the filter sees the station body first and the natal body second,
// and here keeps only the pairs with the natal Sun.
TEST_F(StationActivationsRunTest, FilterJudgesEachNatalPointOfAStationSeparately)
{
    auto filter = Filter([](const FilterBodyPositions& globals) {
        // Throwing instead of returning false keeps a wrong body order from passing as an ordinary
        // rejection.
        if (EventBody(globals, "Body1").BodyNbr != Mercury)
            throw std::runtime_error("The station body must come first.");
        return EventBody(globals, "Body2").BodyNbr == Sun;
    });
    auto ephemeris = Geocentric();
    NatalRecord natal = StationBaby();
    auto generator = std::make_shared<StationActivationsGenerator>(ephemeris, Greenwich(), Local(2024, 3, 1),
                                                                   Local(2024, 6, 1), filter);
    std::vector<Event> events =
        Await(generator->GetAsync(natal, natal.NatalDateTime(), 20.0, Bodies(*ephemeris, {Mercury}),
                                  Bodies(*ephemeris, {Mercury, Sun}), IgnoreProgress(), {}));

    // Two stations times two natal points make four runs. The distances are about 14.6 and 3.4
    // degrees from the Sun and 0 and 11.25 from Mercury, all inside the orb of 20; the two pairs
    // with the Sun remain.
    EXPECT_EQ(filter->Runs(), 4);
    ASSERT_EQ(events.size(), 2u);
    for (const Event& event : events)
        EXPECT_EQ(event.EventMetrics()[NatalNameColumn], "Sun");
}

// Topocentric: the natal Moon is seen from the natal place (Sydney), not from the study's
// place (Greenwich); the two differ by the Moon's parallax.
TEST_F(StationActivationsRunTest, TopocentricNatalPointsAreSeenFromTheNatalPlace)
{
    // Sydney is eleven hours ahead of UT in January, so 23:00 there is 12:00 UT on the same day.
    NatalRecord natal("Sydney", Local(2000, 1, 1, 23, 0), "Australia/Sydney", "Sydney", -33.87, 151.21, 0.0);
    auto ephemeris = Topocentric();
    auto generator = std::make_shared<StationActivationsGenerator>(ephemeris, Greenwich(), Local(2024, 3, 1),
                                                                   Local(2024, 6, 1), nullptr);
    // No separation exceeds 180 degrees, so with this orb each station of Mercury activates the
    // Moon wherever it stands. The test can then read the natal longitude from the events without
    // knowing it beforehand.
    std::vector<Event> events =
        Await(generator->GetAsync(natal, natal.NatalDateTime(), 180.0, Bodies(*ephemeris, {Mercury}),
                                  Bodies(*ephemeris, {Moon}), IgnoreProgress(), {}));
    ASSERT_FALSE(events.empty());

    // The reference positions come from a second ephemeris object. Its observer is set anew before
    // each of the two positions, first the natal place and then the study's place.
    auto reference = Topocentric();
    double natalJd = DateTimeUTC(natal.NatalDateTime(), natal.TimeZoneId()).JulianDayNbr();
    reference->SetTopocentricLocation(natal);
    double fromNatalPlace = reference->GetBodyPos(Moon, natalJd, natal).Longitude;
    reference->SetTopocentricLocation(Greenwich());
    double fromStudyPlace = reference->GetBodyPos(Moon, natalJd, Greenwich()).Longitude;
    Ephemeris::ResetThread();
    // Shows that the check below can tell the two places apart: if the longitudes agreed, a
    // generator using the wrong observer would pass unnoticed.
    ASSERT_GT(std::abs(fromNatalPlace - fromStudyPlace), 0.1);
    for (const Event& event : events)
        EXPECT_EQ(event.EventMetrics()[NatalLongitudeColumn],
                  NumberFormat::Format(Format::Longitude(fromNatalPlace), "0.00000"));
}

TEST_F(StationActivationsRunTest, NatalDateOutsideTheSupportedRangeOrInAnUnknownZoneFaultsTheSearch)
{
    auto ephemeris = Geocentric();
    auto generator = std::make_shared<StationActivationsGenerator>(ephemeris, Greenwich(), Local(2024, 3, 1),
                                                                   Local(2024, 6, 1), nullptr);
    // Midnight of 1 January in the year 1 in Tokyo is still the year 0 in UT.
    NatalRecord early = StationBaby("Asia/Tokyo");
    // Written as try and catch because the message and the parameter name are checked as well as
    // the type, which EXPECT_THROW does not allow.
    try {
        // The record itself holds a date in 2024; the date passed separately is the one that falls
        // out of range, once it is read in the record's zone.
        Await(generator->GetAsync(early, Local(1, 1, 1), 1.0, Bodies(*ephemeris, {Mercury}),
                                  Bodies(*ephemeris, {Sun}), IgnoreProgress(), {}));
        // Reached only if nothing was thrown. FAIL also leaves the test, so the unknown zone is
        // then not tried.
        FAIL() << "expected an out-of-range error";
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_STREQ(error.what(),
                     "Natal Date must be between 0001-01-01T00:00:00.000 and 3500-01-01T00:00:00.000.");
        EXPECT_EQ(error.ParamName(), "Natal Date");
    }
    // The record's own date lies well inside the range, so the zone name is the only thing left to
    // fail.
    NatalRecord nowhere = StationBaby("Atlantis/Poseidonia");
    EXPECT_THROW(Await(generator->GetAsync(nowhere, nowhere.NatalDateTime(), 1.0, Bodies(*ephemeris, {Mercury}),
                                           Bodies(*ephemeris, {Sun}), IgnoreProgress(), {})),
                 TimeZoneNotFoundError);
}

}  // namespace
}  // namespace orbalt
