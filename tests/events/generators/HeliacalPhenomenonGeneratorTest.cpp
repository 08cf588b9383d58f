#include <charconv>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "ephemeris/SwissEphemerisCallLog.h"
#include "events/generators/HeliacalPhenomenonGenerator.h"
#include "events/generators/HeliacalRisingGenerator.h"
#include "events/generators/HeliacalSettingGenerator.h"

namespace orbalt {
namespace {

using namespace test;

template <typename Generator = HeliacalPhenomenonGenerator>
std::shared_ptr<Generator> Make(const LocalDateTime& start, const LocalDateTime& end,
                                CoordinateOrigin origin = CoordinateOrigin::Geocentric)
{
    return std::make_shared<Generator>(TropicalEphemeris(origin, ReferencePlane::Ecliptic), Greenwich(),
                                       start, end, nullptr);
}

class HeliacalPhenomenonGeneratorTest : public PoolTest {};

// Venus passed inferior conjunction on 2025-03-23 (USNO), standing well north of the Sun:
// northern observers lost it in the evening sky a few days before and found it in the
// morning sky a few days after. Each class reports its own kinds of the same search.
TEST_F(HeliacalPhenomenonGeneratorTest, VenusSetsBeforeAndRisesAfterItsInferiorConjunction)
{
    const double conjunction = JulianDay(2025, 3, 23);
    const LocalDateTime start = Local(2025, 3, 1), end = Local(2025, 4, 30);
    const std::vector<Body> venus = {GeoBody(Venus)};

    std::vector<Event> all = Search(*Make(start, end), venus);
    ASSERT_EQ(all.size(), 2u);
    const Event& setting = all[0];
    const Event& rising = all[1];
    EXPECT_EQ(setting.EventType(), EventType::HeliacalSetting);
    EXPECT_GT(DaysBetween(setting, conjunction), -9.0);
    EXPECT_LT(DaysBetween(setting, conjunction), 0.0);
    EXPECT_EQ(rising.EventType(), EventType::HeliacalRising);
    EXPECT_GT(DaysBetween(rising, conjunction), 0.0);
    EXPECT_LT(DaysBetween(rising, conjunction), 8.0);
    EXPECT_EQ(rising.EventMetrics().size(), 13u);
    EXPECT_TRUE(rising.EventDescription().starts_with("Venus "));
    EXPECT_TRUE(rising.EventDescription().ends_with(" heliacal rising."));

    std::vector<Event> risings = Search(*Make<HeliacalRisingGenerator>(start, end), venus);
    ASSERT_EQ(risings.size(), 1u);
    EXPECT_EQ(risings[0].DateTimeUtc().JulianDayNbr(), rising.DateTimeUtc().JulianDayNbr());

    std::vector<Event> settings = Search(*Make<HeliacalSettingGenerator>(start, end), venus);
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].DateTimeUtc().JulianDayNbr(), setting.DateTimeUtc().JulianDayNbr());
}

// The Moon has no heliacal rising or setting (only first and last visibility) and the Sun
// none at all: the library says so, which is no event rather than a failure. Each body that
// walks the whole window all the same: the progress grows in whole percents to 100.
TEST_F(HeliacalPhenomenonGeneratorTest, BodiesWithoutPhenomenaFinishWithNoEvents)
{
    auto generator = Make(Local(2025, 1, 1), Local(2025, 3, 1));
    std::vector<int> percents;
    std::vector<Event> events = Search(*generator, {GeoBody(Moon), GeoBody(Sun), GeoBody(Moon)},
                                             [&](int percent) { percents.push_back(percent); });
    EXPECT_TRUE(events.empty());
    ASSERT_FALSE(percents.empty());
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end(), std::less_equal<>()));
    EXPECT_EQ(percents.back(), 100);
}

// A name the library does not know is a failure of the search, with the library's text, not
// a body that merely has no phenomena.
TEST_F(HeliacalPhenomenonGeneratorTest, LibraryFailureFailsTheSearch)
{
    auto generator = Make(Local(2025, 1, 1), Local(2025, 3, 1));
    const Body unknown(9, "Pluto", "Plu", BodyType::Planet, true);
    try {
        Search(*generator, {GeoBody(Venus), unknown});
        FAIL() << "the search completed";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "star pluto not found");
    }
}

// Texts the library gives: those that say the phenomenon does not occur, and failures.
TEST_F(HeliacalPhenomenonGeneratorTest, OnlyTextsOfAbsentPhenomenaCountAsNoEvent)
{
    const char* absent[] = {
        "morning first (event type 1) does not exist for the moon\n",
        "the sun has no heliacal rising or setting\n",
        "no heliacal date found within 5 synodic periods",
        "heliacal event not found within maxlength 1000.000000\n",
    };
    const char* failures[] = {
        "star pluto not found",
        "SwissEph file 'sefstars.txt' not found in PATH '/missing/'",
        "location for heliacal events must be between -500 and 25000 m above sea\n",
    };
    for (const char* text : absent)
        EXPECT_TRUE(HeliacalPhenomenonGeneratorBase::IsNoPhenomenonError(text)) << text;
    for (const char* text : failures)
        EXPECT_FALSE(HeliacalPhenomenonGeneratorBase::IsNoPhenomenonError(text)) << text;
}

