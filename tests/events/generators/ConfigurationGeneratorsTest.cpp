/*
 * Runs whole searches for three-body figures against computed planetary positions and checks the
 * events that come back. A test usually fills a Search, often through the fixture's Same, and Find
 * hands it to the generator for its kind and waits for the result. The events are then held
 * against published dates or worked out again from the ephemeris by the support functions. Further
 * tests cover rank order, range limits, progress, cancellation and the filter. Columns 0, 7 and 14
 * of an event's metrics hold the three body names, and many checks depend on that layout.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigurationSearchSupport.h"
#include "TestSupport.h"
#include "events/generators/YodsGenerator.h"
#include "filter_script/FilterBodyPositions.h"

namespace orbalt {
namespace {

using namespace test;
using Kind = ConfigurationFigure::Kind;

using Search = ConfigurationSearch;

std::vector<Event> Find(const std::shared_ptr<Ephemeris>& ephemeris, const Search& search)
{
    return FindConfigurations(ephemeris, search);
}

class ConfigurationSearchTest : public PoolTest {
protected:
    // Puts one list in all three places of the triad, so the same three bodies could be combined
    // in six orders; the tests expect only the order that rises in rank. Percents, Token and
    // Filter keep their defaults, and a test that needs one sets it on the returned Search.
    Search Same(Kind kind, const std::vector<int>& nbrs, LocalDateTime start, LocalDateTime end, double orb)
    {
        std::vector<Body> bodies = Bodies(*ephemeris, nbrs);
        return {kind, bodies, bodies, bodies, start, end, orb};
    }

    // gtest constructs a new fixture object for each test, so this initializer runs anew each
    // time.
    std::shared_ptr<Ephemeris> ephemeris = TropicalEphemeris();
};

// Configurations of slow planets whose dates astrological almanacs and the press
// published, each checked here against its published date.
struct PublishedCase {
    const char* name;
    Kind kind;
    // The order does not affect the expected result: the 2013 case lists Neptune first and still
    // expects it as the third body.
    std::vector<int> bodies;
    LocalDateTime start, end;
    double orb;
    // The found instant may lie up to one day to either side of this value.
    double publishedJulianDay;
    // The three names are expected in the event's own order, which is by rank and not by the order
    // of bodies.
    const char* first;
    const char* second;
    const char* third;
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// PublishedCase; without it a failure would print the raw bytes of the parameter.
void PrintTo(const PublishedCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture base already brings in testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class ConfigurationSearchPublishedTest : public ConfigurationSearchTest,
                                         public testing::WithParamInterface<PublishedCase> {};

TEST_P(ConfigurationSearchPublishedTest, IsFoundAtItsPublishedDate)
{
    const PublishedCase& c = GetParam();
    std::vector<Event> events = Find(ephemeris, Same(c.kind, c.bodies, c.start, c.end, c.orb));
    // A fatal check, because events[0] below needs an element. More than one event also fails: the
    // bodies stay in the figure once in the range and must be reported once.
    ASSERT_EQ(events.size(), 1u);
    const Event& event = events[0];
    EXPECT_EQ(event.EventMetrics()[0], c.first);
    EXPECT_EQ(event.EventMetrics()[7], c.second);
    EXPECT_EQ(event.EventMetrics()[14], c.third);
    EXPECT_NEAR(event.DateTimeUtc().JulianDayNbr(), c.publishedJulianDay, 1.0);
    ExpectConfigurationHolds(event, c.kind, c.orb, *ephemeris, Greenwich());
    EXPECT_EQ(event.EventMetrics().back(), "");
}

INSTANTIATE_TEST_SUITE_P(Published, ConfigurationSearchPublishedTest,
                         testing::Values(
                             // The grand water trine of July 2013: Jupiter in Cancer trine Saturn in Scorpio
                             // (exact 17 July 2013), both trine Neptune in Pisces, all near 5 degrees.
                             PublishedCase{"GrandWaterTrine2013",
                                           Kind::GrandTrine,
                                           {Neptune, Jupiter, Saturn},
                                           Local(2013, 5, 1),
                                           Local(2013, 10, 1),
                                           3.0,
                                           JulianDay(2013, 7, 17, 18),
                                           "Jupiter",
                                           "Saturn",
                                           "Neptune"},
                             // The cardinal T-square of August 2010: Jupiter in Aries opposite Saturn in Libra
                             // (exact 16 August 2010), both square Pluto in Capricorn.
                             PublishedCase{"CardinalTSquare2010",
                                           Kind::TSquare,
                                           {Jupiter, Saturn, Pluto},
                                           Local(2010, 4, 1),
                                           Local(2010, 11, 1),
                                           3.0,
                                           JulianDay(2010, 8, 16, 12),
                                           "Jupiter",
                                           "Saturn",
                                           "Pluto"},
                             // The Capricorn stellium of January 2020: Saturn conjunct Pluto at 22°46'
                             // Capricorn on 12 January 2020, the Sun conjunct both on 13 January.
                             PublishedCase{"CapricornStellium2020",
                                           Kind::Stellium,
                                           {Pluto, Saturn, Sun},
                                           Local(2019, 12, 1),
                                           Local(2020, 2, 15),
                                           3.0,
                                           JulianDay(2020, 1, 13),
                                           "Sun",
                                           "Saturn",
                                           "Pluto"}),
                         [](const testing::TestParamInfo<PublishedCase>& info) {
                             // The name becomes the last part of the test's name, so it must be
                             // unique within the suite and hold only letters, digits and
                             // underscores.
                             return std::string(info.param.name);
                         });

// Every event of a busy set of bodies is real: recomputed, its bodies stand in the figure
// within the orb at its least deviation, in rank order, each reported once.
struct BusyCase {
    const char* name;
    Kind kind;
    LocalDateTime start, end;
    double orb;
};

void PrintTo(const BusyCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfigurationSearchEveryTest : public ConfigurationSearchTest, public testing::WithParamInterface<BusyCase> {};

TEST_P(ConfigurationSearchEveryTest, HoldsWhenRecomputed)
{
    const BusyCase& c = GetParam();
    // Nine bodies in each list give 9 * 8 * 7 / 6 = 84 different triads to follow at the same
    // time.
    std::vector<Event> events =
        Find(ephemeris,
             Same(c.kind, {Pluto, Neptune, Uranus, Saturn, Jupiter, Mars, Sun, Venus, Mercury}, c.start, c.end, c.orb));
    // With fewer than two events the order check at the end would have no pair to compare and
    // would pass without testing anything.
    ASSERT_GE(events.size(), 2u);
    for (const Event& event : events) {
        ExpectConfigurationHolds(event, c.kind, c.orb, *ephemeris, Greenwich());
        RecomputedTriad triad = Recompute(event, *ephemeris, Greenwich());
        const auto& ranks = ephemeris->EphemerisBodies();
        // Strictly rising ranks also rule out a triad that holds the same body twice.
        EXPECT_LT(ranks.AspectRank(triad.Bodies[0].Nbr()), ranks.AspectRank(triad.Bodies[1].Nbr()));
        EXPECT_LT(ranks.AspectRank(triad.Bodies[1].Nbr()), ranks.AspectRank(triad.Bodies[2].Nbr()));
    }
    ExpectNoDuplicates(events);
    // Equal times are allowed, since two different triads may be closest at the same instant;
    // ExpectNoDuplicates tells them apart by their names.
    for (std::size_t i = 1; i < events.size(); ++i)
        EXPECT_LE(events[i - 1].DateTimeUtc().JulianDayNbr(), events[i].DateTimeUtc().JulianDayNbr());
}

INSTANTIATE_TEST_SUITE_P(
    Busy, ConfigurationSearchEveryTest,
    testing::Values(BusyCase{"GrandTrines", Kind::GrandTrine, Local(2013, 6, 1), Local(2013, 9, 1), 3.0},
                    BusyCase{"TSquares", Kind::TSquare, Local(2010, 6, 1), Local(2010, 10, 1), 3.0},
                    BusyCase{"Yods", Kind::Yod, Local(2010, 1, 1), Local(2010, 8, 1), 1.0},
                    BusyCase{"Stelliums", Kind::Stellium, Local(2020, 1, 1), Local(2020, 4, 1), 6.0}),
    [](const testing::TestParamInfo<BusyCase>& info) { return std::string(info.param.name); });

TEST_F(ConfigurationSearchTest, TriadsFollowTheBodyTableRanksWhateverTheListOrder)
{
    Search ordered = Same(Kind::GrandTrine, {Jupiter, Saturn, Neptune}, Local(2013, 5, 1), Local(2013, 10, 1), 3.0);
    std::vector<Event> expected = Find(ephemeris, ordered);
    ASSERT_EQ(expected.size(), 1u);

    // A body listed twice, lists in any order: still one triad, in rank order.
    Search scrambled =
        Same(Kind::GrandTrine, {Neptune, Saturn, Jupiter, Saturn}, Local(2013, 5, 1), Local(2013, 10, 1), 3.0);
    std::vector<Event> events = Find(ephemeris, scrambled);
    // Saturn stands twice in all three lists, so a search that kept repeats would report this
    // triad more than once.
    ASSERT_EQ(events.size(), 1u);
    // Description and time are compared for equality, without a tolerance: the order of the lists
    // must not change even the last digit of the found instant.
    EXPECT_EQ(events[0].EventDescription(), expected[0].EventDescription());
    EXPECT_EQ(events[0].DateTimeUtc(), expected[0].DateTimeUtc());

    // The first body comes from the inner list: with the lists reversed no triad rises in rank.
    Search reversed = ordered;
    reversed.Inner = Bodies(*ephemeris, {Neptune});
    reversed.Outer = Bodies(*ephemeris, {Jupiter});
    reversed.Middle = Bodies(*ephemeris, {Saturn});
    EXPECT_TRUE(Find(ephemeris, reversed).empty());
}

TEST_F(ConfigurationSearchTest, MirrorGrandTrineShowsFoldedSeparations)
{
    // Jupiter 5° Cancer, Saturn 5° Scorpio, Neptune 5° Pisces: Saturn is 120° ahead of
    // Jupiter, so the triad stands in the mirror orientation (directed angles near 240).
    std::vector<Event> events =
        Find(ephemeris, Same(Kind::GrandTrine, {Jupiter, Saturn, Neptune}, Local(2013, 5, 1), Local(2013, 10, 1), 3.0));
    ASSERT_EQ(events.size(), 1u);
    // These columns close the groups of seven that start at 0, 7 and 14, and hold the separations
    // of first and second, second and third, third and first body. With an orb of 3 they must lie
    // between 117 and 123, so an unfolded 240 would fail.
    for (std::size_t column : {6u, 13u, 20u})
        EXPECT_NEAR(NumberAt(events[0], column), 120.0, 3.0);
}

TEST_F(ConfigurationSearchTest, TSquareWithTheInnerBodyAsApex)
{
    // August 2010: the Moon in Cancer and Capricorn squares Jupiter opposite Saturn.
    std::vector<Event> events =
        Find(ephemeris, Same(Kind::TSquare, {Moon, Jupiter, Saturn}, Local(2010, 8, 1), Local(2010, 9, 1), 3.0));
    // One event is needed for each of the two signs in which the Moon squares the opposition.
    ASSERT_GE(events.size(), 2u);
    for (const Event& event : events) {
        // The apex still stands first: the columns follow rank, and the role a body plays in the
        // figure does not move it.
        EXPECT_EQ(event.EventMetrics()[0], "Moon");
        EXPECT_NEAR(NumberAt(event, 6), 90.0, 3.0);    // Moon - Jupiter
        EXPECT_NEAR(NumberAt(event, 13), 180.0, 3.0);  // Jupiter - Saturn
        EXPECT_NEAR(NumberAt(event, 20), 90.0, 3.0);   // Saturn - Moon
        ExpectConfigurationHolds(event, Kind::TSquare, 3.0, *ephemeris, Greenwich());
    }
}

// Both ranges overlap the stay that the full range from May to October finds, and each cuts off
// one part of it. The first starts after the bodies have come within the orb, so the beginning is
// missing.
TEST_F(ConfigurationSearchTest, OnlyStaysThatBeginAndPeakInsideTheRangeCount)
{
    // The grand water trine peaks on 18 July 2013; on 10 July it is already within 3°.
    EXPECT_TRUE(
        Find(ephemeris, Same(Kind::GrandTrine, {Jupiter, Saturn, Neptune}, Local(2013, 7, 10), Local(2013, 10, 1), 3.0))
            .empty());
    // Here the beginning lies inside the range, but the range ends three days before the peak. The
    // closest point at its edge must not be taken for a real minimum.
    EXPECT_TRUE(
        Find(ephemeris, Same(Kind::GrandTrine, {Jupiter, Saturn, Neptune}, Local(2013, 5, 1), Local(2013, 7, 15), 3.0))
            .empty());
}

TEST_F(ConfigurationSearchTest, EmptyListsWalkTheRangeAndFindNothing)
{
    for (Kind kind : {Kind::GrandTrine, Kind::TSquare, Kind::Yod, Kind::Stellium}) {
        // A new vector for each kind, so that the last percentage below comes from this run and
        // not from an earlier one.
        std::vector<int> percents;
        Search empty{kind,
                     {},
                     Bodies(*ephemeris, {Saturn}),
                     Bodies(*ephemeris, {Pluto}),
                     Local(2010, 1, 1),
                     Local(2010, 1, 11),
                     3.0};
        empty.Percents = &percents;
        EXPECT_TRUE(Find(ephemeris, empty).empty());
        // Calling back() on an empty vector is undefined, so the check has to be fatal.
        ASSERT_FALSE(percents.empty());
        EXPECT_EQ(percents.back(), 100);
    }
}

// The first range ends before it starts. The second lies wholly inside 18 July 2013, the day of
// the peak, so it is its length and not the sky that leaves it without events.
TEST_F(ConfigurationSearchTest, BackwardAndTooShortRangesFindNothing)
{
    for (auto [start, end] :
         {std::pair{Local(2013, 10, 1), Local(2013, 5, 1)}, std::pair{Local(2013, 7, 18), Local(2013, 7, 18, 5)}}) {
        std::vector<int> percents;
        Search search = Same(Kind::GrandTrine, {Jupiter, Saturn, Neptune}, start, end, 3.0);
        search.Percents = &percents;
        EXPECT_TRUE(Find(ephemeris, search).empty());
        // Unlike a search with an empty list, which still runs up to 100 percent, these ranges end
        // without a single progress call.
        EXPECT_TRUE(percents.empty());
    }
}

TEST_F(ConfigurationSearchTest, CancellationReturnsNoEvents)
{
    Search search = Same(Kind::Yod, {Sun, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto},
                         Local(2010, 1, 1), Local(2010, 8, 1), 1.0);
    std::stop_source source;
    search.Token = source.get_token();
    // Built directly and not through Find, whose progress callback can only record percentages;
    // this test has to request the stop from inside the callback.
    auto generator = std::make_shared<YodsGenerator>(ephemeris, Greenwich(), search.Start, search.End, nullptr);
    // Cancelled once the scan is under way, well after the first yod of February.
    auto future = generator->GetAsync(
        search.Inner, search.Middle, search.Outer, search.Orb,
        [&](int percent) {
            // The comparison is >= because the reported values may step over 60. Later calls ask
            // for the stop again, which has no effect on a stop_source that is already stopped.
            if (percent >= 60)
                source.request_stop();
        },
        search.Token);
    // Cancellation surfaces as an exception from get(), not as a short or empty list, so a caller
    // can tell it from a search that found nothing. The wait also keeps source alive while the
    // callback, which holds it by reference, may run.
    EXPECT_THROW(future.get(), OperationCanceledError);

    // The token is already stopped before the search begins, and the outcome must be the same
    // exception.
    std::stop_source fired;
    fired.request_stop();
    search.Token = fired.get_token();
    EXPECT_THROW(Find(ephemeris, search), OperationCanceledError);
}

TEST_F(ConfigurationSearchTest, FilterSeesTheTriadThenTheApex)
{
    Search search = Same(Kind::TSquare, {Jupiter, Saturn, Pluto}, Local(2010, 4, 1), Local(2010, 11, 1), 3.0);
    auto rejecting = std::make_shared<RecordingFilter>(false);
    search.Filter = rejecting;
    EXPECT_TRUE(Find(ephemeris, search).empty());
    // One call for the one figure found: the filter is asked about the event, not about each
    // sample of the scan.
    ASSERT_EQ(rejecting->Seen().size(), 1u);
    const RecordingFilter::Shown seen = rejecting->Seen()[0];
    // Both positions are dereferenced below, so the test must stop here if either is missing.
    ASSERT_TRUE(seen[2] && seen[3]);
    // Pluto, the third body, is the apex.
    EXPECT_EQ(seen[2]->BodyNbr, Pluto);
    // The apex is shown a second time in the fourth place, in addition to its own place in the
    // triad.
    EXPECT_EQ(seen[3]->BodyNbr, Pluto);
    EXPECT_EQ(seen[3]->Longitude, seen[2]->Longitude);
    EXPECT_FALSE(seen[4]);

    auto accepting = std::make_shared<RecordingFilter>(true);
    search.Filter = accepting;
    // The same search with a filter that agrees yields the event, which shows that the empty
    // result above came from the rejection.
    EXPECT_EQ(Find(ephemeris, search).size(), 1u);

    // A stellium has no apex: three positions only.
    auto stellium = std::make_shared<RecordingFilter>(true);
    Search three = Same(Kind::Stellium, {Sun, Saturn, Pluto}, Local(2019, 12, 1), Local(2020, 2, 15), 3.0);
    three.Filter = stellium;
    EXPECT_EQ(Find(ephemeris, three).size(), 1u);
    ASSERT_EQ(stellium->Seen().size(), 1u);
    EXPECT_TRUE(stellium->Seen()[0][2]);
    EXPECT_FALSE(stellium->Seen()[0][3]);
}

}  // namespace
}  // namespace orbalt
