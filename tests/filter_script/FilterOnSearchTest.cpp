#include <cmath>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/EnumExtensions.h"
#include "base/Errors.h"
#include "ephemeris/EphemerisFactory.h"
#include "events/generators/SignIngressesGenerator.h"
#include "filter_script/FilterScriptCompiler.h"
#include "filter_script/GeoFilterBodyPositions.h"
#include "filter_script/HelioFilterBodyPositions.h"

namespace orbalt {
namespace {

constexpr int MoonNbr = 1;
constexpr int MarsNbr = 4;

class FilterOnSearchTest : public testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsurePool(); }

    std::vector<Event> SignIngresses(CoordinateOrigin origin, int bodyNbr, const std::string& filter = "",
                                     ReferencePlane plane = ReferencePlane::Ecliptic)
    {
        auto ephemeris = EphemerisFactory::Build(ZodiacSystem::Tropical, origin, plane);
        std::shared_ptr<IFilterScriptRunner> runner;
        if (!filter.empty())
            runner = origin == CoordinateOrigin::Heliocentric
                         ? FilterScriptCompiler::CompileAsync<HelioFilterBodyPositions>(filter).get()
                         : FilterScriptCompiler::CompileAsync<GeoFilterBodyPositions>(filter).get();
        auto generator = std::make_shared<SignIngressesGenerator>(ephemeris, test::Greenwich(), test::Local(2024, 1, 1),
                                                                  test::Local(2025, 1, 1), runner);
        return generator->GetAsync({ephemeris->EphemerisBodies().BodiesByNbr().at(bodyNbr)}, [](int) {}, {}).get();
    }
};

// The Moon's ingresses of 2024 filtered to those made while the Sun is in a fire sign are
// exactly the unfiltered ingresses that pass that test, worked out here on the Sun's
// position at each ingress.
TEST_F(FilterOnSearchTest, KeepsExactlyTheEventsThatMeetTheTest)
{
    std::vector<Event> all = SignIngresses(CoordinateOrigin::Geocentric, MoonNbr);
    std::vector<Event> filtered = SignIngresses(CoordinateOrigin::Geocentric, MoonNbr, "InFireSign(Sun)");

    auto ephemeris =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
    std::vector<double> expected;
    for (const Event& event : all) {
        const double jd = event.DateTimeUtc().JulianDayNbr();
        const int sign = static_cast<int>(std::floor(ephemeris->GetBodyPos(0, jd, test::Greenwich()).Longitude / 30.0));
        if (sign == 0 || sign == 4 || sign == 8)
            expected.push_back(jd);
    }
    // Thirteen and a half sidereal months, twelve ingresses each; the Sun spends three
    // months of the year in fire signs.
    ASSERT_GT(all.size(), 150u);
    EXPECT_GT(expected.size(), 35u);
    EXPECT_LT(expected.size(), 45u);
    ASSERT_EQ(filtered.size(), expected.size());
    for (std::size_t i = 0; i < filtered.size(); ++i)
        EXPECT_EQ(filtered[i].DateTimeUtc().JulianDayNbr(), expected[i]) << i;

    // The event's own body is the Moon at its boundary; "true" keeps everything.
    EXPECT_EQ(SignIngresses(CoordinateOrigin::Geocentric, MoonNbr,
                            "Body.BodyNbr == 1 && Body == Body1 && Body2 == null && InRange(Body, 0, 360)")
                  .size(),
              all.size());
    EXPECT_EQ(SignIngresses(CoordinateOrigin::Geocentric, MoonNbr, "true").size(), all.size());
}

// Out of bounds is a declination beyond the obliquity of date, on either plane. 2024 is near
// a major lunar standstill: about half of the Moon's sign ingresses are made out of bounds.
// The counts are those of an independent ephemeris (PyEphem), whose declinations of the Moon
// at the ingresses stand at least 0.05 degree from the bound.
TEST_F(FilterOnSearchTest, OutOfBoundsTestsTheDeclinationOnEitherPlane)
{
    struct Case {
        ReferencePlane Plane;
        std::size_t OutOfBounds;
    };
    const Case cases[] = {
        {ReferencePlane::Ecliptic, 78},    // ingresses in longitude
        {ReferencePlane::Equatorial, 80},  // ingresses in right ascension
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumExtensions::GetName(c.Plane));
        EXPECT_EQ(SignIngresses(CoordinateOrigin::Geocentric, MoonNbr, "", c.Plane).size(), 160u);
        EXPECT_EQ(SignIngresses(CoordinateOrigin::Geocentric, MoonNbr, "IsOutOfBounds(Moon)", c.Plane).size(),
                  c.OutOfBounds);
        EXPECT_EQ(SignIngresses(CoordinateOrigin::Geocentric, MoonNbr, "IsOutOfBounds(Body)", c.Plane).size(),
                  c.OutOfBounds);
    }
}

// The filter's own errors end the search and reach the caller exactly as the filter
// raised them, through the worker pool.
TEST_F(FilterOnSearchTest, FilterErrorsReachTheCallerUnchanged)
{
    struct Case {
        CoordinateOrigin Origin;
        const char* Filter;
        const char* Message;
    };
    const Case cases[] = {
        {CoordinateOrigin::Geocentric, "InSign(Body, null)",
         "Error executing method 'InSign': Object reference not set to an instance of an object."},
        {CoordinateOrigin::Geocentric, "InQuadrant(Body, 2.0)",
         "Invalid arguments for method 'InQuadrant'. Expected (BodyPosition, Int32), but got (BodyPosition, Double)."},
        {CoordinateOrigin::Geocentric, "Body.Longitude",
         "Filter script must return a boolean value (true/false), but returned 'Double'."},
        {CoordinateOrigin::Heliocentric, "InFireSign(Sun)", "Unknown identifier 'Sun'."},
        {CoordinateOrigin::Geocentric, "InFireSign(Earth)", "Unknown identifier 'Earth'."},
    };
    for (const Case& c : cases) {
        try {
            SignIngresses(c.Origin, MarsNbr, c.Filter);
            ADD_FAILURE() << c.Filter;
        } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
}

}  // namespace
}  // namespace orbalt