TEST_F(HeliacalPhenomenonGeneratorTest, HeliocentricOriginIsRefused)
{
    auto generator = Make(Local(2025, 1, 1), Local(2025, 3, 1), CoordinateOrigin::Heliocentric);
    try {
        Search(*generator, {GeoBody(Venus)});
        FAIL() << "the search ran";
    } catch (const InvalidOperationError& error) {
        EXPECT_EQ(std::string(error.what()), "Heliacal events are not supported for heliocentric coordinate systems. "
                                             "Use geocentric or topocentric coordinates.");
    }
}

TEST_F(HeliacalPhenomenonGeneratorTest, PhenomenaOtherThanRisingAndSettingAreRejected)
{
    auto generator = Make(Local(2025, 1, 1), Local(2025, 3, 1));
    HeliacalPhenomenonEventFactory factory(ReferencePlane::Ecliptic);
    std::vector<Event> events;
    const HeliacalTiming eveningFirst{JulianDay(2025, 1, 10),
                                      SwissEphemeris::HeliacalPhenomenonType::EveningFirst};
    try {
        generator->ProcessHeliacalEvent(GeoBody(Venus), eveningFirst, factory, events);
        FAIL() << "the phenomenon was accepted";
    } catch (const InvalidOperationError& error) {
        EXPECT_EQ(std::string(error.what()), "Unexpected heliacal event type: EveningFirst");
    }
}

// The instant a planet first or last shows itself near the Sun is a matter of the sky at the
// observer's place; how the study writes its longitudes (zodiac, origin, plane) has no say.
TEST_F(HeliacalPhenomenonGeneratorTest, TheStudysZodiacOriginAndPlaneLeaveTheInstantsAlone)
{
    const Location cairo("Cairo", "Africa/Cairo", 30.04, 31.24, 75.0);
    const std::vector<Body> planets = {GeoBody(Mercury), GeoBody(Venus), GeoBody(Mars), GeoBody(Jupiter),
                                       GeoBody(Saturn)};
    auto instants = [&](ZodiacSystem zodiac, CoordinateOrigin origin, ReferencePlane plane) {
        auto generator = std::make_shared<HeliacalPhenomenonGenerator>(
            EphemerisFactory::Build(zodiac, origin, plane), cairo, Local(2020, 1, 1), Local(2022, 1, 1), nullptr);
        // The kind, the time and the Julian day to the last bit.
        std::vector<std::string> found;
        for (const Event& event : Search(*generator, planets)) {
            char julianDay[32];
            *std::to_chars(julianDay, julianDay + sizeof julianDay - 1, Instant(event)).ptr = '\0';
            found.push_back(event.EventTypeName() + " " + event.DateTimeUtc().ToString() + " " + julianDay);
        }
        return found;
    };
    const auto tropical = instants(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
    ASSERT_GE(tropical.size(), 15u);
    EXPECT_EQ(instants(ZodiacSystem::Tropical, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic), tropical);
    EXPECT_EQ(instants(ZodiacSystem::Sidereal, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic), tropical);
    EXPECT_EQ(instants(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Equatorial), tropical);
}

TEST_F(HeliacalPhenomenonGeneratorTest, ReversedRangeAndCancellationGiveNoEvents)
{
    EXPECT_TRUE(Search(*Make(Local(2025, 4, 30), Local(2025, 3, 1)), {GeoBody(Venus)}).empty());
    auto generator = Make(Local(2025, 3, 1), Local(2025, 4, 30));
    ExpectCancelledAtFirstReport(*generator, {GeoBody(Venus)});
}

// A cancel asked for while a piece's walk finds the state at its start (from 400 days before
// it, where Mercury meets a dozen phenomena) ends that walk at its next look, not once it has
// reached the piece. The second piece's walk starts before the window, so the searches made
// from there are its alone; the cancel comes at the first of them, and at most the other
// search of that step (the setting after the rising) follows.
TEST_F(HeliacalPhenomenonGeneratorTest, CancelDuringAPiecesWarmUpEndsTheWalkAtItsNextLook)
{
    auto generator = Make(Local(2020, 1, 1), Local(2020, 11, 1));
    generator->SetSplit({.MinStepsPerPiece = 150, .PiecesPerWorker = 100000, .MaxPieces = 2});
    const double windowStart = generator->Start().JulianDayNbr();
    std::stop_source stop;
    std::mutex mutex;
    bool cancelled = false;
    int searchesAfterCancel = 0;
    SwissEphemerisCallLog log([&](const SwissEphemerisCall& call) {
        if (call.Kind != SwissEphemerisCall::Entry::HeliacalUt || !(call.JulianDay < windowStart))
            return;
        std::lock_guard lock(mutex);
        if (cancelled)
            ++searchesAfterCancel;
        cancelled = true;
        stop.request_stop();
    });
    auto future = generator->GetAsync({GeoBody(Mercury)}, IgnoreProgress(), stop.get_token());
    EXPECT_THROW(future.get(), OperationCanceledError);
    std::lock_guard lock(mutex);
    EXPECT_TRUE(cancelled);
    EXPECT_LE(searchesAfterCancel, 1);
}

}  // namespace
}  // namespace orbalt
