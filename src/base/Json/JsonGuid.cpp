/*
 * Converts 16-byte GUIDs to and from their 36-character text. Append and Parse share the two
 * offset tables below, so writing and reading agree on where each digit and hyphen stands. Format
 * and Write build on Append, and Read on Parse; Parse answers bad text with an empty optional,
 * which Read turns into a JsonError.
 */
#include "base/Json/JsonGuid.h"

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "base/TextExcerpt.h"

namespace orbalt {

namespace {

// Where each byte's two digits begin in the text.
constexpr std::size_t ByteOffsets[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
constexpr std::size_t HyphenOffsets[4] = {8, 13, 18, 23};
constexpr std::size_t TextLength = 36;

// The digit's value from 0 to 15, or -1 for any other character, which Parse tests for.
int GuidHexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

void JsonGuid::Append(std::string& out, const Bytes& value)
{
    static constexpr char Digits[] = "0123456789abcdef";
    char text[TextLength];
    for (std::size_t offset : HyphenOffsets)
        text[offset] = '-';
    // The byte at index 4 lands just past the hyphen at 8: 0xA3 puts 'a' at 9 and '3' at 10.
    for (std::size_t i = 0; i < 16; ++i) {
        text[ByteOffsets[i]] = Digits[value[i] >> 4];
        text[ByteOffsets[i] + 1] = Digits[value[i] & 0xF];
    }
    out.append(text, TextLength);
}

std::string JsonGuid::Format(const Bytes& value)
{
    std::string text;
    Append(text, value);
    return text;
}

std::optional<JsonGuid::Bytes> JsonGuid::Parse(std::string_view text)
{
    // Checked first because the fixed offsets below reach index 35.
    if (text.size() != TextLength)
        return std::nullopt;
    for (std::size_t offset : HyphenOffsets)
        if (text[offset] != '-')
            return std::nullopt;
    Bytes bytes{};
    for (std::size_t i = 0; i < 16; ++i) {
        int high = GuidHexValue(text[ByteOffsets[i]]);
        int low = GuidHexValue(text[ByteOffsets[i] + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

void JsonGuid::Write(JsonWriter& writer, const Bytes& value)
{
    writer.String(Format(value));
}

JsonGuid::Bytes JsonGuid::Read(JsonReader& reader)
{
    // Taken before the read: afterwards the cursor is past the string, and the error would point
    // behind it.
    std::size_t offset = reader.Offset();
    std::string_view text = reader.ReadStringView();
    auto parsed = Parse(text);
    if (!parsed)
        reader.FailAt(offset, "\"" + TextExcerpt::Of(text) + "\" is not a GUID in the form 8-4-4-4-12 of hexadecimal digits.");
    return *parsed;
}

}  // namespace orbalt
