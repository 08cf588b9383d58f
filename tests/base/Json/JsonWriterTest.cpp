/*
 * Checks the exact bytes JsonWriter produces, in its indented and compact layouts, and what it
 * refuses. The writer tracks its open containers, so calls must come in document order: a key
 * before each value in an object, the matching end for each begin, and one root value. Calls out
 * of order raise InvalidOperationError, while unsuitable data and too deep nesting raise
 * JsonError. Text is collected in the writer, or passed on in pieces once a sink is set.
 */
#include <limits>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/Json/JsonError.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {
namespace {

TEST(JsonWriter, IndentsWithTwoSpacesAndCrLfAndWritesEmptyContainersShort)
{
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("Name");
    writer.String("Venus");
    writer.Key("Items");
    writer.BeginArray();
    writer.Number(0);
    writer.Number(2.5);
    writer.EndArray();
    writer.Key("Empty");
    writer.BeginArray();
    writer.EndArray();
    writer.Key("Nothing");
    writer.BeginObject();
    writer.EndObject();
    writer.Key("Nested");
    writer.BeginObject();
    writer.Key("IsDefault");
    writer.Bool(true);
    writer.Key("Location");
    writer.Null();
    writer.EndObject();
    writer.Key("Count");
    writer.Int(-7);
    writer.EndObject();
    // True only once the root object is closed.
    EXPECT_TRUE(writer.IsComplete());
    EXPECT_EQ(writer.TakeText(),
              "{\r\n"
              "  \"Name\": \"Venus\",\r\n"
              "  \"Items\": [\r\n"
              "    0,\r\n"
              "    2.5\r\n"
              "  ],\r\n"
              "  \"Empty\": [],\r\n"
              "  \"Nothing\": {},\r\n"
              "  \"Nested\": {\r\n"
              "    \"IsDefault\": true,\r\n"
              "    \"Location\": null\r\n"
              "  },\r\n"
              "  \"Count\": -7\r\n"
              "}");
}

TEST(JsonWriter, WritesCompactTextWithoutWhiteSpace)
{
    JsonWriter writer(JsonWriter::Layout::Compact);
    writer.BeginArray();
    writer.BeginObject();
    writer.Key("Name");
    writer.String("a b");
    writer.Key("Items");
    writer.BeginArray();
    writer.Int(1);
    // Numbers keep the spelling of the number tests in both layouts, here 1E-05.
    writer.Number(1e-5);
    writer.EndArray();
    writer.Key("Empty");
    writer.BeginObject();
    writer.EndObject();
    writer.EndObject();
    writer.EndArray();
    EXPECT_EQ(writer.Text(), R"([{"Name":"a b","Items":[1,1E-05],"Empty":{}}])");
}

TEST(JsonWriter, HandsALargeDocumentToItsSinkInPieces)
{
    std::string received;
    int pieces = 0;
    JsonWriter writer;
    writer.SetSink(
        [&](std::string_view piece) {
            received += piece;
            ++pieces;
        },
        64);
    // Has no sink and gets the same calls, so its full text is the expected result for the pieces.
    JsonWriter whole;
    for (JsonWriter* target : {&writer, &whole}) {
        target->BeginArray();
        for (int i = 0; i < 100; ++i)
            target->String("element " + std::to_string(i));
        target->EndArray();
    }
    // Hands over the rest that has not yet filled a piece; without it the end of the document
    // could be missing from received.
    writer.Flush();
    EXPECT_EQ(received, whole.Text());
    // The document has nearly 1,700 bytes, so pieces of about 64 bytes make well over ten, while a
    // writer that kept everything until Flush would make one.
    EXPECT_GT(pieces, 10);
    // What the sink has received no longer stays in the writer.
    EXPECT_LE(writer.Text().size(), 0u);
}

TEST(JsonWriter, WritesARootValueWithoutALineEnd)
{
    JsonWriter writer;
    writer.String("Dark");
    EXPECT_EQ(writer.Text(), "\"Dark\"");
}

struct EscapeCase {
    const char* name;
    // A std::string, because one case contains a NUL byte at which a plain pointer would end.
    std::string value;
    const char* written;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class JsonWriterEscapes : public testing::TestWithParam<EscapeCase> {};

TEST_P(JsonWriterEscapes, EscapesAsTheDocumentsDo)
{
    JsonWriter writer;
    writer.String(GetParam().value);
    EXPECT_EQ(writer.Text(), std::string("\"") + GetParam().written + "\"");
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonWriterEscapes,
    testing::Values(EscapeCase{"Plain", "Venus Stations", "Venus Stations"},
                    EscapeCase{"QuotationMark", "A\"B", "A\\u0022B"},
                    EscapeCase{"StudyName", "A\"B<\xC3\xA9", "A\\u0022B\\u003C\\u00E9"},
                    EscapeCase{"Backslash", "C:\\Data", "C:\\\\Data"},
                    EscapeCase{"ShortEscapes", "\b\t\n\f\r", "\\b\\t\\n\\f\\r"},
                    EscapeCase{"OtherControls", std::string("\x01\x1F\x7F", 3), "\\u0001\\u001F\\u007F"},
                    EscapeCase{"Nul", std::string("a\0b", 3), "a\\u0000b"},
                    EscapeCase{"HtmlCharacters", "<>&'+`", "\\u003C\\u003E\\u0026\\u0027\\u002B\\u0060"},
                    EscapeCase{"Slash", "a/b", "a/b"},
                    EscapeCase{"Degree", "12\xC2\xB0", "12\\u00B0"},
                    EscapeCase{"ThreeBytes", "\xE2\x82\xAC", "\\u20AC"},
                    EscapeCase{"AboveBmp", "\xF0\x9F\x9C\x81", "\\uD83D\\uDF01"}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

TEST(JsonWriter, EscapesMemberNamesLikeStrings)
{
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("a<b");
    writer.Int(1);
    writer.EndObject();
    EXPECT_EQ(writer.Text(), "{\r\n  \"a\\u003Cb\": 1\r\n}");
}

TEST(JsonWriter, RefusesTextThatIsNotUtf8)
{
    // In order: a lead byte without its continuation, an overlong slash, the encoded surrogate
    // D800, a code point above 10FFFF, and a continuation byte without a lead.
    for (std::string bad : {std::string("\xC3"), std::string("\xC0\xAF"), std::string("\xED\xA0\x80"),
                            std::string("\xF5\x80\x80\x80"), std::string("a\x80")}) {
        JsonWriter writer;
        EXPECT_THROW(writer.String(bad), JsonError) << bad;
    }
}

TEST(JsonWriter, RefusesNumbersThatAreNotFiniteWithoutWritingASeparator)
{
    JsonWriter writer;
    writer.BeginArray();
    writer.Number(1);
    // The value has to be checked before the comma is written. Otherwise the array would close as
    // 1 followed by a stray comma, although the caller had caught the error.
    EXPECT_THROW(writer.Number(std::numeric_limits<double>::quiet_NaN()), JsonError);
    EXPECT_THROW(writer.Number(std::numeric_limits<double>::infinity()), JsonError);
    writer.EndArray();
    EXPECT_EQ(writer.Text(), "[\r\n  1\r\n]");
}

TEST(JsonWriter, AllowsSixtyFourLevelsAndRefusesTheSixtyFifth)
{
    JsonWriter writer;
    for (int i = 0; i < JsonWriter::MaxDepth; ++i)
        writer.BeginArray();
    // A refused begin must leave the depth as it was: exactly 64 ends follow, and the document has
    // to be complete after them.
    EXPECT_THROW(writer.BeginArray(), JsonError);
    EXPECT_THROW(writer.BeginObject(), JsonError);
    for (int i = 0; i < JsonWriter::MaxDepth; ++i)
        writer.EndArray();
    EXPECT_TRUE(writer.IsComplete());
}

TEST(JsonWriter, RefusesCallsOutOfOrder)
{
    {
        JsonWriter writer;
        writer.BeginObject();
        // A value inside an object needs a key first.
        EXPECT_THROW(writer.Int(1), InvalidOperationError);
    }
    {
        JsonWriter writer;
        EXPECT_THROW(writer.Key("Name"), InvalidOperationError);
    }
    {
        JsonWriter writer;
        writer.Int(1);
        // The first number already completed the document, as a text has one root.
        EXPECT_THROW(writer.Int(2), InvalidOperationError);
    }
    {
        JsonWriter writer;
        writer.BeginArray();
        // The end must match the container that is open, here an array.
        EXPECT_THROW(writer.EndObject(), InvalidOperationError);
    }
}

}  // namespace
}  // namespace orbalt
