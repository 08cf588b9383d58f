/*
 * Pulls values out of a JSON text in one forward pass, checking the grammar as it goes. One cursor
 * moves over the text, a fixed stack of frames records the open containers, and valuePending_
 * enforces the order of calls: NextMember and NextElement set it, BeforeValue clears it, and each
 * refuses to run in the wrong state. The scanning methods check single tokens, while the public
 * readers add the expected kind and range. Failures go through FailAt, which works out the place
 * from the byte offset and the frames.
 */
#include "base/Json/JsonReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/Errors.h"
#include "base/Json/JsonError.h"
#include "base/Json/Utf8.h"
#include "base/TextExcerpt.h"

namespace orbalt {

namespace {

// Bytes that continue a string's plain run: printable ASCII except the quotation mark and
// the backslash. Anything else needs a look of its own.
constexpr std::array<bool, 256> PlainStringByte = [] {
    // Bytes from 0x80 up stay false so that ScanString stops at them and checks the UTF-8
    // sequence.
    std::array<bool, 256> table{};
    for (int c = 0x20; c < 0x80; ++c)
        table[c] = c != '"' && c != '\\';
    return table;
}();

// The four white space characters of JSON; form feed and vertical tab are not among them, so
// isspace would accept too much.
constexpr std::array<bool, 256> WhitespaceByte = [] {
    std::array<bool, 256> table{};
    table[' '] = table['\t'] = table['\n'] = table['\r'] = true;
    return table;
}();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What may directly follow a number or literal. Without this test "truex" would be read as true
// and fail only at the next call, with a less fitting message.
bool EndsToken(char c) { return WhitespaceByte[static_cast<unsigned char>(c)] || c == ',' || c == ']' || c == '}'; }

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The decimal exponent of the leading digit of a valid JSON number (its order of magnitude),
// used only to tell an overflow from an underflow.
long MagnitudeOf(std::string_view token)
{
    std::size_t i = token.front() == '-' ? 1 : 0;
    long integerDigits = 0;
    long leadingFractionZeros = 0;
    bool nonzeroSeen = false;
    for (; i < token.size() && IsDigit(token[i]); ++i) {
        if (token[i] != '0')
            nonzeroSeen = true;
        // Leading zeros do not count, so "0.05" leaves integerDigits at 0 and is measured by its
        // fraction instead.
        if (nonzeroSeen)
            ++integerDigits;
    }
    if (i < token.size() && token[i] == '.') {
        for (++i; i < token.size() && IsDigit(token[i]); ++i) {
            if (!nonzeroSeen && integerDigits == 0) {
                if (token[i] != '0')
                    nonzeroSeen = true;
                else
                    ++leadingFractionZeros;
            }
        }
    }
    long exponent = 0;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        bool negative = token[i] == '-';
        if (token[i] == '+' || token[i] == '-')
            ++i;
        // The cap keeps a very long run of exponent digits from overflowing the long, and 100000
        // is still far outside the range of a double.
        for (; i < token.size(); ++i)
            exponent = std::min(exponent * 10 + (token[i] - '0'), 100000L);
        if (negative)
            exponent = -exponent;
    }
    // "1234" gives 4 - 1 = 3, and "0.005" gives -(2 + 1) = -3; with an exponent, "0.005E400" gives
    // -3 + 400 = 397.
    return (integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
}

}  // namespace

// A byte-order mark is passed over by moving only cursor_. begin_ stays at the start of the text,
// so offsets still count those three bytes.
JsonReader::JsonReader(std::string_view text)
    : begin_(text.data()), end_(text.data() + text.size()), cursor_(begin_)
{
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        cursor_ += 3;
}

void JsonReader::SkipWhitespace()
{
    while (cursor_ < end_ && WhitespaceByte[static_cast<unsigned char>(*cursor_)])
        ++cursor_;
}

std::size_t JsonReader::Offset()
{
    SkipWhitespace();
    return static_cast<std::size_t>(cursor_ - begin_);
}

// A frame whose count is 0 has been opened but has no current member or element yet, so it adds
// nothing. The count is one ahead of the index: while the third element is current, count is 3 and
// the path shows [2].
std::string JsonReader::Path() const
{
    std::string path = "$";
    for (int i = 0; i < depth_; ++i) {
        const Frame& frame = frames_[i];
        if (frame.count == 0)
            continue;
        if (frame.isObject) {
            path += '.';
            path += TextExcerpt::Of(frame.rawName);
        } else {
            path += '[';
            path += std::to_string(frame.count - 1);
            path += ']';
        }
    }
    return path;
}

// Searches from the innermost frame outwards and passes over arrays, so inside "$.Items[2]" the
// answer is "Items".
std::string JsonReader::LastMember() const
{
    for (int i = depth_ - 1; i >= 0; --i)
        if (frames_[i].isObject && frames_[i].count != 0)
            return TextExcerpt::Of(frames_[i].rawName);
    return {};
}

void JsonReader::FailAt(std::size_t offset, const std::string& reason) const
{
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset && begin_ + i < end_; ++i) {
        if (begin_[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    throw JsonError(reason, Path(), line, offset - lineStart + 1, LastMember());
}

// Reports the place where cursor_ stands now, so a caller that has already scanned past the faulty
// value must move the cursor back first.
void JsonReader::Fail(const std::string& reason) const
{
    FailAt(static_cast<std::size_t>(cursor_ - begin_), reason);
}

const char* JsonReader::DescribeNext()
{
    SkipWhitespace();
    if (cursor_ == end_)
        return "the end of the document";
    switch (*cursor_) {
    case '{': return "an object";
    case '[': return "an array";
    case '"': return "a string";
    case 't': return "true";
    case 'f': return "false";
    case 'n': return "null";
    case '/': return "a comment, which JSON does not allow";
    case ']':
    case '}': return "the end of a container";
    default: break;
    }
    if (*cursor_ == '-' || IsDigit(*cursor_))
        return "a number";
    return "a character that starts no JSON value";
}

// DescribeNext runs first because it also skips white space; the end test and the reported place
// then both refer to the token that was found.
void JsonReader::FailKind(const char* expected)
{
    const char* found = DescribeNext();
    if (cursor_ == end_)
        Fail("The document ends where " + std::string(expected) + " was expected.");
    Fail("Expected " + std::string(expected) + ", found " + found + ".");
}

// Every read that consumes a value passes through here first. It proves that a value is due and
// that at least one byte is left, so callers may look at *cursor_ straight away. Calling out of
// turn is a mistake of the program, not of the document, hence the different exception.
void JsonReader::BeforeValue()
{
    if (!valuePending_)
        throw InvalidOperationError("No value is due here: call NextMember or NextElement first.");
    SkipWhitespace();
    if (cursor_ == end_) {
        if (depth_ == 0)
            Fail("The document holds no JSON value.");
        Fail("The document ends before its value is complete.");
    }
    // Cleared before the value is scanned, so that a container just opened can set the flag again
    // for its own members or elements.
    valuePending_ = false;
    rootRead_ = true;
}

// Looks only at the first byte: a text such as "nul" still counts as Null here and fails once it
// is scanned. valuePending_ is left alone, so a read must still follow.
JsonValueKind JsonReader::PeekKind()
{
    SkipWhitespace();
    if (cursor_ == end_)
        Fail(depth_ == 0 && !rootRead_ ? "The document holds no JSON value."
                                       : "The document ends before its value is complete.");
    switch (*cursor_) {
    case '{': return JsonValueKind::Object;
    case '[': return JsonValueKind::Array;
    case '"': return JsonValueKind::String;
    case 't': return JsonValueKind::True;
    case 'f': return JsonValueKind::False;
    case 'n': return JsonValueKind::Null;
    default: break;
    }
    if (*cursor_ == '-' || IsDigit(*cursor_))
        return JsonValueKind::Number;
    FailKind("a value");
}

// Compares as much as the text still holds, which tells two failures apart: "tru" at the end of
// the document was cut short, while "trux" is simply wrong. The cursor moves only after the whole
// literal has matched.
void JsonReader::ScanLiteral(std::string_view literal)
{
    std::size_t available = static_cast<std::size_t>(end_ - cursor_);
    std::size_t compared = std::min(available, literal.size());
    if (std::string_view(cursor_, compared) != literal.substr(0, compared))
        Fail("Invalid literal: only true, false and null are allowed.");
    if (compared < literal.size())
        FailAt(static_cast<std::size_t>(end_ - begin_), "The document ends inside a literal.");
    cursor_ += literal.size();
    if (cursor_ < end_ && !EndsToken(*cursor_))
        Fail("Invalid character after a literal.");
}

// When the value is something else, neither the value nor valuePending_ is touched, so the caller
// can go on with the read it really wants.
bool JsonReader::TryReadNull()
{
    if (PeekKind() != JsonValueKind::Null)
        return false;
    BeforeValue();
    ScanLiteral("null");
    return true;
}

bool JsonReader::ReadBool()
{
    BeforeValue();
    if (*cursor_ == 't') {
        ScanLiteral("true");
        return true;
    }
    if (*cursor_ == 'f') {
        ScanLiteral("false");
        return false;
    }
    FailKind("true or false");
}

// Expects the cursor on a byte that exists, and walks the number grammar with p. cursor_ is set
// only on success; the token is a view into the text and is converted by the callers.
bool JsonReader::ScanNumber(std::string_view& token)
{
    const char* start = cursor_;
    const char* p = cursor_;
    // At the end of the text the given reason gives way to one about the document ending, which is
    // why the check after the minus sign can pass an empty one.
    auto failAt = [&](const char* at, const char* reason) {
        FailAt(static_cast<std::size_t>(at - begin_),
               at == end_ ? "The document ends inside a number." : std::string(reason));
    };
    if (*p == '-')
        ++p;
    if (p == end_)
        failAt(p, "");
    // A leading zero must stand alone: in "01" the scan stops after the 0, and the 1 is then
    // refused as an invalid character.
    if (*p == '0') {
        ++p;
    } else if (IsDigit(*p)) {
        while (p < end_ && IsDigit(*p))
            ++p;
    } else {
        failAt(p, "A number needs a digit here.");
    }
    bool integer = true;
    if (p < end_ && *p == '.') {
        ++p;
        if (p == end_ || !IsDigit(*p))
            failAt(p, "A number needs a digit after its decimal point.");
        while (p < end_ && IsDigit(*p))
            ++p;
        integer = false;
    }
    if (p < end_ && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end_ && (*p == '+' || *p == '-'))
            ++p;
        if (p == end_ || !IsDigit(*p))
            failAt(p, "A number needs a digit in its exponent.");
        while (p < end_ && IsDigit(*p))
            ++p;
        integer = false;
    }
    if (p < end_ && !EndsToken(*p))
        failAt(p, "Invalid character in a number.");
    token = std::string_view(start, static_cast<std::size_t>(p - start));
    cursor_ = p;
    return integer;
}

std::int64_t JsonReader::ReadInt64()
{
    BeforeValue();
    if (*cursor_ != '-' && !IsDigit(*cursor_))
        FailKind("an integer");
    const char* start = cursor_;
    std::string_view token;
    // ScanNumber has moved past the token, so the cursor goes back to make the error point at the
    // number's first byte. "1.0" and "1E2" are refused here although their values are whole.
    if (!ScanNumber(token)) {
        cursor_ = start;
        Fail("Expected an integer, found a number with a fraction or an exponent.");
    }
    std::int64_t value = 0;
    auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec != std::errc{}) {
        cursor_ = start;
        Fail("The integer " + TextExcerpt::Of(token) + " is out of range.");
    }
    return value;
}

std::int32_t JsonReader::ReadInt32()
{
    // White space is skipped before the position is saved; otherwise a range error would point at
    // the blanks in front of the number.
    const char* start = nullptr;
    SkipWhitespace();
    start = cursor_;
    std::int64_t value = ReadInt64();
    if (value < INT32_MIN || value > INT32_MAX) {
        cursor_ = start;
        Fail("The integer " + std::to_string(value) + " is out of the range of a 32-bit integer.");
    }
    return static_cast<std::int32_t>(value);
}

double JsonReader::ReadDouble()
{
    BeforeValue();
    if (*cursor_ != '-' && !IsDigit(*cursor_))
        FailKind("a number");
    const char* start = cursor_;
    std::string_view token;
    ScanNumber(token);
    double value = 0.0;
    auto result = std::from_chars(token.data(), token.data() + token.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same code and leaves value
        // unchanged, so the order of magnitude decides. "1E400" gives 400 and fails; "1E-400"
        // gives -400 and is read as zero, keeping its sign.
        if (MagnitudeOf(token) > 0) {
            cursor_ = start;
            Fail("The number " + TextExcerpt::Of(token) + " is too large for a double.");
        }
        value = token.front() == '-' ? -0.0 : 0.0;
    } else if (result.ec != std::errc{} || !std::isfinite(value)) {
        cursor_ = start;
        Fail("The number " + TextExcerpt::Of(token) + " cannot be read as a double.");
    }
    return value;
}

// Expects the cursor on the opening quotation mark and leaves it past the closing one. A string
// without escapes is returned as a view into the text, with no copy; the first backslash switches
// to scratch, and the view then lasts only until that buffer is used again.
std::string_view JsonReader::ScanString(std::string& scratch)
{
    ++cursor_;  // the opening quotation mark
    const char* start = cursor_;
    const char* runStart = cursor_;
    bool decoded = false;
    for (;;) {
        while (cursor_ < end_ && PlainStringByte[static_cast<unsigned char>(*cursor_)])
            ++cursor_;
        if (cursor_ == end_)
            Fail("The document ends inside a string.");
        auto c = static_cast<unsigned char>(*cursor_);
        if (c == '"') {
            std::string_view result;
            if (decoded) {
                // Adds the plain bytes after the last escape, which have not been copied yet.
                scratch.append(runStart, cursor_);
                result = scratch;
            } else {
                result = std::string_view(start, static_cast<std::size_t>(cursor_ - start));
            }
            ++cursor_;
            return result;
        }
        // A valid multi-byte sequence stays part of the current run and is copied with it, or not
        // at all when the string has no escapes.
        if (c >= 0x80) {
            char32_t codePoint = 0;
            std::size_t length = Utf8::Decode(reinterpret_cast<const unsigned char*>(cursor_),
                                              static_cast<std::size_t>(end_ - cursor_), codePoint);
            if (length == 0)
                Fail("A string is not valid UTF-8 text.");
            cursor_ += length;
            continue;
        }
        if (c < 0x20)
            Fail("A string holds a control character that is not escaped.");
        // A backslash: decode the escape.
        if (!decoded) {
            scratch.clear();
            decoded = true;
        }
        // Copies the run before the backslash. For a\nb this appends "a", the switch appends the
        // line feed, and the closing quotation mark later brings in "b".
        scratch.append(runStart, cursor_);
        // Kept because cursor_ moves on while the escape is decoded; its errors point at the
        // backslash.
        const char* escape = cursor_;
        if (end_ - cursor_ < 2)
            Fail("The document ends inside a string.");
        char kind = cursor_[1];
        cursor_ += 2;
        switch (kind) {
        case '"': scratch += '"'; break;
        case '\\': scratch += '\\'; break;
        case '/': scratch += '/'; break;
        case 'b': scratch += '\b'; break;
        case 'f': scratch += '\f'; break;
        case 'n': scratch += '\n'; break;
        case 'r': scratch += '\r'; break;
        case 't': scratch += '\t'; break;
        case 'u': {
            auto readUnit = [&](const char* at) -> int {
                if (end_ - at < 4)
                    FailAt(static_cast<std::size_t>(end_ - begin_), "The document ends inside a string.");
                int unit = 0;
                for (int i = 0; i < 4; ++i) {
                    int digit = HexValue(at[i]);
                    if (digit < 0)
                        FailAt(static_cast<std::size_t>(escape - begin_), "A \\u escape needs four hexadecimal digits.");
                    unit = unit * 16 + digit;
                }
                return unit;
            };
            int unit = readUnit(cursor_);
            cursor_ += 4;
            char32_t codePoint = static_cast<char32_t>(unit);
            // A low surrogate is valid only as the second half of a pair, which the branch below
            // consumes, so one met here has no partner.
            if (unit >= 0xDC00 && unit <= 0xDFFF)
                FailAt(static_cast<std::size_t>(escape - begin_), "A string holds a lone UTF-16 surrogate.");
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                if (end_ - cursor_ < 2 || cursor_[0] != '\\' || cursor_[1] != 'u')
                    FailAt(static_cast<std::size_t>(escape - begin_), "A string holds a lone UTF-16 surrogate.");
                int low = readUnit(cursor_ + 2);
                if (low < 0xDC00 || low > 0xDFFF)
                    FailAt(static_cast<std::size_t>(escape - begin_), "A string holds a lone UTF-16 surrogate.");
                cursor_ += 6;
                codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                            (static_cast<char32_t>(low) - 0xDC00);
            }
            Utf8::Append(scratch, codePoint);
            break;
        }
        default:
            FailAt(static_cast<std::size_t>(escape - begin_), "A string holds an invalid escape sequence.");
        }
        runStart = cursor_;
    }
}

