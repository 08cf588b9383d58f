#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/EnumExtensions.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/ZodiacMath.h"

namespace orbalt {
namespace {

using test::JulianDay;

// The reference values come from PyEphem's apparent sidereal time and the main terms of the
// 1980 nutation (true obliquity 23.43870 on 2024-03-31, 23.43840 on 2024-06-21): the angles
// follow from the RAMC by the spherical formulas (the Vertex found on the western prime
// vertical) and are turned by tan(ra) = cos(obliquity) tan(lon), sin(dec) = sin(obliquity)
// sin(lon). Speeds are central differences over two minutes.
struct Sky {
    const char* Name;
    Location Place;
    double JulianDay;
};

const Sky NewYork{"NewYork", test::NewYork(), JulianDay(2024, 3, 31)};
const Sky Sydney{"Sydney", Location("Sydney", "Australia/Sydney", -33.8688, 151.2093, 0.0), JulianDay(2024, 6, 21, 3)};

struct AngleCase {
    const char* Name;
    const Sky* Where;
    int BodyNbr;
    double RightAscension, Declination, RightAscensionSpeed, DeclinationSpeed;
};

void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.Where->Name << " " << c.Name; }

const AngleCase angleCases[] = {
    {"Ascendant", &NewYork, 1000, 198.1720, -7.7002, 266.040, -107.619},
    {"Mc", &NewYork, 1001, 114.8536, 21.4741, 360.986, -56.963},
    {"Descendant", &NewYork, 1002, 18.1720, 7.7002, 266.040, 107.619},
    {"Ic", &NewYork, 1003, 294.8536, -21.4741, 360.986, 56.963},
    {"Vertex", &NewYork, 1004, 46.1630, 17.3654, 577.163, 157.871},
    {"Ascendant", &Sydney, 1000, 202.3751, -9.3712, 495.001, -193.181},
    {"Mc", &Sydney, 1001, 106.0156, 22.6219, 360.986, -36.790},
    {"Descendant", &Sydney, 1002, 22.3751, 9.3712, 495.001, 193.181},
    {"Ic", &Sydney, 1003, 286.0156, -22.6219, 360.986, 36.790},
    {"Vertex", &Sydney, 1004, 9.7412, 4.1953, 220.053, 93.522},
};

// Both zodiacs: right ascension counts from the equinox, which knows no sidereal zodiac.
class EquatorialHouseAngleTest : public testing::TestWithParam<std::tuple<AngleCase, ZodiacSystem>> {};

TEST_P(EquatorialHouseAngleTest, IsTheAnglesRightAscensionAndDeclination)
{
    const auto& [c, zodiac] = GetParam();
    auto ephemeris = EphemerisFactory::Build(zodiac, CoordinateOrigin::Geocentric, ReferencePlane::Equatorial);
    const BodyPosition position = ephemeris->GetBodyPos(c.BodyNbr, c.Where->JulianDay, c.Where->Place);
    EXPECT_EQ(position.BodyNbr, c.BodyNbr);
    EXPECT_NEAR(ZodiacMath::Separation(position.Longitude, c.RightAscension), 0.0, 0.002);
    EXPECT_NEAR(position.Latitude, c.Declination, 0.002);
    EXPECT_NEAR(position.LongitudeSpeed, c.RightAscensionSpeed, 0.05);
    EXPECT_NEAR(position.LatitudeSpeed, c.DeclinationSpeed, 0.05);
    EXPECT_EQ(position.Distance, 0.0);
    // The root finders read the members one at a time.
    EXPECT_EQ(ephemeris->GetBodyMetric(c.BodyNbr, 1, c.Where->JulianDay, c.Where->Place), position.Latitude);
    EXPECT_EQ(ephemeris->GetBodyMetric(c.BodyNbr, 4, c.Where->JulianDay, c.Where->Place), position.LatitudeSpeed);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, EquatorialHouseAngleTest,
    testing::Combine(testing::ValuesIn(angleCases), testing::Values(ZodiacSystem::Tropical, ZodiacSystem::Sidereal)),
    [](const testing::TestParamInfo<EquatorialHouseAngleTest::ParamType>& info) {
        const AngleCase& c = std::get<0>(info.param);
        return std::string(c.Where->Name) + "_" + c.Name + "_" + EnumExtensions::GetName(std::get<1>(info.param));
    });

// On the ecliptic plane nothing is turned: the angles keep their longitudes and latitude 0.
TEST(EquatorialHouseAngleTest, TheEclipticPlaneKeepsTheLongitude)
{
    auto ephemeris = EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                             ReferencePlane::Ecliptic);
    const BodyPosition asc = ephemeris->GetBodyPos(1000, NewYork.JulianDay, NewYork.Place);
    EXPECT_NEAR(asc.Longitude, 199.6853, 0.002);
    EXPECT_EQ(asc.Latitude, 0.0);
    const BodyPosition mc = ephemeris->GetBodyPos(1001, NewYork.JulianDay, NewYork.Place);
    EXPECT_NEAR(mc.Longitude, 113.0245, 0.002);
}

