/*
 * Turns bodies, locations and natal records into JSON text or back through their converters and
 * checks the text or the values that come out. Written runs a converter's Write on a new
 * JsonWriter and takes its text; ReadBack runs a converter's Read over a string and then calls
 * ReadEnd on the same reader. The reading tests use handwritten text with members out of order,
 * missing, unknown or null, and expect either a value or a JsonError. The tests share no state.
 */
#include <string>

#include <gtest/gtest.h>

#include "base/Json/JsonError.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/JsonConverters/BodyJsonConverter.h"
#include "services/JsonConverters/LocationJsonConverter.h"
#include "services/JsonConverters/NatalRecordJsonConverter.h"
#include "TestSupport.h"

namespace orbalt {
namespace {

// The converter is named at the call and T is deduced from the argument, as in
// Written<BodyJsonConverter>(moon).
template <typename Converter, typename T>
std::string Written(const T& value)
{
    JsonWriter writer;
    Converter::Write(writer, value);
    return writer.TakeText();
}

template <typename Converter>
auto ReadBack(const std::string& text)
{
    JsonReader reader(text);
    auto value = Converter::Read(reader);
    // Called inside ReadBack, so an error raised at the end of the text counts as a failed read in
    // the EXPECT_THROW checks too.
    reader.ReadEnd();
    return value;
}

TEST(JsonConvertersTest, ABodyKeepsItsFourMembersAndLosesItsRetrogradeFlag)
{
    // The retrograde flag is true here so that the false after reading shows it was lost on the
    // way.
    Body moon(1, "Moon", "Mo", BodyType::Planet, true);

    std::string text = Written<BodyJsonConverter>(moon);
    Body read = ReadBack<BodyJsonConverter>(text);

    // The whole text is compared, which fixes the member order, the two-space indent, the CR LF
    // line ends and the type written as its number, 1 for Planet.
    EXPECT_EQ(text, "{\r\n  \"Nbr\": 1,\r\n  \"Name\": \"Moon\",\r\n  \"ShortName\": \"Mo\",\r\n  \"BodyType\": 1\r\n}");
    EXPECT_EQ(read.Nbr(), 1);
    EXPECT_EQ(read.Name(), "Moon");
    EXPECT_EQ(read.ShortName(), "Mo");
    EXPECT_EQ(read.BodyType(), BodyType::Planet);
    EXPECT_FALSE(read.GoesRetrograde());
}

TEST(JsonConvertersTest, ABodyReadsInAnyOrderWithMissingAndUnknownMembers)
{
    // The unknown member holds an object with a Nbr of its own, which has to be passed over whole
    // before the real 11. Name is null and ShortName is missing; both give an empty string.
    Body read = ReadBack<BodyJsonConverter>(R"({"BodyType":3,"Extra":{"Nbr":9},"Nbr":11,"Name":null})");

    EXPECT_EQ(read.Nbr(), 11);
    EXPECT_EQ(read.BodyType(), BodyType::LunarAxis);
    EXPECT_EQ(read.Name(), "");
    EXPECT_EQ(read.ShortName(), "");
}

TEST(JsonConvertersTest, ABodyNumberThatIsNotAnIntegerIsRefused)
{
    // Neither a number in quotes nor one with a fraction is converted: "1" is not taken as 1, and
    // 1.5 is not cut to it.
    EXPECT_THROW(ReadBack<BodyJsonConverter>(R"({"Nbr":"1"})"), JsonError);
    EXPECT_THROW(ReadBack<BodyJsonConverter>(R"({"Nbr":1.5})"), JsonError);
}

// A type that names no class is read as its number and kept: the body still matches its
// number in the body tables.
TEST(JsonConvertersTest, ABodyTypeThatNamesNoClassIsKept)
{
    EXPECT_EQ(ReadBack<BodyJsonConverter>(R"({"Nbr":1,"BodyType":2})").BodyType(), BodyType::SmallerBody);
    EXPECT_EQ(static_cast<int>(ReadBack<BodyJsonConverter>(R"({"Nbr":1,"BodyType":90})").BodyType()), 90);
    EXPECT_EQ(ReadBack<BodyJsonConverter>(R"({"Nbr":1})").BodyType(), BodyType::CardinalPoint);
    EXPECT_THROW(ReadBack<BodyJsonConverter>(R"({"Nbr":1,"BodyType":"Planet"})"), JsonError);
}

TEST(JsonConvertersTest, ALocationMayBeAbsent)
{
    JsonWriter writer;
    LocationJsonConverter::WriteOrNull(writer, std::nullopt);
    EXPECT_EQ(writer.TakeText(), "null");

    JsonReader reader(R"({"Longitude":-0.1276,"Name":"London","Height":36,"TimeZoneId":"Europe/London","Latitude":51.5072})");
    std::optional<Location> london = LocationJsonConverter::ReadOrNull(reader);
    // Stops the test when there is no location, because the lines below dereference the optional.
    ASSERT_TRUE(london.has_value());
    EXPECT_EQ(london->Name(), "London");
    EXPECT_EQ(london->TimeZoneId(), "Europe/London");
    // The comparison is exact, so the text 51.5072 must give the same value as the literal in the
    // code.
    EXPECT_EQ(london->Latitude(), 51.5072);
    EXPECT_EQ(london->Longitude(), -0.1276);
    EXPECT_EQ(london->Height(), 36);

    // Where a place is needed, null is refused rather than read as a place at 0, 0.
    EXPECT_THROW(ReadBack<LocationJsonConverter>("null"), JsonError);
}

// A birth time with a zone mark keeps its clock digits; a missing one is the zero date-time.
TEST(JsonConvertersTest, ANatalRecordReadsInAnyOrderAndKeepsTheClockDigitsOfItsBirthTime)
{
    NatalRecord offset = ReadBack<NatalRecordJsonConverter>(
        R"({"Height":2,"NatalDateTime":"1990-06-15T14:30:00+02:00","Extra":[1,{"a":null}],"Name":null})");
    // The +02:00 does not move the time: 14:30 stays 14:30 and does not become 12:30, so the
    // result is the same in whatever time zone the test runs.
    EXPECT_EQ(offset.NatalDateTime(), test::Local(1990, 6, 15, 14, 30));
    EXPECT_EQ(offset.Name(), "");
    EXPECT_EQ(offset.Height(), 2);
    EXPECT_EQ(ReadBack<NatalRecordJsonConverter>(R"({"NatalDateTime":"1990-06-15T14:30:00Z"})").NatalDateTime(),
              test::Local(1990, 6, 15, 14, 30));
    EXPECT_EQ(ReadBack<NatalRecordJsonConverter>(R"({"Name":"A"})").NatalDateTime(), test::Local(1, 1, 1));

    EXPECT_THROW(ReadBack<NatalRecordJsonConverter>(R"({"NatalDateTime":"15/06/1990"})"), JsonError);
    EXPECT_THROW(ReadBack<NatalRecordJsonConverter>(R"({"Latitude":"51"})"), JsonError);
    // Where a natal record is needed (a natal study, the default settings), null is refused.
    EXPECT_THROW(ReadBack<NatalRecordJsonConverter>("null"), JsonError);
}

}  // namespace
}  // namespace orbalt