// Uses a different buffer from the one for member names, so a decoded name stays readable while
// its string value is read.
std::string_view JsonReader::ReadStringView()
{
    BeforeValue();
    if (*cursor_ != '"')
        FailKind("a string");
    return ScanString(stringScratch_);
}

std::string JsonReader::ReadString()
{
    return std::string(ReadStringView());
}

std::optional<std::string> JsonReader::ReadStringOrNull()
{
    if (TryReadNull())
        return std::nullopt;
    return ReadString();
}

// The depth is tested before the frame is written, as frames_ has exactly MaxDepth places. The
// cursor is still on the bracket then, so the error points at the container that went too deep.
void JsonReader::Push(bool isObject)
{
    if (depth_ >= MaxDepth)
        Fail("The document is nested deeper than " + std::to_string(MaxDepth) + " levels.");
    frames_[depth_++] = Frame{isObject, 0, {}};
    ++cursor_;
}

void JsonReader::BeginObject()
{
    BeforeValue();
    if (*cursor_ != '{')
        FailKind("an object");
    Push(true);
}

void JsonReader::BeginArray()
{
    BeforeValue();
    if (*cursor_ != '[')
        FailKind("an array");
    Push(false);
}

// Closes the object or stops just after the colon of the next member. Closing leaves valuePending_
// false, because the object was itself the value that its parent was waiting for.
bool JsonReader::NextMember(std::string_view& name)
{
    if (depth_ == 0 || !frames_[depth_ - 1].isObject)
        throw InvalidOperationError("NextMember needs an open object.");
    if (valuePending_)
        throw InvalidOperationError("The value of the previous member has not been read.");
    Frame& frame = frames_[depth_ - 1];
    SkipWhitespace();
    if (cursor_ == end_)
        Fail("The document ends before an object is closed.");
    if (*cursor_ == '}') {
        ++cursor_;
        --depth_;
        return false;
    }
    // Only a member after the first needs a comma. A closing brace after the comma is caught here,
    // since the test above has already been passed.
    if (frame.count > 0) {
        if (*cursor_ != ',')
            Fail(*cursor_ == '/' ? "Comments are not allowed." : "Expected ',' or '}' after a member's value.");
        ++cursor_;
        SkipWhitespace();
        if (cursor_ == end_)
            Fail("The document ends before an object is closed.");
        if (*cursor_ == '}')
            Fail("A comma must be followed by another member: trailing commas are not allowed.");
    }
    if (*cursor_ != '"')
        Fail(*cursor_ == '/' ? "Comments are not allowed." : "Expected a member name in quotation marks.");
    const char* rawStart = cursor_ + 1;
    name = ScanString(nameScratch_);
    // Points into the text rather than at nameScratch_, which the names of nested objects
    // overwrite; Path needs this name for as long as the frame is open. ScanString has stepped
    // past the closing quotation mark, hence the -1.
    frame.rawName = std::string_view(rawStart, static_cast<std::size_t>(cursor_ - 1 - rawStart));
    ++frame.count;
    SkipWhitespace();
    if (cursor_ == end_)
        Fail("The document ends before an object is closed.");
    if (*cursor_ != ':')
        Fail("Expected ':' after a member name.");
    ++cursor_;
    valuePending_ = true;
    return true;
}

