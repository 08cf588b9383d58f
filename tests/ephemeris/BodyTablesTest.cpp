/*
 * Checks the two body tables and the plain records around them against fixed expected values. The
 * geocentric and heliocentric tables share one interface, so the same calls are made on both and
 * each answer is compared with what that table should hold. Each test builds its own objects, so
 * the tests share no state and can run in any order. The later tests cover equality, copying and
 * ordering of Body, Location and NatalRecord.
 */
#include <vector>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "ephemeris/EphemerisBodiesFactory.h"
#include "ephemeris/GeoEphemerisBodies.h"
#include "ephemeris/HelioEphemerisBodies.h"
#include "ephemeris/Location.h"
#include "ephemeris/NatalRecord.h"

namespace orbalt {
namespace {

// Keeps the order of the numbers, so a test can put the slower body first. A number missing from
// the table makes at() throw std::out_of_range, which fails the test instead of handing StepSize a
// shorter list.
std::vector<Body> Pick(const EphemerisBodies& table, std::initializer_list<int> numbers)
{
    std::vector<Body> bodies;
    for (int nbr : numbers)
        bodies.push_back(table.BodiesByNbr().at(nbr));
    return bodies;
}

TEST(BodyTablesTest, TablesListTheirBodiesInOrder)
{
    GeoEphemerisBodies geo;
    HelioEphemerisBodies helio;
    // ASSERT stops the test on a wrong size, so front() and [4] below are not reached on a table
    // too short for them.
    ASSERT_EQ(geo.Bodies().size(), 25u);
    ASSERT_EQ(helio.Bodies().size(), 16u);
    EXPECT_EQ(geo.Bodies().front().Name(), "Ascendant");
    EXPECT_EQ(geo.Bodies()[4].ShortName(), "Moo");
    EXPECT_EQ(geo.BodiesByName().at("Tenet").ShortName(), "Sto");
    EXPECT_EQ(helio.BodiesByName().at("Tenet").ShortName(), "Str");
    EXPECT_EQ(geo.BodiesByNbr().count(14), 0u);
    EXPECT_EQ(helio.BodiesByNbr().at(14).Name(), "Earth");
    for (const Body& body : helio.Bodies())
        EXPECT_FALSE(body.GoesRetrograde()) << body.Name();
}

TEST(BodyTablesTest, StepSizeFollowsTheFastestBody)
{
    GeoEphemerisBodies geo;
    HelioEphemerisBodies helio;
    // The smallest step in the list wins, wherever it stands: body 6 alone gives 1, but {6, 2}
    // gives 0.5. With no bodies the step is 1.
    EXPECT_EQ(geo.StepSize(Pick(geo, {5, 1000})), 0.01);
    EXPECT_EQ(geo.StepSize(Pick(geo, {3, 1})), 0.125);
    EXPECT_EQ(geo.StepSize(Pick(geo, {6, 2})), 0.5);
    EXPECT_EQ(geo.StepSize(Pick(geo, {6})), 1);
    EXPECT_EQ(geo.StepSize({}), 1);
    EXPECT_EQ(helio.StepSize(Pick(helio, {3, 2})), 0.25);
    EXPECT_EQ(helio.StepSize(Pick(helio, {4, 3})), 0.5);
    EXPECT_EQ(helio.StepSize(Pick(helio, {5})), 1);
}

TEST(BodyTablesTest, ConstantsByBodyWithTheFallbackRow)
{
    GeoEphemerisBodies geo;
    HelioEphemerisBodies helio;
    // Number 14 has no row in the geocentric table, so this rank comes from the fallback.
    EXPECT_EQ(geo.AspectRank(14), 0);
    EXPECT_EQ(geo.AspectRank(1004), 0);
    EXPECT_EQ(geo.AspectRank(11), 25);
    EXPECT_EQ(geo.MaxLatitudeRange(18, ReferencePlane::Ecliptic), 106.8);
    EXPECT_EQ(geo.MaxLatitudeRange(18, ReferencePlane::Equatorial), 61.1);
    EXPECT_EQ(geo.SpeedCyclePeriod(2), 115.877);
    EXPECT_EQ(geo.ZodiacCyclePeriod(999), 365.256);
    EXPECT_EQ(geo.MaxAbsDegPerDay(999), 0);
    EXPECT_EQ(helio.MaxAbsDegPerDay(2), 6.33072);
    EXPECT_EQ(helio.MaxLatitudeRange(999, ReferencePlane::Equatorial), 47.4);
}

TEST(BodyTablesTest, FilterBodiesSelectsByTypeInTableOrder)
{
    GeoEphemerisBodies geo;
    std::vector<Body> axis = EphemerisBodies::FilterBodies(geo, false, false, false, true, false);
    std::vector<std::string> names;
    for (const Body& body : axis)
        names.push_back(body.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Lunar Apogee", "Mean Apogee", "North Node", "Mean Node"}));
    // The fifth flag narrows the choice instead of adding to it: the same four bodies drop out
    // once it is set.
    EXPECT_TRUE(EphemerisBodies::FilterBodies(geo, false, false, false, true, true).empty());
    EXPECT_EQ(EphemerisBodies::FilterBodies(geo, true, false, false, false, true).size(), 8u);  // Mercury to Pluto
}

TEST(BodyTablesTest, OnlyAChangeToOrFromHeliocentricNeedsAnotherTable)
{
    EXPECT_FALSE(EphemerisBodies::IsUpdateNeeded(CoordinateOrigin::Geocentric, CoordinateOrigin::Topocentric));
    EXPECT_TRUE(EphemerisBodies::IsUpdateNeeded(CoordinateOrigin::Topocentric, CoordinateOrigin::Heliocentric));
    EXPECT_TRUE(EphemerisBodies::IsUpdateNeeded(CoordinateOrigin::Heliocentric, CoordinateOrigin::Geocentric));
    EXPECT_NE(dynamic_cast<HelioEphemerisBodies*>(EphemerisBodiesFactory::Build(CoordinateOrigin::Heliocentric).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<GeoEphemerisBodies*>(EphemerisBodiesFactory::Build(CoordinateOrigin::Topocentric).get()),
              nullptr);
}

TEST(BodyTest, BodiesAreEqualByNumberAlone)
{
    Body a(1, "Moon", "Moo", BodyType::Planet, false);
    Body b(1, "Luna", "L", BodyType::SmallerBody, true);
    EXPECT_EQ(a, b);
    // Equal bodies must hash alike, or an unordered container could hold both.
    EXPECT_EQ(std::hash<Body>{}(a), std::hash<Body>{}(b));
    EXPECT_NE(a, Body(2, "Moon", "Moo", BodyType::Planet, false));
}

TEST(LocationTest, CopiesAreIndependentAndOrderIsOrdinal)
{
    Location original("Zurich", "Europe/Zurich", 47.37, 8.54, 1339);
    Location copy(original);
    original.SetName("Bern");
    EXPECT_EQ(copy.Name(), "Zurich");
    Location lower("amsterdam", "Europe/Amsterdam", 52.37, 4.9, 0);
    EXPECT_LT(copy.CompareTo(&lower), 0);  // upper-case Z before lower-case a
    EXPECT_EQ(copy.CompareTo(&copy), 0);
    // Caught by hand because EXPECT_THROW checks the type alone, not ParamName.
    try {
        copy.CompareTo(nullptr);
        FAIL();
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "other");
    }
    NatalRecord record("Ann", LocalDateTime::FromFields(1990, 5, 1, 12, 0), "Europe/Paris", "Paris", 48.85, 2.35, 100);
    NatalRecord other(record);
    record.SetName("Bob");
    EXPECT_EQ(other.Name(), "Ann");
    // Ann sorts before Bob; a copy that shared its name with the source would compare as 0 here.
    EXPECT_LT(other.CompareTo(&record), 0);
    EXPECT_THROW(other.CompareTo(nullptr), ArgumentNullError);
}

}  // namespace
}  // namespace orbalt
