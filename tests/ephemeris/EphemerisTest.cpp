#include <cmath>
#include <numbers>
#include <thread>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "TestSupport.h"
#include "base/Errors.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/SwissEphemerisCallLog.h"
#include "ephemeris/ZodiacMath.h"

namespace orbalt {
namespace {

using test::JulianDay;

std::shared_ptr<Ephemeris> Geocentric()
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The Sun's apparent longitude by the low-precision formulas of Meeus, Astronomical
// Algorithms, chapter 25 (accurate to about 0.01 degree).
double MeeusSunLongitude(double julianDay)
{
    double t = (julianDay - 2451545.0) / 36525.0;
    double l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
    double m = 357.52911 + 35999.05029 * t - 0.0001537 * t * t;
    double c = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(Radians(m)) +
               (0.019993 - 0.000101 * t) * std::sin(Radians(2 * m)) + 0.000289 * std::sin(Radians(3 * m));
    double omega = 125.04 - 1934.136 * t;
    return ZodiacMath::Norm360(l0 + c - 0.00569 - 0.00478 * std::sin(Radians(omega)));
}

TEST(EphemerisTest, FlagWordFollowsZodiacOriginAndPlane)
{
    using enum ZodiacSystem;
    EXPECT_EQ(EphemerisFactory::BuildFlags(Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic), 2);
    EXPECT_EQ(EphemerisFactory::BuildFlags(Sidereal, CoordinateOrigin::Topocentric, ReferencePlane::Equatorial),
              100354);
    EXPECT_EQ(EphemerisFactory::BuildFlags(Tropical, CoordinateOrigin::Heliocentric, ReferencePlane::Equatorial),
              2058);
    auto ephemeris = EphemerisFactory::Build(Sidereal, CoordinateOrigin::Heliocentric, ReferencePlane::Ecliptic);
    EXPECT_EQ(ephemeris->Flags(), 2 + 8 + 65536);
    EXPECT_EQ(ephemeris->EphemerisBodies().Bodies().size(), 16u);
}

// A setting read from a document may name no member: a run on it must fail, not search
// quietly with the tropical zodiac or the geocentric origin.
TEST(EphemerisTest, ASettingThatNamesNoMemberFailsTheBuild)
{
    using enum ZodiacSystem;
    const auto geo = CoordinateOrigin::Geocentric;
    const auto ecliptic = ReferencePlane::Ecliptic;
    EXPECT_THROW(EphemerisFactory::Build(static_cast<ZodiacSystem>(9), geo, ecliptic), ArgumentOutOfRangeError);
    EXPECT_THROW(EphemerisFactory::Build(Tropical, static_cast<CoordinateOrigin>(3), ecliptic), ArgumentOutOfRangeError);
    EXPECT_THROW(EphemerisFactory::Build(Tropical, geo, static_cast<ReferencePlane>(2)), ArgumentOutOfRangeError);
}

TEST(EphemerisTest, SunLongitudeAgreesWithMeeus)
{
    auto ephemeris = Geocentric();
    for (double jd : {2451545.0, 2448908.5, 2460000.25, 2378497.5}) {
        BodyPosition sun = ephemeris->GetBodyPos(0, jd, test::Greenwich());
        EXPECT_NEAR(ZodiacMath::Separation(sun.Longitude, MeeusSunLongitude(jd)), 0.0, 0.01) << jd;
        EXPECT_NEAR(sun.LongitudeSpeed, 1.0, 0.03);
        EXPECT_NEAR(sun.Distance, 1.0, 0.0175);
        EXPECT_EQ(sun.BodyNbr, 0);
    }
}

TEST(EphemerisTest, SunStandsAtZeroAriesAtThe2024MarchEquinox)
{
    // The equinox of 2024 March 20, 03:06 UT (US Naval Observatory, Earth's seasons).
    BodyPosition sun = Geocentric()->GetBodyPos(0, JulianDay(2024, 3, 20, 3, 6), test::Greenwich());
    EXPECT_NEAR(ZodiacMath::Separation(sun.Longitude, 0.0), 0.0, 0.0015);
}

// Any thread may compute, not only the pool's workers: the application's own pools start and
// end threads all the time. Such a thread sees the same sky, and the library's files and
// buffers of that thread go when it ends (LeakSanitizer's run in CI reports them otherwise).
TEST(EphemerisTest, AThreadOfItsOwnSeesTheSameSkyAndLeavesNothingBehind)
{
    const double equinox = JulianDay(2024, 3, 20, 3, 6);
    BodyPosition here = Geocentric()->GetBodyPos(0, equinox, test::Greenwich());
    BodyPosition there;
    std::thread([&] { there = Geocentric()->GetBodyPos(0, equinox, test::Greenwich()); }).join();
    EXPECT_EQ(there.Longitude, here.Longitude);
    EXPECT_NEAR(ZodiacMath::Separation(there.Longitude, 0.0), 0.0, 0.0015);
}

TEST(EphemerisTest, EquatorialPlaneGivesRightAscensionAndDeclination)
{
    auto equatorial =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Equatorial);
    // At the June solstice of 2024 (2024-06-20 20:51 UT) the Sun stands at RA 6h, declination +23.44.
    BodyPosition sun = equatorial->GetBodyPos(0, JulianDay(2024, 6, 20, 20, 51), test::Greenwich());
    EXPECT_NEAR(sun.Longitude, 90.0, 0.002);
    EXPECT_NEAR(sun.Latitude, 23.44, 0.01);
}

TEST(EphemerisTest, HouseAnglesOfAnObserver)
{
    auto ephemeris = Geocentric();
    Location place = test::NewYork();
    const double jd = JulianDay(2024, 5, 1, 15, 0);
    BodyPosition asc = ephemeris->GetBodyPos(1000, jd, place);
    BodyPosition desc = ephemeris->GetBodyPos(1002, jd, place);
    BodyPosition mc = ephemeris->GetBodyPos(1001, jd, place);
    BodyPosition ic = ephemeris->GetBodyPos(1003, jd, place);
    EXPECT_DOUBLE_EQ(desc.Longitude, std::fmod(asc.Longitude + 180.0, 360.0));
    EXPECT_DOUBLE_EQ(desc.LongitudeSpeed, asc.LongitudeSpeed);
    EXPECT_DOUBLE_EQ(ic.Longitude, std::fmod(mc.Longitude + 180.0, 360.0));
    EXPECT_EQ(desc.Latitude, 0.0);
    EXPECT_EQ(desc.Distance, 0.0);
    EXPECT_EQ(desc.BodyNbr, 1002);
    // About one turn a sidereal day; the MC's ecliptic motion varies through the day.
    double mcSpeed = ephemeris->GetBodyMetric(1001, 3, jd, place);
    EXPECT_GT(mcSpeed, 320.0);
    EXPECT_LT(mcSpeed, 410.0);
    EXPECT_EQ(ephemeris->GetBodyMetric(1001, 1, jd, place), 0.0);
    BodyPosition vertex = ephemeris->GetBodyPos(1004, jd, place);
    EXPECT_GE(vertex.Longitude, 0.0);
    EXPECT_LT(vertex.Longitude, 360.0);

    std::array<double, 12> cusps = ephemeris->GetHouseCusps(jd, place, HouseSystem::Placidus);
    EXPECT_NEAR(cusps[0], asc.Longitude, 1e-9);   // the first cusp is the Ascendant
    EXPECT_NEAR(cusps[9], mc.Longitude, 1e-9);    // the tenth is the MC
    std::array<double, 12> equal = ephemeris->GetHouseCusps(jd, place, HouseSystem::Equal);
    EXPECT_NEAR(ZodiacMath::Norm360(equal[1] - equal[0]), 30.0, 1e-9);
    // The library would take an unknown letter for Placidus; a study read with one must fail.
    EXPECT_THROW(ephemeris->GetHouseCusps(jd, place, static_cast<HouseSystem>(999)), ArgumentOutOfRangeError);
    EXPECT_THROW(ephemeris->GetHouseCusps(jd, place, static_cast<HouseSystem>(0)), ArgumentOutOfRangeError);
}

TEST(EphemerisTest, MetricsMatchTheFullPosition)
{
    auto ephemeris = Geocentric();
    const double jd = JulianDay(2024, 8, 1);
    for (int body : {1, 4, 55, 1000}) {
        BodyPosition position = ephemeris->GetBodyPos(body, jd, test::NewYork());
        const double members[] = {position.Longitude,      position.Latitude,      position.Distance,
                                  position.LongitudeSpeed, position.LatitudeSpeed, position.DistanceSpeed};
        for (int component = 0; component < 6; ++component)
            EXPECT_DOUBLE_EQ(ephemeris->GetBodyMetric(body, component, jd, test::NewYork()), members[component])
                << body << " " << component;
    }
    EXPECT_THROW(ephemeris->GetBodyMetric(4, 6, jd, test::NewYork()), IndexOutOfRangeError);
    EXPECT_EQ(ephemeris->GetBodyMetric(55, 6, jd, test::NewYork()), 0.0);
}

TEST(EphemerisTest, AccelerationIsTheCentralDifferenceOfTheSpeed)
{
    auto ephemeris = Geocentric();
    const double jd = JulianDay(2024, 4, 1, 22, 14);  // Mercury near its station
    double before = ephemeris->GetBodyMetric(2, 3, jd - 0.5, test::Greenwich());
    double after = ephemeris->GetBodyMetric(2, 3, jd + 0.5, test::Greenwich());
    EXPECT_DOUBLE_EQ(ephemeris->GetBodyAcceleration(2, jd, 1.0, test::Greenwich()), after - before);
    EXPECT_LT(after - before, 0.0);  // slowing into retrograde
}

TEST(EphemerisTest, FormattedPositionsAreRoundedAndFolded)
{
    auto ephemeris = Geocentric();
    const double jd = JulianDay(2024, 2, 2, 2, 2);
    BodyPosition exact = ephemeris->GetBodyPos(5, jd, test::Greenwich());
    BodyPosition shown = ephemeris->GetFormattedBodyPos(5, jd, test::Greenwich());
    EXPECT_EQ(shown.Longitude, std::nearbyint(exact.Longitude * 1e5) / 1e5);
    EXPECT_EQ(shown.DistanceSpeed, std::nearbyint(exact.DistanceSpeed * 1e5) / 1e5);
    EXPECT_NEAR(ephemeris->GetTrueObliquity(2451545.0), 23.4377, 0.001);  // 23°26'16" at J2000 with nutation
}

TEST(EphemerisTest, LibraryErrorsCarryTheLibrarysText)
{
    auto ephemeris = Geocentric();
    // Chiron's orbit is only known from 675 on; this needs the standard data set.
    try {
        ephemeris->GetBodyPos(15, JulianDay(600, 1, 1), test::Greenwich());
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Chiron's ephemeris begins on Jan 4, 675 UTC.");
    }
    EXPECT_EQ(ephemeris->ErrorText().Buffer[0], '\0');
    // The next failure shows only its own text: an asteroid whose file is not installed.
    try {
        ephemeris->GetBodyPos(SE_AST_OFFSET + 433, JulianDay(2000, 1, 1), test::Greenwich());
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("SwissEph file 'se00433s.se1' not found", 0), 0u) << error.what();
    }
    // Chiron inside its range works.
    EXPECT_NO_THROW(ephemeris->GetBodyPos(15, JulianDay(2000, 1, 1), test::Greenwich()));
}

