/*
 * Runs the solar and lunar eclipse searches in their plain, hotspot and natal activation forms and
 * compares the events with published eclipses. A test builds a generator with Make, starts it with
 * GetAsync, waits for the events with Await and reads their text columns back by header through
 * the event factories below. The published tables settle times, types and positions; the later
 * tests settle the contract around a search: window edges, filters, progress, cancelling and empty
 * selections. AllSearches gathers the six searches behind one signature so that the contract tests
 * can loop over them.
 */
#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/Errors.h"
#include "base/TaskFuture.h"
#include "ephemeris/NatalRecord.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "events/factories/LunarEclipseEventFactory.h"
#include "events/factories/SolarEclipseActivationEventFactory.h"
#include "events/factories/SolarEclipseHotspotEventFactory.h"
#include "events/generators/LunarEclipseActivationsGenerator.h"
#include "events/generators/LunarEclipseGenerator.h"
#include "events/generators/LunarEclipseHotspotsGenerator.h"
#include "events/generators/SolarEclipseActivationsGenerator.h"
#include "events/generators/SolarEclipseGenerator.h"
#include "events/generators/SolarEclipseHotspotsGenerator.h"

namespace orbalt {
namespace {

using namespace test;

using Solar = SolarEclipseType;
using Lunar = LunarEclipseType;

// This lunar factory also serves to read solar eclipse events, so the headers looked up through it
// must name the same columns in both kinds of event.
const LunarEclipseEventFactory plainColumns(ReferencePlane::Ecliptic);
const SolarEclipseHotspotEventFactory hotspotColumns(ReferencePlane::Ecliptic);
// Used for lunar activations as well as solar ones, under the same condition: the columns read
// must stand in the same places.
const SolarEclipseActivationEventFactory activationColumns(ReferencePlane::Ecliptic);

const std::vector<Solar> allSolar{Solar::Total, Solar::Annular, Solar::Partial, Solar::Hybrid};
const std::vector<Lunar> allLunar{Lunar::Total, Lunar::Partial, Lunar::Penumbral};

// Callers often chain GetAsync onto the returned pointer and keep just the future. The temporary
// pointer is then gone before the search is awaited, so a running search cannot count on the
// caller to keep its generator alive.
template <typename Generator>
std::shared_ptr<Generator> Make(const LocalDateTime& start, const LocalDateTime& end,
                                std::shared_ptr<IFilterScriptRunner> filter = nullptr,
                                CoordinateOrigin origin = CoordinateOrigin::Geocentric)
{
    return std::make_shared<Generator>(TropicalEphemeris(origin), Greenwich(), start, end, filter);
}

// A natal chart for 2000 Jan 1 12:00 UT at Greenwich: the Sun at 280.37° (10°22' Capricorn,
// Astronomical Almanac 2000).
NatalRecord J2000Chart()
{
    return NatalRecord("J2000", Local(2000, 1, 1, 12), "Etc/UTC", "Greenwich", 51.4769, 0.0, 0.0);
}
constexpr double NatalSunLongitude = 280.37;

// One row of the expected results. Longitudes are written as degrees plus minutes over 60.0; the
// decimal point is needed, since 24 / 60 in integers would be 0 and the minutes would vanish.
struct PublishedEclipse {
    double Greatest;  // Julian day, UT
    const char* Type;
    int SarosSeries;
    int SarosMember;  // 0: not checked
    double Longitude;
};

// IsSolar decides which generator runs and which of the two type lists is handed over; the other
// list stays empty and is not read. Expected must be in time order, because events are matched to
// it by position.
struct EclipseCase {
    const char* Name;
    bool IsSolar;
    int Year;
    std::vector<Solar> SolarTypes;
    std::vector<Lunar> LunarTypes;
    std::vector<PublishedEclipse> Expected;
};

// Greatest eclipse from NASA's Five Millennium Canon of solar and lunar eclipses (Espenak and
// Meeus), TD less delta T, with their Saros series and member numbers; longitudes as the
// ephemerides publish them, to the arc-minute.
const EclipseCase eclipseCases[] = {
    {"Solar2024AllTypes",
     true,
     2024,
     allSolar,
     {},
     {{JulianDay(2024, 4, 8, 18, 17, 15), "Total", 139, 30, 19 + 24 / 60.0},
      {JulianDay(2024, 10, 2, 18, 45, 0), "Annular", 144, 17, 190 + 4 / 60.0}}},
    {"Solar2023HybridOnly",
     true,
     2023,
     {Solar::Hybrid},
     {},
     {{JulianDay(2023, 4, 20, 4, 16, 43), "Hybrid", 129, 52, 29 + 50 / 60.0}}},
    {"Solar2023AnnularOnly",
     true,
     2023,
     {Solar::Annular},
     {},
     {{JulianDay(2023, 10, 14, 17, 59, 27), "Annular", 134, 44, 201 + 8 / 60.0}}},
    {"Lunar2022AllTypes",
     false,
     2022,
     {},
     allLunar,
     {{JulianDay(2022, 5, 16, 4, 11, 28), "Total", 131, 34, 235 + 16 / 60.0},
      {JulianDay(2022, 11, 8, 10, 59, 11), "Total", 136, 20, 45 + 59 / 60.0}}},
    {"Lunar2023PenumbralOnly",
     false,
     2023,
     {},
     {Lunar::Penumbral},
     {{JulianDay(2023, 5, 5, 17, 22, 51), "Penumbral", 141, 0, 224 + 52 / 60.0}}},
    {"Lunar2023PartialOnly",
     false,
     2023,
     {},
     {Lunar::Partial},
     {{JulianDay(2023, 10, 28, 20, 14, 3), "Partial", 146, 11, 35 + 3 / 60.0}}},
};

// PoolTest already brings in the googletest base class, so the parameter is added through
// WithParamInterface; TestWithParam would bring in that base a second time.
class EclipseGeneratorTest : public testing::WithParamInterface<EclipseCase>, public PoolTest {};

TEST_P(EclipseGeneratorTest, ListsThePublishedEclipsesOfTheSelectedTypes)
{
    const EclipseCase& c = GetParam();
    // The window runs to the first instant of the next year, so one calendar year is covered
    // whole.
    const LocalDateTime start = Local(c.Year, 1, 1), end = Local(c.Year + 1, 1, 1);
    std::vector<Event> events =
        c.IsSolar ? Await(Make<SolarEclipseGenerator>(start, end)->GetAsync(c.SolarTypes, IgnoreProgress(), {}))
                  : Await(Make<LunarEclipseGenerator>(start, end)->GetAsync(c.LunarTypes, IgnoreProgress(), {}));

    // A fatal check, because the loop below uses the index of an event to reach into Expected.
    ASSERT_EQ(events.size(), c.Expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        const Event& event = events[i];
        const PublishedEclipse& expected = c.Expected[i];
        EXPECT_EQ(event.EventType(), c.IsSolar ? EventType::SolarEclipse : EventType::LunarEclipse);
        EXPECT_NEAR(event.DateTimeUtc().JulianDayNbr(), expected.Greatest, 2 * Minutes);
        EXPECT_EQ(Column(event, plainColumns, "Eclipse Type"), expected.Type);
        EXPECT_EQ(Column(event, plainColumns, "Saros Series"), std::to_string(expected.SarosSeries));
        // The penumbral eclipse of 2023 carries 0 here, so its series is compared but its member
        // number is not.
        if (expected.SarosMember != 0) {
            EXPECT_EQ(Column(event, plainColumns, "Member Number"), std::to_string(expected.SarosMember));
        }
        // The tolerance is one arc-minute, the precision to which the expected longitudes are
        // given.
        EXPECT_NEAR(Number(Column(event, plainColumns, "Eclipse Longitude")), expected.Longitude, 1.0 / 60.0);
    }
}

// The case name becomes part of the test name, so it has to be unique in the table and made of
// letters and digits alone, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(NasaCanon, EclipseGeneratorTest, testing::ValuesIn(eclipseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class EclipseGeneratorsTest : public PoolTest {};

TEST_F(EclipseGeneratorsTest, AnEclipseCountsOnlyWhenItsGreatestPhaseIsBeforeTheEnd)
{
    // The total solar eclipse of 2024 Apr 8 is greatest at 18:17 UT.
    auto search = [](const LocalDateTime& end) {
        return Await(Make<SolarEclipseGenerator>(Local(2024, 4, 1), end)->GetAsync(allSolar, IgnoreProgress(), {}));
    };
    // The greatest phase is at 18:17:15. An end at 18:19 leaves it inside the window; one at 18:16
    // cuts it off, even though the eclipse is already under way by then.
    EXPECT_EQ(search(Local(2024, 4, 8, 18, 19)).size(), 1u);
    EXPECT_TRUE(search(Local(2024, 4, 8, 18, 16)).empty());
}

TEST_F(EclipseGeneratorsTest, HeliocentricEclipsesStandWhereTheEarthIs)
{
    // Seen from the Sun the Earth stands opposite the Sun's geocentric 19°24' Aries.
    std::vector<Event> events = Await(
        Make<SolarEclipseGenerator>(Local(2024, 4, 1), Local(2024, 4, 30), nullptr, CoordinateOrigin::Heliocentric)
            ->GetAsync(allSolar, IgnoreProgress(), {}));
    ASSERT_EQ(events.size(), 1u);
    // 19.4 + 180 = 199.4, again to one arc-minute.
    EXPECT_NEAR(Number(Column(events[0], plainColumns, "Eclipse Longitude")), 199.4, 1.0 / 60.0);
}

TEST_F(EclipseGeneratorsTest, AFilterRejectionDropsTheEclipse)
{
    // Rejects eclipses in Aries: of 2024's two solar eclipses only October's is left. The
    // progress measures the window walked, kept eclipses or not.
    auto filter = RejectLongitudes(0.0, 30.0);
    // Filled by the progress callback through a reference and read once Await has returned, when
    // the search is over.
    std::vector<int> reports;
    std::vector<Event> events = Await(Make<SolarEclipseGenerator>(Local(2024, 1, 1), Local(2025, 1, 1), filter)
                                          ->GetAsync(allSolar, [&](int percent) { reports.push_back(percent); }, {}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0].DateTimeUtc().JulianDayNbr(), JulianDay(2024, 10, 2, 18, 45), 2 * Minutes);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 100);
    // The filter is asked once for each of the two eclipses: April's at 19.40 falls in the
    // rejected range, October's at 190.07 does not.
    EXPECT_EQ(filter->Runs(), 2);
}

TEST_F(EclipseGeneratorsTest, ARunWhoseFilterRejectsEverythingCanStillBeCancelled)
{
    // Rejects every event and asks the run to stop at its first call: each piece walking at
    // that moment meets at most the eclipse of the step it is in before it stops.
    std::stop_source stop;
    // The filter holds a reference to the stop source, which therefore has to outlive the run;
    // awaiting the future before the test ends sees to that.
    auto filter = Filter([&stop](const FilterBodyPositions&) {
        stop.request_stop();
        return false;
    });
    auto future = Make<SolarEclipseGenerator>(Local(2000, 1, 1), Local(2100, 1, 1), filter)
                      ->GetAsync(allSolar, IgnoreProgress(), stop.get_token());
    // The cancellation travels through the future, so it surfaces when the result is fetched and
    // not when the search is started.
    EXPECT_THROW(Await(std::move(future)), OperationCanceledError);
    EXPECT_GE(filter->Runs(), 1);
    // At most one eclipse per worker can already be in hand when the stop is asked for. The
    // century holds over two hundred solar eclipses, so a run that ignored the token would call
    // the filter that many times.
    EXPECT_LE(filter->Runs(), SwissEphemerisThreadPool::WorkerCount());
}

TEST_F(EclipseGeneratorsTest, HotspotsMatchWithinTheOrbOncePerListedDegree)
{
    // 2024: Apr 8 at 19°24' Aries (19.40), Oct 2 at 10°04' Libra (190.07). The degree 19 is
    // listed twice, 100 matches nothing.
    std::vector<Event> events = Await(Make<SolarEclipseHotspotsGenerator>(Local(2024, 1, 1), Local(2025, 1, 1))
                                          ->GetAsync(1.0, allSolar, {19.0, 100.0, 190.5, 19.0}, IgnoreProgress(), {}));

    // With an orb of 1, April's 19.40 is 0.40 from 19 and matches both listings of that degree;
    // October's 190.07 is 0.43 from 190.5. That makes two events and one.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].EventType(), EventType::SolarEclipseHotspot);
    EXPECT_EQ(Column(events[0], hotspotColumns, "Hotspot Longitude"), "19.00000");
    EXPECT_EQ(Column(events[1], hotspotColumns, "Hotspot Longitude"), "19.00000");
    // Exact equality is right here: both events come from the same eclipse, so not even rounding
    // may separate them.
    EXPECT_EQ(events[1].DateTimeUtc().JulianDayNbr(), events[0].DateTimeUtc().JulianDayNbr());
    EXPECT_EQ(events[1].EventMetrics().back(), "0.000");
    EXPECT_EQ(Column(events[2], hotspotColumns, "Hotspot Longitude"), "190.50000");
    EXPECT_EQ(Column(events[2], hotspotColumns, "Eclipse Type"), "Annular");
}

TEST_F(EclipseGeneratorsTest, LunarHotspots)
{
    // 2022: May 16 at 25°16' Scorpio, Nov 8 at 15°59' Taurus (45.99).
    std::vector<Event> events = Await(Make<LunarEclipseHotspotsGenerator>(Local(2022, 1, 1), Local(2023, 1, 1))
                                          ->GetAsync(0.5, allLunar, {46.0}, IgnoreProgress(), {}));
    // 45.99 is 0.01 from the hotspot at 46, well inside the orb of 0.5, while May's eclipse at
    // 235.27 is far outside it.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].EventType(), EventType::LunarEclipseHotspot);
    EXPECT_NEAR(events[0].DateTimeUtc().JulianDayNbr(), JulianDay(2022, 11, 8, 10, 59), 2 * Minutes);
}

// ExpectedEclipses has one entry per event, not per eclipse, so an eclipse that matches two angles
// is listed twice. Phase is shared by the events of a case and stays empty when none are expected.
struct ActivationCase {
    const char* Name;
    std::vector<double> AspectAngles;
    std::vector<double> ExpectedEclipses;  // Julian days of the events, in order
    const char* Phase;
};

// The two solar eclipses of 2024 against the natal Sun at 280.37: Apr 8 at 19.40 stands
// 99.03 degrees ahead of it, Oct 2 at 190.07 at 269.70 (90.30 behind).
const ActivationCase activationCases[] = {
    {"WaxingSquare", {90.0}, {JulianDay(2024, 4, 8, 18, 17)}, "Waxing"},
    {"WaningSquareIsTheDirectedAngle270", {270.0}, {JulianDay(2024, 10, 2, 18, 45)}, "Waning"},
    {"TwoAnglesWithinTheOrbGiveTwoEvents",
     {90.0, 95.0},
     {JulianDay(2024, 4, 8, 18, 17), JulianDay(2024, 4, 8, 18, 17)},
     "Waxing"},
    {"NothingNear", {180.0}, {}, ""},
};

class SolarEclipseActivationTest : public testing::WithParamInterface<ActivationCase>, public PoolTest {};

// The angle runs forward from the natal Sun: 19.40 - 280.37 folds to 99.03 and 190.07 - 280.37 to
// 269.70. With an orb of 10 the first matches 90 and 95, being 9.03 and 4.03 away, and the second
// matches 270. Both eclipses stand roughly 90 from the Sun by the shorter arc, so an undirected
// comparison would wrongly give two events in each of the square cases.
TEST_P(SolarEclipseActivationTest, UsesTheDirectedAngleFromTheNatalPoint)
{
    const ActivationCase& c = GetParam();
    std::vector<Event> events = Await(Make<SolarEclipseActivationsGenerator>(Local(2024, 1, 1), Local(2025, 1, 1))
                                          ->GetAsync(J2000Chart(), Local(2000, 1, 1, 12), 10.0, allSolar,
                                                     c.AspectAngles, {GeoBody(Sun)}, IgnoreProgress(), {}));

    ASSERT_EQ(events.size(), c.ExpectedEclipses.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        const Event& event = events[i];
        EXPECT_EQ(event.EventType(), EventType::SolarEclipseActivation);
        EXPECT_NEAR(event.DateTimeUtc().JulianDayNbr(), c.ExpectedEclipses[i], 2 * Minutes);
        EXPECT_EQ(Column(event, activationColumns, "Natal Body"), "Sun");
        EXPECT_NEAR(Number(Column(event, activationColumns, "Natal Body Longitude")), NatalSunLongitude, 0.01);
        // The expected angle is worked out from the event's own longitude column, which ties the
        // two columns to each other and not just to the published table.
        EXPECT_NEAR(
            Number(Column(event, activationColumns, "Cycle Angle")),
            ZodiacMath::Norm360(Number(Column(event, activationColumns, "Eclipse Longitude")) - NatalSunLongitude),
            0.01);
        EXPECT_EQ(Column(event, activationColumns, "Phase"), c.Phase);
    }
}

INSTANTIATE_TEST_SUITE_P(J2000Sun, SolarEclipseActivationTest, testing::ValuesIn(activationCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EclipseGeneratorsTest, LunarActivations)
{
    // 2022: the Moon of Nov 8 at 45.99 trines the natal Sun at 280.37 (cycle angle 125.6);
    // that of May 16 at 235.27 does not (314.9).
    std::vector<Event> events = Await(Make<LunarEclipseActivationsGenerator>(Local(2022, 1, 1), Local(2023, 1, 1))
                                          ->GetAsync(J2000Chart(), Local(2000, 1, 1, 12), 6.0, allLunar, {120.0},
                                                     {GeoBody(Sun)}, IgnoreProgress(), {}));
    // 45.99 - 280.37 folds to 125.62, which is 5.62 from the trine at 120 and so just inside the
    // orb of 6.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].EventType(), EventType::LunarEclipseActivation);
    EXPECT_NEAR(events[0].DateTimeUtc().JulianDayNbr(), JulianDay(2022, 11, 8, 10, 59), 2 * Minutes);
    EXPECT_NEAR(Number(Column(events[0], activationColumns, "Cycle Angle")), 125.6, 0.05);
}

TEST_F(EclipseGeneratorsTest, ANatalDateOutsideTheSupportedRangeIsRejected)
{
    // Refused before anything is queued, through the future like every natal search, and
    // before the empty selection is looked at.
    for (const std::vector<Lunar>& types : {allLunar, std::vector<Lunar>{}}) {
        auto generator = Make<LunarEclipseActivationsGenerator>(Local(2022, 1, 1), Local(2023, 1, 1));
        // The call stands outside the try block, so an error thrown by GetAsync itself would fail
        // the test; the refusal has to arrive through the future.
        auto future = generator->GetAsync(J2000Chart(), Local(3600, 1, 1), 6.0, types, {0.0}, {GeoBody(Sun)},
                                          IgnoreProgress(), {});
        try {
            future.get();
            // Reached only when get returns normally; an error of another type would escape the
            // handler and fail the test too.
            FAIL() << "no error";
        } catch (const ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "Natal Date");
        }
    }
}

// Every eclipse search, run over 2000-2100 with the given types.
std::vector<std::function<TaskFuture<std::vector<Event>>(const ProgressCallback&, std::stop_token)>> AllSearches(
    const std::vector<Solar>& solarTypes, const std::vector<Lunar>& lunarTypes, const LocalDateTime& start,
    const LocalDateTime& end)
{
    // The closures copy the type lists and dates, so they stay valid after the arguments are gone.
    // Their order matters, since one test removes an entry by index. The orbs let each eclipse
    // match its single target: 360 around a hotspot degree, and 180 either side of the angle 180,
    // cover the full circle.
    return {
        [=](const ProgressCallback& progress, std::stop_token token) {
            return Make<SolarEclipseGenerator>(start, end)->GetAsync(solarTypes, progress, token);
        },
        [=](const ProgressCallback& progress, std::stop_token token) {
            return Make<LunarEclipseGenerator>(start, end)->GetAsync(lunarTypes, progress, token);
        },
        [=](const ProgressCallback& progress, std::stop_token token) {
            return Make<SolarEclipseHotspotsGenerator>(start, end)->GetAsync(360.0, solarTypes, {0.0}, progress, token);
        },
        [=](const ProgressCallback& progress, std::stop_token token) {
            return Make<LunarEclipseHotspotsGenerator>(start, end)->GetAsync(360.0, lunarTypes, {0.0}, progress, token);
        },
        [=](const ProgressCallback& progress, std::stop_token token) {
            return Make<SolarEclipseActivationsGenerator>(start, end)
                ->GetAsync(J2000Chart(), Local(2000, 1, 1, 12), 180.0, solarTypes, {180.0}, {GeoBody(Sun)}, progress,
                           token);
        },
        [=](const ProgressCallback& progress, std::stop_token token) {
            return Make<LunarEclipseActivationsGenerator>(start, end)
                ->GetAsync(J2000Chart(), Local(2000, 1, 1, 12), 180.0, lunarTypes, {180.0}, {GeoBody(Sun)}, progress,
                           token);
        },
    };
}

TEST_F(EclipseGeneratorsTest, NoEclipseTypeSelectedGivesAnEmptyListAtOnce)
{
    // An empty selection would be "no type" to the solar search, which then runs to the end
    // of the ephemeris: the generators that must not search answer at once.
    auto searches = AllSearches({}, {}, Local(2000, 1, 1), Local(2100, 1, 1));
    // Index 3 is the fourth closure AllSearches returns; reordering that list would remove the
    // wrong search here.
    searches.erase(searches.begin() + 3);  // the lunar hotspots: see below
    for (const auto& search : searches) {
        std::vector<int> reports;
        auto future = search([&](int percent) { reports.push_back(percent); }, {});
        // A wait of zero seconds succeeds only if the result was in place when GetAsync returned,
        // so queued work, however short, could fail this check.
        ASSERT_EQ(future.wait_for(std::chrono::seconds(0)), std::future_status::ready);
        EXPECT_TRUE(future.get().empty());
        EXPECT_TRUE(reports.empty());
    }
}

TEST_F(EclipseGeneratorsTest, LunarHotspotsWithNoTypeSelectedListEveryLunarEclipse)
{
    // To the lunar search an empty selection means every type, which the hotspot search keeps:
    // the eclipses of 2022 (NASA: total 2022-05-16 and 2022-11-08) near their degrees.
    auto hotspots = [](std::vector<Lunar> types) {
        return Await(Make<LunarEclipseHotspotsGenerator>(Local(2022, 1, 1), Local(2023, 1, 1))
                         ->GetAsync(360.0, std::move(types), {0.0}, IgnoreProgress(), {}));
    };
    std::vector<Event> none = hotspots({});
    std::vector<Event> all = hotspots(allLunar);
    // The fixed count of two keeps the comparison from passing on a pair of empty lists.
    ASSERT_EQ(none.size(), 2u);
    ASSERT_EQ(all.size(), none.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(none[i].DateTimeUtc(), all[i].DateTimeUtc());
}

TEST_F(EclipseGeneratorsTest, StartAfterEndGivesAnEmptyListWithoutProgress)
{
    // The start lies a year after the end, while the type lists are full, so the empty result can
    // come from the window alone.
    for (const auto& search : AllSearches(allSolar, allLunar, Local(2025, 1, 1), Local(2024, 1, 1))) {
        std::vector<int> reports;
        EXPECT_TRUE(Await(search([&](int percent) { reports.push_back(percent); }, {})).empty());
        EXPECT_TRUE(reports.empty());
    }
}

TEST_F(EclipseGeneratorsTest, CancellingReturnsNoEvents)
{
    // Each search is asked to stop at its first progress report; pieces walking at that
    // moment may report once more before they stop.
    for (const auto& search : AllSearches(allSolar, allLunar, Local(2000, 1, 1), Local(2100, 1, 1))) {
        std::stop_source stop;
        // Counts reports and also shows where the cancellation came from: the stop is requested
        // nowhere but in the callback, so at least one report must precede the error.
        int reports = 0;
        auto future = search(
            [&](int) {
                ++reports;
                stop.request_stop();
            },
            stop.get_token());
        // Events found before the stop are not handed over; fetching the result throws instead of
        // returning a partial list.
        EXPECT_THROW(Await(std::move(future)), OperationCanceledError);
        EXPECT_GE(reports, 1);
    }
}

}  // namespace
}  // namespace orbalt
