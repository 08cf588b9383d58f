/*
 * Drives JsonReader as a forward-only reader: the caller opens a container, asks for the next
 * member or element, and must read or skip its value before asking again. ReadPreset shows that
 * loop for a record, and ReadWhole skips a whole text to show that skipping also checks the
 * grammar. Around them stand tests for numbers, escapes, null, nesting depth and the position an
 * error reports. One test feeds the reader with the text of JsonWriter.
 */
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "base/Json/JsonError.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "base/TextExcerpt.h"

namespace orbalt {
namespace {

// A small record read the way every document reader does: known names by exact match,
// later duplicates overwriting earlier values, unknown members skipped whole.
struct Preset {
    std::string Name;
    std::vector<double> Items;
    // Members missing from the text keep these defaults, as nothing marks a member as required.
    int Count = 0;
    bool IsDefault = false;
};

Preset ReadPreset(std::string_view text)
{
    Preset preset;
    JsonReader reader(text);
    reader.BeginObject();
    std::string_view name;
    // There is no call for the end of the object: the answer false means its closing brace has
    // been dealt with. The name is a view, looked at here only before the next call on the reader.
    while (reader.NextMember(name)) {
        if (name == "Name") {
            preset.Name = reader.ReadString();
        } else if (name == "Items") {
            // A second "Items" must replace the first list; without the clear its numbers would be
            // appended.
            preset.Items.clear();
            reader.BeginArray();
            while (reader.NextElement())
                preset.Items.push_back(reader.ReadDouble());
        } else if (name == "Count") {
            preset.Count = reader.ReadInt32();
        } else if (name == "IsDefault") {
            preset.IsDefault = reader.ReadBool();
        } else {
            // The value has to be consumed even when nobody wants it, or the next NextMember would
            // meet it in place of a comma or brace.
            reader.SkipValue();
        }
    }
    // Refuses anything but white space after the root value.
    reader.ReadEnd();
    return preset;
}

TEST(JsonReader, ReadsARecordInAnyMemberOrder)
{
    Preset preset = ReadPreset(R"({"IsDefault":true,"Items":[0, 60.5,-1e2],"Count":-3,"Name":"Trines"})");
    EXPECT_EQ(preset.Name, "Trines");
    EXPECT_EQ(preset.Items, (std::vector<double>{0, 60.5, -100}));
    EXPECT_EQ(preset.Count, -3);
    EXPECT_TRUE(preset.IsDefault);
}

TEST(JsonReader, TakesTheLaterOfTwoEqualMembersAndMatchesNamesWithCase)
{
    // "name" in lower case falls to the skip branch, so "other case" never reaches the preset.
    Preset preset = ReadPreset(R"({"Name":"first","name":"other case","Name":"second"})");
    EXPECT_EQ(preset.Name, "second");
}

TEST(JsonReader, SkipsAnUnknownMemberWholeAndReadsTheRest)
{
    // The string "}]\"" holds closing brackets and an escaped quote, so a skip that only counted
    // brackets would stop inside it and lose "Name".
    Preset preset = ReadPreset(
        R"({"Unknown":{"a":[1,2,{"b":[[],{}]}],"c":"}]\"","d":null,"e":true},"Name":"after","Extra":[{"x":-0.5e-3}],"Count":4})");
    EXPECT_EQ(preset.Name, "after");
    EXPECT_EQ(preset.Count, 4);
}

TEST(JsonReader, AcceptsAByteOrderMarkAndAnyWhitespace)
{
    // The mark EF BB BF is accepted once, at the very start; the refusal table holds a text with
    // two of them.
    Preset preset = ReadPreset("\xEF\xBB\xBF \r\n\t{ \"Name\" :\r\n \"x\" } \r\n");
    EXPECT_EQ(preset.Name, "x");
}

TEST(JsonReader, DecodesEscapesAndUtf8)
{
    // The surrogate pair joins into one code point: D83D gives 3D and DF01 gives 301, so 3D * 400
    // + 301 + 10000 = 1F701 in hexadecimal, which is F0 9F 9C 81 in UTF-8.
    JsonReader reader(R"(["A\u0022B\u003C\u00e9", "\"\\\/\b\f\n\r\t", "\uD83D\uDF01", "é°"])");
    reader.BeginArray();
    ASSERT_TRUE(reader.NextElement());
    EXPECT_EQ(reader.ReadString(), "A\"B<\xC3\xA9");
    ASSERT_TRUE(reader.NextElement());
    EXPECT_EQ(reader.ReadString(), "\"\\/\b\f\n\r\t");
    ASSERT_TRUE(reader.NextElement());
    EXPECT_EQ(reader.ReadString(), "\xF0\x9F\x9C\x81");
    ASSERT_TRUE(reader.NextElement());
    EXPECT_EQ(reader.ReadString(), "é°");
    EXPECT_FALSE(reader.NextElement());
    reader.ReadEnd();
}