// The counterpart of NextMember for arrays: it handles the comma and the closing bracket, but does
// not look at what the element is. A comma before the first element therefore fails only when the
// value is read.
bool JsonReader::NextElement()
{
    if (depth_ == 0 || frames_[depth_ - 1].isObject)
        throw InvalidOperationError("NextElement needs an open array.");
    if (valuePending_)
        throw InvalidOperationError("The previous element has not been read.");
    Frame& frame = frames_[depth_ - 1];
    SkipWhitespace();
    if (cursor_ == end_)
        Fail("The document ends before an array is closed.");
    if (*cursor_ == ']') {
        ++cursor_;
        --depth_;
        return false;
    }
    if (frame.count > 0) {
        if (*cursor_ != ',')
            Fail(*cursor_ == '/' ? "Comments are not allowed." : "Expected ',' or ']' after an element.");
        ++cursor_;
        SkipWhitespace();
        if (cursor_ == end_)
            Fail("The document ends before an array is closed.");
        if (*cursor_ == ']')
            Fail("A comma must be followed by another element: trailing commas are not allowed.");
    }
    // Counted before the element is read, so that an error inside it already shows its index in
    // the path.
    ++frame.count;
    valuePending_ = true;
    return true;
}

// Uses the same steps as an ordinary read, so a skipped value must be valid too. The recursion
// ends at MaxDepth, because Push refuses a deeper container. Skipping an object reuses the name
// buffer, so a decoded name held by the caller may not survive it.
void JsonReader::SkipValue()
{
    switch (PeekKind()) {
    case JsonValueKind::Object: {
        BeginObject();
        std::string_view name;
        while (NextMember(name))
            SkipValue();
        return;
    }
    case JsonValueKind::Array:
        BeginArray();
        while (NextElement())
            SkipValue();
        return;
    case JsonValueKind::String:
        BeforeValue();
        ScanString(stringScratch_);
        return;
    case JsonValueKind::Number: {
        BeforeValue();
        std::string_view token;
        // Checks the grammar only: a number too large for a double passes when it is skipped,
        // since nothing converts it.
        ScanNumber(token);
        return;
    }
    case JsonValueKind::True:
        BeforeValue();
        ScanLiteral("true");
        return;
    case JsonValueKind::False:
        BeforeValue();
        ScanLiteral("false");
        return;
    case JsonValueKind::Null:
        BeforeValue();
        ScanLiteral("null");
        return;
    }
}

// Has to be called to detect content after the root value, as the other reads stop at the end of
// their own value.
void JsonReader::ReadEnd()
{
    if (depth_ != 0 || valuePending_)
        throw InvalidOperationError("ReadEnd needs the root value read whole.");
    SkipWhitespace();
    if (cursor_ != end_)
        Fail(*cursor_ == '/' ? "Comments are not allowed." : "Nothing may follow the document's root value.");
}

}  // namespace orbalt