double RightAscension(double longitude, double obliquity)
{
    const double radians = std::acos(-1.0) / 180.0;
    return ZodiacMath::Norm360(
        std::atan2(std::cos(obliquity * radians) * std::sin(longitude * radians), std::cos(longitude * radians)) /
        radians);
}

// The cusps the house ingresses cross are right ascensions too, in both zodiacs.
TEST(EquatorialHouseCuspsTest, AreRightAscensionsOfTheEclipticCusps)
{
    const double obliquity = 23.43870;
    const double ascendant = 199.6853;
    for (ZodiacSystem zodiac : {ZodiacSystem::Tropical, ZodiacSystem::Sidereal}) {
        SCOPED_TRACE(EnumExtensions::GetName(zodiac));
        auto ephemeris = EphemerisFactory::Build(zodiac, CoordinateOrigin::Geocentric, ReferencePlane::Equatorial);
        const std::array<double, 12> placidus =
            ephemeris->GetHouseCusps(NewYork.JulianDay, NewYork.Place, HouseSystem::Placidus);
        EXPECT_NEAR(placidus[0], 198.1720, 0.002);  // the Ascendant
        EXPECT_NEAR(placidus[3], 294.8536, 0.002);  // the IC
        EXPECT_NEAR(placidus[6], 18.1720, 0.002);   // the Descendant
        EXPECT_NEAR(placidus[9], 114.8536, 0.002);  // the MC: the local sidereal time
        const std::array<double, 12> equal =
            ephemeris->GetHouseCusps(NewYork.JulianDay, NewYork.Place, HouseSystem::Equal);
        for (int house = 0; house < 12; ++house)
            EXPECT_NEAR(ZodiacMath::Separation(equal[house], RightAscension(ascendant + 30.0 * house, obliquity)), 0.0,
                        0.002)
                << house + 1;
    }
}

// Whole signs are signs of the study's zodiac: a sidereal sign begins where the tropical
// longitude is a multiple of 30 plus the ayanamsa, and that point is what is turned.
TEST(EquatorialHouseCuspsTest, WholeSignsAreSignsOfTheStudysZodiac)
{
    const double obliquity = 23.43870;
    auto tropical =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Equatorial);
    const std::array<double, 12> tropicalCusps =
        tropical->GetHouseCusps(NewYork.JulianDay, NewYork.Place, HouseSystem::WholeSign);
    // The Ascendant, 199.69, lies in Libra: the first house begins at 180.
    for (int house = 0; house < 12; ++house)
        EXPECT_NEAR(ZodiacMath::Separation(tropicalCusps[house], RightAscension(180.0 + 30.0 * house, obliquity)), 0.0,
                    1e-3)
            << house + 1;

    // The ayanamsa as the library applies it: the Sun's tropical less its sidereal longitude.
    const auto ecliptic = [](ZodiacSystem zodiac) {
        return EphemerisFactory::Build(zodiac, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
    };
    const double ayanamsa =
        ZodiacMath::Norm360(ecliptic(ZodiacSystem::Tropical)->GetBodyPos(0, NewYork.JulianDay, NewYork.Place).Longitude -
                            ecliptic(ZodiacSystem::Sidereal)->GetBodyPos(0, NewYork.JulianDay, NewYork.Place).Longitude);
    ASSERT_NEAR(ayanamsa, 25.08, 0.02);
    auto sidereal =
        EphemerisFactory::Build(ZodiacSystem::Sidereal, CoordinateOrigin::Geocentric, ReferencePlane::Equatorial);
    EXPECT_NEAR(sidereal->GetAyanamsa(NewYork.JulianDay), ayanamsa, 1e-7);
    const std::array<double, 12> siderealCusps =
        sidereal->GetHouseCusps(NewYork.JulianDay, NewYork.Place, HouseSystem::WholeSign);
    // The sidereal Ascendant, 174.6, lies in Virgo: the first house begins at sidereal 150.
    for (int house = 0; house < 12; ++house)
        EXPECT_NEAR(ZodiacMath::Separation(siderealCusps[house],
                                           RightAscension(150.0 + 30.0 * house + ayanamsa, obliquity)),
                    0.0, 1e-3)
            << house + 1;
}

}  // namespace
}  // namespace orbalt