TEST(JsonReader, ReadsWhatTheWriterWrote)
{
    // The space before "end" closes the escape \x81; the letter e is a hexadecimal digit and would
    // otherwise be drawn into it.
    std::string strange = "a\"b\\c<>&'+`\x01\x7F\t\xC3\xA9\xF0\x9F\x9C\x81 end";
    JsonWriter writer;
    writer.BeginObject();
    writer.Key(strange);
    writer.String(strange);
    writer.EndObject();
    JsonReader reader(writer.Text());
    reader.BeginObject();
    std::string_view name;
    ASSERT_TRUE(reader.NextMember(name));
    // The name must come back decoded, as the writer has escaped its quote, backslash and other
    // characters.
    EXPECT_EQ(name, strange);
    EXPECT_EQ(reader.ReadString(), strange);
    EXPECT_FALSE(reader.NextMember(name));
    reader.ReadEnd();
}

TEST(JsonReader, TellsNullFromAValue)
{
    JsonReader reader(R"([null, "x", null])");
    reader.BeginArray();
    reader.NextElement();
    EXPECT_EQ(reader.ReadStringOrNull(), std::nullopt);
    reader.NextElement();
    EXPECT_EQ(reader.ReadStringOrNull(), std::optional<std::string>("x"));
    reader.NextElement();
    // TryReadNull also consumes the null, which is why the next call finds the end of the array.
    EXPECT_TRUE(reader.TryReadNull());
    EXPECT_FALSE(reader.NextElement());
}

