#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/factories/InferiorPlanetaryCycleEventFactory.h"
#include "events/factories/SuperiorPlanetaryCycleEventFactory.h"
#include "events/generators/InferiorPlanetaryCyclesGenerator.h"
#include "events/generators/SuperiorPlanetaryCyclesGenerator.h"

namespace orbalt {
namespace {

using namespace test;

const InferiorPlanetaryCycleEventFactory inferiorColumns(ReferencePlane::Ecliptic);
const SuperiorPlanetaryCycleEventFactory superiorColumns(ReferencePlane::Ecliptic);

template <typename Generator>
std::vector<Event> FindCycles(const LocalDateTime& start, const LocalDateTime& end, int body,
                              std::shared_ptr<IFilterScriptRunner> filter = nullptr, const Location& place = Greenwich())
{
    return Search(*std::make_shared<Generator>(Geocentric(), place, start, end, filter), {GeoBody(body)});
}

double At(const Event& event, const BaseEventFactory& columns, const std::string& header)
{
    return DisplayTimeJulianDay(Column(event, columns, header));
}

struct MercuryCycle {
    double RetrogradeStation, InferiorConjunction, DirectStation, SuperiorConjunction, NextRetrogradeStation;
};

// Mercury 2024: stations as the almanacs publish them (US Eastern time converted to UT, to
// the minute); conjunctions with the Sun by date and hour as the astronomical almanacs
// (in-the-sky.org, Sky & Telescope) list them, the superior ones by date only.
const MercuryCycle mercury2024[] = {
    {JulianDay(2024, 4, 1, 22, 14), JulianDay(2024, 4, 11, 23), JulianDay(2024, 4, 25, 12, 54),
     JulianDay(2024, 6, 14, 12), JulianDay(2024, 8, 5, 4, 56)},
    {JulianDay(2024, 8, 5, 4, 56), JulianDay(2024, 8, 19, 2), JulianDay(2024, 8, 28, 21, 14),
     JulianDay(2024, 9, 30, 12), JulianDay(2024, 11, 26, 2, 42)},
    {JulianDay(2024, 11, 26, 2, 42), JulianDay(2024, 12, 6, 2), JulianDay(2024, 12, 15, 20, 56),
     JulianDay(2025, 2, 9, 12), JulianDay(2025, 3, 15, 6, 46)},
};

class PlanetaryCyclesGeneratorTest : public PoolTest {};

TEST_F(PlanetaryCyclesGeneratorTest, MercuryIn2024FollowsItsPublishedSynodicCycles)
{
    std::vector<Event> events =
        FindCycles<InferiorPlanetaryCyclesGenerator>(Local(2024, 3, 25), Local(2025, 3, 20), Mercury);

    ASSERT_EQ(events.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Event& event = events[i];
        const MercuryCycle& expected = mercury2024[i];
        EXPECT_EQ(event.EventType(), EventType::InferiorPlanetaryCycle);
        EXPECT_NEAR(event.DateTimeUtc().JulianDayNbr(), expected.RetrogradeStation, 1.5 * Minutes);
        EXPECT_NEAR(At(event, inferiorColumns, "Inferior Conjunction Date Time"), expected.InferiorConjunction,
                    1.0 / 24.0);
        EXPECT_NEAR(At(event, inferiorColumns, "Direct Station Date Time"), expected.DirectStation, 1.5 * Minutes);
        EXPECT_NEAR(At(event, inferiorColumns, "Superior Conjunction Date Time"), expected.SuperiorConjunction, 0.5);
        // The last period ends at the next retrograde station, which opens the next cycle.
        const double superior = At(event, inferiorColumns, "Superior Conjunction Date Time");
        EXPECT_NEAR(superior + Number(Column(event, inferiorColumns, "Post Superior Conjunction Period (days)")),
                    expected.NextRetrogradeStation, 2 * Minutes);
        // Mercury passes the Sun moving backwards at the inferior conjunction, forwards at
        // the superior one; the stations carry no direction.
        EXPECT_EQ(Column(event, inferiorColumns, "Inferior Conjunction Sign").back(), 'R');
        EXPECT_EQ(Column(event, inferiorColumns, "Superior Conjunction Sign").back(), 'D');
        EXPECT_EQ(Column(event, inferiorColumns, "Direct Station Sign").back(), '\'');
    }
    EXPECT_EQ(Column(events[0], inferiorColumns, "Retrograde Station Sign"), "27°Ari13'");
}

TEST_F(PlanetaryCyclesGeneratorTest, VenusCycleOf2025AndItsInferiorConjunction)
{
    // Venus: retrograde 2025 Mar 1/2 at 10°50' Aries, inferior conjunction Mar 23 ~01 UT,
    // direct Apr 12/13 at 24°37' Pisces, superior conjunction 2026 Jan 6, retrograde again
    // 2026 Oct 3. The cycle opened on Oct 3 is still open at the end and is dropped.
    std::vector<Event> events =
        FindCycles<InferiorPlanetaryCyclesGenerator>(Local(2025, 2, 1), Local(2026, 10, 20), Venus);

    ASSERT_EQ(events.size(), 1u);
    const Event& event = events[0];
    EXPECT_NEAR(event.DateTimeUtc().JulianDayNbr(), JulianDay(2025, 3, 2), 0.5);
    EXPECT_EQ(Column(event, inferiorColumns, "Retrograde Station Sign"), "10°Ari50'");
    EXPECT_NEAR(At(event, inferiorColumns, "Inferior Conjunction Date Time"), JulianDay(2025, 3, 23, 1), 1.0 / 24.0);
    EXPECT_EQ(Column(event, inferiorColumns, "Direct Station Sign"), "24°Pis37'");
    EXPECT_NEAR(At(event, inferiorColumns, "Superior Conjunction Date Time"), JulianDay(2026, 1, 6, 12), 0.5);
    const double nextStation = At(event, inferiorColumns, "Superior Conjunction Date Time") +
                               Number(Column(event, inferiorColumns, "Post Superior Conjunction Period (days)"));
    EXPECT_NEAR(nextStation, JulianDay(2026, 10, 3, 12), 0.5);
}

TEST_F(PlanetaryCyclesGeneratorTest, JupiterMeetsTheSunInOppositionThenInConjunction)
{
    // Jupiter: retrograde 2024 Oct 9 07:05 UT, opposition Dec 7 ~21 UT, direct 2025 Feb 4
    // 09:40 UT, conjunction Jun 24, retrograde again Nov 11 16:41 UT (almanac values).
    std::vector<Event> events =
        FindCycles<SuperiorPlanetaryCyclesGenerator>(Local(2024, 10, 1), Local(2025, 11, 20), Jupiter);

    ASSERT_EQ(events.size(), 1u);
    const Event& event = events[0];
    EXPECT_EQ(event.EventType(), EventType::SuperiorPlanetaryCycle);
    EXPECT_NEAR(event.DateTimeUtc().JulianDayNbr(), JulianDay(2024, 10, 9, 7, 5), 1.0 / 24.0);
    EXPECT_NEAR(At(event, superiorColumns, "Solar Opposition Date Time"), JulianDay(2024, 12, 7, 21), 1.0 / 24.0);
    EXPECT_EQ(Column(event, superiorColumns, "Solar Opposition Sign").back(), 'R');
    EXPECT_NEAR(At(event, superiorColumns, "Direct Station Date Time"), JulianDay(2025, 2, 4, 9, 40), 1.0 / 24.0);
    EXPECT_NEAR(At(event, superiorColumns, "Solar Conjunction Date Time"), JulianDay(2025, 6, 24, 12), 0.5);
    EXPECT_EQ(Column(event, superiorColumns, "Solar Conjunction Sign").back(), 'D');
    const double nextStation = At(event, superiorColumns, "Solar Conjunction Date Time") +
                               Number(Column(event, superiorColumns, "Post Conjunction Period (days)"));
    EXPECT_NEAR(nextStation, JulianDay(2025, 11, 11, 16, 41), 1.0 / 24.0);
}

TEST_F(PlanetaryCyclesGeneratorTest, ARejectedStationOpensNoCycleButStillClosesOne)
{
    // Rejects stations in Virgo: the cycle opened on Apr 1 still closes at the Aug 5 station
    // (4° Virgo), no cycle opens there, and the next one opens on Nov 26.
    auto filter = RejectLongitudes(150.0, 180.0);
    std::vector<Event> events =
        FindCycles<InferiorPlanetaryCyclesGenerator>(Local(2024, 3, 25), Local(2025, 3, 20), Mercury, filter);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0].DateTimeUtc().JulianDayNbr(), mercury2024[0].RetrogradeStation, 1.5 * Minutes);
    EXPECT_NEAR(events[1].DateTimeUtc().JulianDayNbr(), mercury2024[2].RetrogradeStation, 1.5 * Minutes);
    const double closing = At(events[0], inferiorColumns, "Superior Conjunction Date Time") +
                           Number(Column(events[0], inferiorColumns, "Post Superior Conjunction Period (days)"));
    EXPECT_NEAR(closing, mercury2024[0].NextRetrogradeStation, 2 * Minutes);
}