TEST(EphemerisTest, ObserverHeightReachesTheLibraryInMetres)
{
    auto topocentric =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic);
    SwissEphemerisCallLog log;
    topocentric->SetTopocentricLocation(Location("Hill", "Etc/UTC", 45.0, 7.0, 1000.0));
    std::vector<SwissEphemerisCall> calls = log.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].Geo[0], 7.0);
    EXPECT_DOUBLE_EQ(calls[0].Geo[1], 45.0);
    EXPECT_DOUBLE_EQ(calls[0].Geo[2], 304.8);
    // The topocentric Moon differs from the geocentric one by up to a degree (parallax).
    const double jd = JulianDay(2024, 1, 1);
    double topoMoon = topocentric->GetBodyPos(1, jd, test::Greenwich()).Longitude;
    double geoMoon = Geocentric()->GetBodyPos(1, jd, test::Greenwich()).Longitude;
    EXPECT_GT(ZodiacMath::Separation(topoMoon, geoMoon), 0.01);
    EXPECT_LT(ZodiacMath::Separation(topoMoon, geoMoon), 1.1);
}

TEST(EphemerisTest, TenetIsTheWeightedCentreOfEightPlanets)
{
    auto helio =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Heliocentric, ReferencePlane::Ecliptic);
    const double jd = JulianDay(2010, 6, 1);
    const int planets[] = {2, 3, 14, 4, 5, 6, 7, 8};
    const double weights[] = {0.0001233, 0.0018186, 0.0022591, 0.0002398,
                              0.7095238, 0.2124207, 0.0324378, 0.0382769};
    double sum[3] = {0, 0, 0}, centre[3] = {0, 0, 0};
    char error[256];
    for (int i = 0; i < 8; ++i) {
        double xyz[6];
        ASSERT_GE(swe_calc_ut(jd, planets[i], SEFLG_SWIEPH | SEFLG_BARYCTR | SEFLG_XYZ | SEFLG_SPEED, xyz, error), 0);
        for (int k = 0; k < 3; ++k) {
            sum[k] += weights[i] * xyz[k];
            centre[k] += weights[i] / 0.9971 * xyz[k];
        }
    }
    BodyPosition tenet = helio->GetBodyPos(55, jd, test::Greenwich());
    EXPECT_NEAR(tenet.Longitude, ZodiacMath::Norm360(std::atan2(sum[1], sum[0]) * 180 / std::numbers::pi), 1e-9);
    double centreDistance = std::sqrt(centre[0] * centre[0] + centre[1] * centre[1] + centre[2] * centre[2]);
    EXPECT_NEAR(tenet.Distance / centreDistance, 0.9971, 1e-9);
    EXPECT_EQ(tenet.BodyNbr, 55);

    // Seen from the Earth the point sits near Jupiter, which carries most of the weight,
    // and shares the Earth's yearly loop: direct and retrograde in turn.
    auto geo = Geocentric();
    BodyPosition seen = geo->GetBodyPos(55, jd, test::Greenwich());
    BodyPosition jupiter = geo->GetBodyPos(5, jd, test::Greenwich());
    EXPECT_LT(ZodiacMath::Separation(seen.Longitude, jupiter.Longitude), 30.0);
}

