#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/EnumExtensions.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/ZodiacMath.h"

namespace orbalt {
namespace {

using test::JulianDay;

// Right ascension and declination count from the true equinox and equator of date, which
// know no zodiac: a sidereal study on the equatorial plane stands where a tropical one does.

const Location Tokyo("Tokyo", "Asia/Tokyo", 35.6895, 139.6917, 0.0);

// Apparent right ascensions and declinations of date from PyEphem 4.1.4 (nutation and
// aberration included, no refraction; topocentric ones for an observer at sea level).
struct ReferenceCase {
    const char* Name;
    CoordinateOrigin Origin;
    int BodyNbr;
    double JulianDay;
    double RightAscension, Declination;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.Name; }

const ReferenceCase referenceCases[] = {
    {"JupiterGeocentric", CoordinateOrigin::Geocentric, 5, JulianDay(2024, 3, 27, 13, 48, 5), 44.196496, 15.948501},
    {"SunGeocentric", CoordinateOrigin::Geocentric, 0, JulianDay(2024, 3, 27, 13, 48, 5), 6.777449, 2.928796},
    {"MarsGeocentric", CoordinateOrigin::Geocentric, 4, JulianDay(2024, 3, 27, 13, 48, 5), 335.927174, -11.322915},
    {"JupiterGeocentric2026", CoordinateOrigin::Geocentric, 5, JulianDay(2026, 9, 12, 21, 4, 26), 138.771407,
     16.526149},
    {"SaturnGeocentric2026", CoordinateOrigin::Geocentric, 6, JulianDay(2026, 9, 12, 21, 4, 26), 12.943235, 2.633551},
    {"VenusTopocentric", CoordinateOrigin::Topocentric, 3, JulianDay(2024, 3, 27, 13, 48, 5), 350.797114, -5.509836},
};

class SiderealEquatorReferenceTest : public testing::TestWithParam<std::tuple<ReferenceCase, ZodiacSystem>> {};

// Nutation moves a right ascension by up to 17" and a declination by up to 10": the
// tolerance of 2" sees a body on the mean equator.
TEST_P(SiderealEquatorReferenceTest, StandsOnTheTrueEquatorOfDate)
{
    const auto& [c, zodiac] = GetParam();
    auto ephemeris = EphemerisFactory::Build(zodiac, c.Origin, ReferencePlane::Equatorial);
    if (c.Origin == CoordinateOrigin::Topocentric)
        ephemeris->SetTopocentricLocation(Tokyo);
    const BodyPosition position = ephemeris->GetBodyPos(c.BodyNbr, c.JulianDay, Tokyo);
    const double arcSeconds = 3600.0;
    EXPECT_NEAR(ZodiacMath::Separation(position.Longitude, c.RightAscension) * arcSeconds, 0.0, 2.0);
    EXPECT_NEAR((position.Latitude - c.Declination) * arcSeconds, 0.0, 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    PyEphem, SiderealEquatorReferenceTest,
    testing::Combine(testing::ValuesIn(referenceCases), testing::Values(ZodiacSystem::Tropical, ZodiacSystem::Sidereal)),
    [](const testing::TestParamInfo<SiderealEquatorReferenceTest::ParamType>& info) {
        return std::string(std::get<0>(info.param).Name) + "_" + EnumExtensions::GetName(std::get<1>(info.param));
    });

// Every kind of position an origin offers: planets, the lunar nodes and apogees, a
// minor body, the computed point 55 and the house angles.
struct KindCase {
    const char* Name;
    int BodyNbr;
};

const KindCase geocentricKinds[] = {
    {"Sun", 0},          {"Moon", 1},       {"Mercury", 2},          {"Mars", 4},     {"Pluto", 9},
    {"MeanNode", 10},    {"TrueNode", 11},  {"MeanApogee", 12},      {"OscuApogee", 13}, {"Chiron", 15},
    {"Tenet", 55},       {"Ascendant", 1000}, {"Mc", 1001},           {"Vertex", 1004},
};

const KindCase heliocentricKinds[] = {
    {"Mercury", 2}, {"Earth", 14}, {"Mars", 4}, {"Pluto", 9}, {"Chiron", 15}, {"Tenet", 55},
};

struct OriginKindCase {
    CoordinateOrigin Origin;
    KindCase Kind;
};

std::vector<OriginKindCase> OriginKindCases()
{
    std::vector<OriginKindCase> cases;
    for (CoordinateOrigin origin : {CoordinateOrigin::Geocentric, CoordinateOrigin::Topocentric})
        for (const KindCase& kind : geocentricKinds)
            cases.push_back({origin, kind});
    for (const KindCase& kind : heliocentricKinds)
        cases.push_back({CoordinateOrigin::Heliocentric, kind});
    return cases;
}

class SiderealEquatorKindTest : public testing::TestWithParam<OriginKindCase> {};

// The sidereal study's position, its speeds and its members one at a time equal the
// tropical study's, at two instants a few years apart (the nutation's phase differs).
TEST_P(SiderealEquatorKindTest, EqualsTheTropicalPosition)
{
    const OriginKindCase& c = GetParam();
    auto tropical = EphemerisFactory::Build(ZodiacSystem::Tropical, c.Origin, ReferencePlane::Equatorial);
    auto sidereal = EphemerisFactory::Build(ZodiacSystem::Sidereal, c.Origin, ReferencePlane::Equatorial);
    tropical->SetTopocentricLocation(Tokyo);
    for (double jd : {JulianDay(1990, 12, 24, 3, 5), JulianDay(2024, 3, 27, 13, 48, 5)}) {
        SCOPED_TRACE(jd);
        const BodyPosition expected = tropical->GetBodyPos(c.Kind.BodyNbr, jd, Tokyo);
        const BodyPosition actual = sidereal->GetBodyPos(c.Kind.BodyNbr, jd, Tokyo);
        EXPECT_NEAR(ZodiacMath::Separation(actual.Longitude, expected.Longitude), 0.0, 1e-9);
        EXPECT_NEAR(actual.Latitude, expected.Latitude, 1e-9);
        EXPECT_NEAR(actual.Distance, expected.Distance, 1e-12);
        EXPECT_NEAR(actual.LongitudeSpeed, expected.LongitudeSpeed, 1e-7);
        EXPECT_NEAR(actual.LatitudeSpeed, expected.LatitudeSpeed, 1e-7);
        EXPECT_NEAR(sidereal->GetBodyMetric(c.Kind.BodyNbr, 1, jd, Tokyo), expected.Latitude, 1e-9);
        EXPECT_NEAR(sidereal->GetBodyMetric(c.Kind.BodyNbr, 3, jd, Tokyo), expected.LongitudeSpeed, 1e-7);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SiderealEquatorKindTest, testing::ValuesIn(OriginKindCases()),
                         [](const testing::TestParamInfo<OriginKindCase>& info) {
                             return EnumExtensions::GetName(info.param.Origin) + "_" + info.param.Kind.Name;
                         });

// The study's flag word still names its zodiac, and the ecliptic plane keeps sidereal
// longitudes: only the equatorial positions leave the zodiac out.
TEST(SiderealEquatorTest, TheEclipticPlaneStaysSidereal)
{
    auto sidereal =
        EphemerisFactory::Build(ZodiacSystem::Sidereal, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
    auto tropical =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
    const double jd = JulianDay(2024, 3, 27, 13, 48, 5);
    const double ayanamsa = sidereal->GetAyanamsa(jd);
    ASSERT_NEAR(ayanamsa, 24.2, 1.0);
    EXPECT_NEAR(ZodiacMath::Separation(sidereal->GetBodyPos(5, jd, Tokyo).Longitude + ayanamsa,
                                       tropical->GetBodyPos(5, jd, Tokyo).Longitude),
                0.0, 1e-6);
    auto equatorial =
        EphemerisFactory::Build(ZodiacSystem::Sidereal, CoordinateOrigin::Geocentric, ReferencePlane::Equatorial);
    EXPECT_EQ(equatorial->Flags(), 2 + 2048 + 65536);
}

}  // namespace
}  // namespace orbalt