// Mercury's cycle from its retrograde station of 2023-12-13 07:09 UT to that of 2024-04-01
// 22:14 UT lasts 110.6287 days (PyEphem, Mercury's apparent longitude of date). Its last
// period, from the superior conjunction of Feb 28, spans the night Berlin moved its clocks
// forward (Mar 31); the periods still add up to the cycle, as they do in UTC.
TEST_F(PlanetaryCyclesGeneratorTest, PeriodsAreTheDaysBetweenTheMomentsWhateverTheZonesClocksDo)
{
    const Location berlin("Berlin", "Europe/Berlin", 52.52, 13.405, 112.0);
    const char* headers[] = {"Pre Inferior Conjunction Period (days)", "Post Inferior Conjunction Period (days)",
                             "Pre Superior Conjunction Period (days)", "Post Superior Conjunction Period (days)"};
    std::vector<Event> local =
        FindCycles<InferiorPlanetaryCyclesGenerator>(Local(2023, 12, 1), Local(2024, 4, 10), Mercury, nullptr, berlin);
    std::vector<Event> utc =
        FindCycles<InferiorPlanetaryCyclesGenerator>(Local(2023, 12, 1), Local(2024, 4, 10), Mercury);

    ASSERT_EQ(local.size(), 1u);
    ASSERT_EQ(utc.size(), 1u);
    double cycle = 0.0;
    for (const char* header : headers) {
        SCOPED_TRACE(header);
        EXPECT_EQ(Column(local[0], inferiorColumns, header), Column(utc[0], inferiorColumns, header));
        cycle += Number(Column(local[0], inferiorColumns, header));
    }
    EXPECT_NEAR(cycle, 110.6287, 0.004);
}

TEST_F(PlanetaryCyclesGeneratorTest, StartAfterEndGivesNothing)
{
    EXPECT_TRUE(FindCycles<SuperiorPlanetaryCyclesGenerator>(Local(2025, 11, 20), Local(2024, 10, 1), Jupiter).empty());
}

}  // namespace
}  // namespace orbalt