TEST(EphemerisTest, EclipseSearchFlags)
{
    using S = SolarEclipseType;
    using L = LunarEclipseType;
    EXPECT_EQ(Ephemeris::BuildSolarEclipseSearchFlag({S::Total, S::Partial}), 23);
    EXPECT_EQ(Ephemeris::BuildSolarEclipseSearchFlag({S::Total, S::Annular, S::Partial, S::Hybrid}), 0);
    EXPECT_EQ(Ephemeris::BuildSolarEclipseSearchFlag({S::Total, S::Total, S::Total, S::Total}), 0);
    EXPECT_EQ(Ephemeris::BuildSolarEclipseSearchFlag({}), 3);
    EXPECT_EQ(Ephemeris::BuildLunarEclipseSearchFlag({L::Penumbral}), 64);
    EXPECT_EQ(Ephemeris::BuildLunarEclipseSearchFlag({L::Total, L::Partial, L::Penumbral}), 0);
    EXPECT_EQ(Ephemeris::BuildLunarEclipseSearchFlag({}), 0);
    EXPECT_EQ(Ephemeris::GetSolarEclipseType(4 | 16), S::Total);
    EXPECT_EQ(Ephemeris::GetLunarEclipseType(64 | 1), L::Penumbral);
    try {
        Ephemeris::GetSolarEclipseType(1);
        FAIL();
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_STREQ(error.what(), "The solar eclipse type could not be determined.");
        EXPECT_EQ(error.ParamName(), "eclipseFlag");
    }
    EXPECT_THROW(Ephemeris::GetLunarEclipseType(8), ArgumentOutOfRangeError);
}