TEST(JsonReader, ReadsIntegersOnlyFromIntegerTokensInRange)
{
    auto readInt = [](const char* text) {
        JsonReader reader(text);
        int value = reader.ReadInt32();
        reader.ReadEnd();
        return value;
    };
    EXPECT_EQ(readInt("42"), 42);
    EXPECT_EQ(readInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(readInt("2147483647"), INT32_MAX);
    EXPECT_EQ(readInt("-0"), 0);
    // "42.0", "1e0" and "4.2E1" are whole in value but carry a fraction or exponent, and that
    // alone refuses them. 2147483648 and -2147483649 lie one past each limit, and the twenty nines
    // do not fit 64 bits either.
    for (const char* refused : {"42.0", "1e0", "4.2E1", "2147483648", "-2147483649", "99999999999999999999", "\"42\"",
                                "null", "true", "[1]"})
        EXPECT_THROW(readInt(refused), JsonError) << refused;
}

TEST(JsonReader, ReadsDoublesFromAnyNumberThatIsFinite)
{
    auto readDouble = [](const char* text) {
        JsonReader reader(text);
        double value = reader.ReadDouble();
        reader.ReadEnd();
        return value;
    };
    EXPECT_EQ(readDouble("3"), 3.0);
    EXPECT_EQ(readDouble("-2.5e-3"), -0.0025);
    EXPECT_EQ(readDouble("1E+300"), 1e300);
    // Too small and too large are treated differently: 1e-400 lies below the smallest double and
    // becomes zero, while 1e400 is refused.
    EXPECT_EQ(readDouble("1e-400"), 0.0);
    EXPECT_THROW(readDouble("1e400"), JsonError);
    EXPECT_THROW(readDouble("-1e400"), JsonError);
    EXPECT_THROW(readDouble("\"3\""), JsonError);
}

// A number of 400,000 digits in a file is quoted in the error as any text is shown, cut.
TEST(JsonReader, AnErrorQuotesAHugeNumberCut)
{
    const std::string digits(400'000, '9');
    const auto errorOf = [](const std::string& text, bool integer) {
        JsonReader reader(text);
        try {
            if (integer)
                reader.ReadInt64();
            else
                reader.ReadDouble();
        } catch (const JsonError& error) {
            return std::string(error.what());
        }
        // Reached only if nothing was thrown; the empty text then fails the search for the message
        // below.
        return std::string();
    };
    for (const bool integer : {true, false}) {
        const std::string message = errorOf(digits, integer);
        // The excerpt must stand directly before the reason, and the limit of 400 bytes below
        // proves that the excerpt itself is short.
        EXPECT_NE(message.find(TextExcerpt::Of(digits) + (integer ? " is out of range." : " is too large for a double.")),
                  std::string::npos)
            << message.substr(0, 300);
        EXPECT_LT(message.size(), 400u) << message.substr(0, 300);
    }
}

struct RefusedCase {
    const char* name;
    // Owns its text, since Nested returns a temporary string that a plain pointer would outlive.
    std::string text;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class JsonReaderRefuses : public testing::TestWithParam<RefusedCase> {};

// Each text is refused by the generic walk that reads every value the text holds.
void ReadWhole(std::string_view text)
{
    JsonReader reader(text);
    // SkipValue has to validate what it passes over; if it merely looked for the end of the value,
    // texts such as [01] or [1 2] would get through.
    reader.SkipValue();
    reader.ReadEnd();
}

TEST_P(JsonReaderRefuses, WithAJsonError)
{
    EXPECT_THROW(ReadWhole(GetParam().text), JsonError);
}

// Gives arrays inside one another: a depth of 2 is [[]].
std::string Nested(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// Most rows break one rule of the grammar. In the UTF-8 rows, C3 28 lacks its continuation byte
// and C0 AF is an overlong form of the slash. Depth65 goes one level past what
// AllowsSixtyFourLevels accepts.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonReaderRefuses,
    testing::Values(
        RefusedCase{"Empty", ""}, RefusedCase{"OnlyWhitespace", " \r\n"}, RefusedCase{"LineComment", "// c\n{}"},
        RefusedCase{"CommentInObject", "{\"a\":1 /* c */}"}, RefusedCase{"CommentAfterRoot", "{} // c"},
        RefusedCase{"TrailingCommaInObject", "{\"a\":1,}"}, RefusedCase{"TrailingCommaInArray", "[1,2,]"},
        RefusedCase{"LeadingComma", "[,1]"}, RefusedCase{"MissingComma", "[1 2]"},
        RefusedCase{"MissingColon", "{\"a\" 1}"}, RefusedCase{"SecondRoot", "{} {}"},
        RefusedCase{"ContentAfterRoot", "[]x"}, RefusedCase{"Depth65", Nested(65)},
        RefusedCase{"UnquotedName", "{a:1}"}, RefusedCase{"SingleQuotes", "['a']"},
        RefusedCase{"LeadingZero", "[01]"}, RefusedCase{"BarePoint", "[1.]"}, RefusedCase{"PointFirst", "[.5]"},
        RefusedCase{"PlusSign", "[+1]"}, RefusedCase{"NaN", "[NaN]"}, RefusedCase{"Infinity", "[Infinity]"},
        RefusedCase{"Hexadecimal", "[0x10]"}, RefusedCase{"EmptyExponent", "[1e]"},
        RefusedCase{"CapitalLiteral", "[True]"}, RefusedCase{"ShortLiteral", "[nul]"},
        RefusedCase{"LiteralRunOn", "[nullx]"}, RefusedCase{"RawControlInString", "[\"a\tb\"]"},
        RefusedCase{"InvalidEscape", "[\"\\x41\"]"}, RefusedCase{"ShortUnicodeEscape", "[\"\\u12\"]"},
        RefusedCase{"LoneHighSurrogate", "[\"\\uD83D\"]"}, RefusedCase{"LoneLowSurrogate", "[\"\\uDF01\"]"},
        RefusedCase{"InvalidUtf8", "[\"\xC3\x28\"]"}, RefusedCase{"OverlongUtf8", "[\"\xC0\xAF\"]"},
        RefusedCase{"Unterminated", "[\"abc"}, RefusedCase{"UnclosedArray", "[1,2"},
        RefusedCase{"UnclosedObject", "{\"a\":1"}, RefusedCase{"MismatchedBracket", "[1}"},
        RefusedCase{"BomTwice", "\xEF\xBB\xBF\xEF\xBB\xBF{}"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(JsonReader, AllowsSixtyFourLevels)
{
    EXPECT_NO_THROW(ReadWhole(Nested(64)));
}

TEST(JsonReader, ErrorsTellThePathLineAndByte)
{
    std::string text = "{\r\n  \"Studies\": [\r\n    {\"Name\": \"a\"},\r\n    {\"Count\": 1.5}\r\n  ]\r\n}";
    JsonReader reader(text);
    try {
        reader.BeginObject();
        std::string_view name;
        reader.NextMember(name);
        reader.BeginArray();
        reader.NextElement();
        // Skipping the first element still has to advance the index, or the path would say [0].
        reader.SkipValue();
        reader.NextElement();
        reader.BeginObject();
        reader.NextMember(name);
        reader.ReadInt32();
        FAIL() << "1.5 was read as an integer";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.Path(), "$.Studies[1].Count");
        EXPECT_EQ(error.Line(), 4u);
        EXPECT_EQ(error.BytePositionInLine(), 15u);
        EXPECT_NE(std::string(error.what()).find("line 4"), std::string::npos);
    }
}

TEST(JsonReader, EveryTruncationOfADocumentFails)
{
    std::string text = R"({"Name": "Venus \u00e9", "Items": [1, 2.5e-3, -7], "Flags": [true, false, null], "Nested": {"a": {}}})";
    // This holds because the root is an object, whose last byte closes it. A bare number would not
    // do, as 1 is a valid beginning of 12.
    for (std::size_t length = 0; length < text.size(); ++length)
        EXPECT_THROW(ReadWhole(std::string_view(text).substr(0, length)), JsonError) << length;
    EXPECT_NO_THROW(ReadWhole(text));
}

}  // namespace
}  // namespace orbalt