TEST(EphemerisTest, NextEclipsesWithTheirSarosNumbers)
{
    auto ephemeris = Geocentric();
    // NASA eclipse catalogue: total solar eclipse of 2024 April 8, greatest eclipse 18:17 UT,
    // Saros 139 member 30; total lunar eclipse of 2022 November 8, greatest 10:59 UT, Saros 136.
    SolarEclipseTiming solar = ephemeris->GetSolarEclipseTiming(JulianDay(2024, 4, 1), 0);
    EXPECT_EQ(solar.EclipseType, SolarEclipseType::Total);
    EXPECT_NEAR(solar.JulianDayNbr, JulianDay(2024, 4, 8, 18, 17, 20), 2.0 / 1440);
    SolarEclipseDetails solarDetails = ephemeris->GetSolarEclipseDetails(solar.JulianDayNbr, test::Greenwich());
    EXPECT_EQ(solarDetails.SarosSeries, 139);
    EXPECT_EQ(solarDetails.SarosMember, 30);

    LunarEclipseTiming lunar = ephemeris->GetLunarEclipseTiming(JulianDay(2022, 11, 1), 0);
    EXPECT_EQ(lunar.EclipseType, LunarEclipseType::Total);
    EXPECT_NEAR(lunar.JulianDayNbr, JulianDay(2022, 11, 8, 10, 59), 2.0 / 1440);
    EXPECT_EQ(ephemeris->GetLunarEclipseDetails(lunar.JulianDayNbr, test::Greenwich()).SarosSeries, 136);

    // Only annular eclipses: the next after April 2024 is that of 2024 October 2.
    int annularOnly = Ephemeris::BuildSolarEclipseSearchFlag({SolarEclipseType::Annular});
    SolarEclipseTiming annular = ephemeris->GetSolarEclipseTiming(JulianDay(2024, 4, 1), annularOnly);
    EXPECT_EQ(annular.EclipseType, SolarEclipseType::Annular);
    EXPECT_NEAR(annular.JulianDayNbr, JulianDay(2024, 10, 2, 18, 45), 2.0 / 1440);
}

TEST(EphemerisTest, HeliacalSearchAsksWithoutDetails)
{
    auto ephemeris = Geocentric();
    SwissEphemerisCallLog log;
    Location athens("Athens", "Europe/Athens", 37.98, 23.73, 300.0);
    HeliacalTiming timing = ephemeris->GetHeliacalTiming(
        JulianDay(2025, 3, 1), "Venus", SwissEphemeris::HeliacalPhenomenonType::HeliacalRising, athens, false);
    std::vector<SwissEphemerisCall> calls = log.TakeCalls();
    auto heliacal = std::find_if(calls.begin(), calls.end(),
                                 [](const auto& call) { return call.Kind == SwissEphemerisCall::Entry::HeliacalUt; });
    ASSERT_NE(heliacal, calls.end());
    EXPECT_EQ(heliacal->Flags, 1026);
    EXPECT_EQ(heliacal->ObjectName, "Venus");
    EXPECT_NEAR(heliacal->Geo[2], 91.44, 1e-9);
    // Venus passed inferior conjunction on 2025 March 23 and rose heliacally days later.
    EXPECT_EQ(timing.PhenomenonType, SwissEphemeris::HeliacalPhenomenonType::HeliacalRising);
    EXPECT_GT(timing.JulianDayNbr, JulianDay(2025, 3, 23));
    EXPECT_LT(timing.JulianDayNbr, JulianDay(2025, 4, 15));
}

}  // namespace
}  // namespace orbalt
