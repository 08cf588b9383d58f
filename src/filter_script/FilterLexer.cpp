#include "filter_script/FilterLexer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orbalt {

namespace {

constexpr std::string_view reservedWords[] = {
    "abstract", "as",       "base",     "bool",      "break",     "byte",     "case",     "catch",
    "char",     "checked",  "class",    "const",     "continue",  "decimal",  "default",  "delegate",
    "do",       "double",   "else",     "enum",      "event",     "explicit", "extern",   "false",
    "finally",  "fixed",    "float",    "for",       "foreach",   "goto",     "if",       "implicit",
    "in",       "int",      "interface", "internal", "is",        "lock",     "long",     "namespace",
    "new",      "null",     "object",   "operator",  "out",       "override", "params",   "private",
    "protected", "public",  "readonly", "ref",       "return",    "sbyte",    "sealed",   "short",
    "sizeof",   "stackalloc", "static", "string",    "struct",    "switch",   "this",     "throw",
    "true",     "try",      "typeof",   "uint",      "ulong",     "unchecked", "unsafe",  "ushort",
    "using",    "virtual",  "void",     "volatile",  "while",
};

// Longest first within each leading character, so that the first match is the longest.
constexpr std::string_view punctuators[] = {
    "<<=", "?\?=", "++", "--", "&&", "||", "->", "==", "!=", "<=", ">=", "+=", "-=", "*=", "/=", "%=",
    "&=",  "|=",  "^=", "<<", "=>", "??", "..", "::", "{",  "}",  "(",  ")",  "[",  "]",  ".",  ",",
    ":",   ";",   "+",  "-",  "*",  "/",  "%",  "&",  "|",  "^",  "!",  "~",  "=",  "<",  ">",  "?",
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsIdentifierStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || IsDigit(c); }
bool IsNewLine(char c) { return c == '\n' || c == '\r'; }

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A character as a message names it: in quotes, or by its code when it would not show (a
// control character; a NUL would even end the message where it is read as a C string).
std::string ShownCharacter(char32_t cp)
{
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
        static constexpr char digits[] = "0123456789ABCDEF";
        std::string code = "U+";
        for (int shift = 12; shift >= 0; shift -= 4)
            code += digits[(cp >> shift) & 0xF];
        return code;
    }
    std::string shown = "'";
    AppendUtf8(shown, cp);
    return shown + "'";
}

// Decodes one UTF-8 sequence (the text has been checked to be valid UTF-8).
char32_t DecodeUtf8(std::string_view text, std::size_t& pos)
{
    auto byte = static_cast<unsigned char>(text[pos++]);
    if (byte < 0x80)
        return byte;
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
    char32_t cp = byte & (0x3F >> extra);
    for (int i = 0; i < extra && pos < text.size(); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    return cp;
}

// Rough decimal exponent of a real literal's digits: tells an overflow from an underflow.
int DecimalMagnitude(std::string_view digits)
{
    int exponent = 0;
    auto e = digits.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view tail = digits.substr(e + 1);
        bool negative = !tail.empty() && tail.front() == '-';
        if (!tail.empty() && (tail.front() == '-' || tail.front() == '+'))
            tail.remove_prefix(1);
        long long value = 0;
        for (char c : tail)
            value = std::min(value * 10 + (c - '0'), 1000000LL);
        exponent = static_cast<int>(negative ? -value : value);
        digits = digits.substr(0, e);
    }
    auto point = digits.find('.');
    std::string_view whole = digits.substr(0, point);
    auto firstNonZero = whole.find_first_not_of('0');
    if (firstNonZero != std::string_view::npos)
        return exponent + static_cast<int>(whole.size() - firstNonZero);
    if (point == std::string_view::npos)
        return exponent;
    std::string_view fraction = digits.substr(point + 1);
    auto lead = fraction.find_first_not_of('0');
    return exponent - static_cast<int>(lead == std::string_view::npos ? fraction.size() : lead);
}

}  // namespace

void FilterLexer::Report(std::size_t position, std::string message, bool isWarning)
{
    findings_.push_back({isWarning, std::move(message), static_cast<int>(position)});
}

FilterToken FilterLexer::Make(FilterTokenKind kind, std::size_t start) const
{
    FilterToken token;
    token.Kind = kind;
    token.Start = static_cast<int>(start);
    token.End = static_cast<int>(pos_);
    token.Text = text_.substr(start, pos_ - start);
    return token;
}

std::vector<FilterToken> FilterLexer::Tokenize()
{
    std::vector<FilterToken> tokens;
    while (SkipTrivia()) {
        char c = text_[pos_];
        char next = At(pos_ + 1);
        if (IsDigit(c) || (c == '.' && IsDigit(next))) {
            tokens.push_back(LexNumber());
        } else if (c == '"') {
            tokens.push_back(LexString(false));
        } else if (c == '\'') {
            tokens.push_back(LexCharacter());
        } else if (c == '@' && next == '"') {
            ++pos_;
            tokens.push_back(LexString(true));
        } else if ((c == '$' && next == '"') || (c == '$' && next == '@' && At(pos_ + 2) == '"') ||
                   (c == '@' && next == '$' && At(pos_ + 2) == '"')) {
            bool verbatim = next == '@' || c == '@';
            tokens.push_back(LexInterpolatedString(text_.find('"', pos_), verbatim));
        } else if (IsIdentifierStart(c)) {
            tokens.push_back(LexIdentifier(false));
        } else if (c == '@' && IsIdentifierStart(next)) {
            tokens.push_back(LexIdentifier(true));
        } else {
            FilterToken token;
            if (LexPunctuation(token)) {
                tokens.push_back(std::move(token));
            } else {
                std::size_t start = pos_;
                char32_t cp = DecodeUtf8(text_, pos_);
                Report(start, "Unexpected character " + ShownCharacter(cp));
            }
        }
    }
    tokens.push_back(Make(FilterTokenKind::EndOfFile, pos_));
    return tokens;
}

bool FilterLexer::SkipTrivia()
{
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c == ' ' || c == '\t' || c == '\v' || c == '\f' || IsNewLine(c)) {
            ++pos_;
        } else if (c == '/' && At(pos_ + 1) == '/') {
            while (pos_ < text_.size() && !IsNewLine(text_[pos_]))
                ++pos_;
        } else if (c == '/' && At(pos_ + 1) == '*') {
            auto close = text_.find("*/", pos_ + 2);
            if (close == std::string_view::npos) {
                Report(pos_, "End-of-file found, '*/' expected");
                pos_ = text_.size();
            } else {
                pos_ = close + 2;
            }
        } else if (text_.compare(pos_, 2, "\xC2\xA0") == 0) {
            pos_ += 2;  // no-break space
        } else {
            return true;
        }
    }
    return false;
}

FilterToken FilterLexer::LexNumber()
{
    const std::size_t start = pos_;
    bool isReal = false;
    bool badSeparator = false;
    int radix = 10;
    std::string digits;  // without separators, prefix and suffix
    const auto readDigits = [&](auto isDigit) {
        bool any = false;
        while (pos_ < text_.size() && (isDigit(text_[pos_]) || text_[pos_] == '_')) {
            if (text_[pos_] == '_') {
                if (!isDigit(At(pos_ + 1)) && At(pos_ + 1) != '_')
                    badSeparator = true;
            } else {
                digits += text_[pos_];
                any = true;
            }
            ++pos_;
        }
        return any;
    };

    if (text_[pos_] == '0' && (At(pos_ + 1) == 'x' || At(pos_ + 1) == 'X')) {
        radix = 16;
        pos_ += 2;
        if (!readDigits(IsHexDigit))
            badSeparator = true;
    } else if (text_[pos_] == '0' && (At(pos_ + 1) == 'b' || At(pos_ + 1) == 'B')) {
        radix = 2;
        pos_ += 2;
        if (!readDigits([](char c) { return c == '0' || c == '1'; }))
            badSeparator = true;
    } else {
        readDigits(IsDigit);
        if (At(pos_) == '.' && IsDigit(At(pos_ + 1))) {
            isReal = true;
            digits += '.';
            ++pos_;
            readDigits(IsDigit);
        }
        char e = At(pos_);
        char sign = At(pos_ + 1);
        if ((e == 'e' || e == 'E') &&
            (IsDigit(sign) || ((sign == '+' || sign == '-') && IsDigit(At(pos_ + 2))))) {
            isReal = true;
            digits += 'e';
            ++pos_;
            if (sign == '+' || sign == '-') {
                digits += sign;
                ++pos_;
            }
            readDigits(IsDigit);
        }
    }

    // Suffixes: a real suffix makes any decimal literal real; u, l, ul make an integer wider.
    char realSuffix = 0;
    bool unsignedSuffix = false;
    bool longSuffix = false;
    bool lowerCaseLong = false;
    char s = At(pos_);
    if (radix == 10 && (s == 'f' || s == 'F' || s == 'd' || s == 'D' || s == 'm' || s == 'M')) {
        realSuffix = static_cast<char>(s | 0x20);
        isReal = true;
        ++pos_;
    } else if (!isReal) {
        for (int i = 0; i < 2; ++i) {
            char c = At(pos_);
            if ((c == 'u' || c == 'U') && !unsignedSuffix) {
                unsignedSuffix = true;
                ++pos_;
            } else if ((c == 'l' || c == 'L') && !longSuffix) {
                longSuffix = true;
                lowerCaseLong = c == 'l';
                ++pos_;
            } else {
                break;
            }
        }
    }

    FilterToken token = Make(FilterTokenKind::NumericLiteral, start);
    if (badSeparator) {
        Report(start, "Invalid number");
        token.Value = std::int32_t{0};
        return token;
    }
    if (lowerCaseLong)
        Report(start, "The 'l' suffix is easily confused with the digit '1' -- use 'L' for clarity", true);

    if (isReal) {
        const char* first = digits.data();
        const char* last = digits.data() + digits.size();
        const auto outOfRange = [&](std::string_view type) {
            Report(start, "Floating-point constant is outside the range of type '" + std::string(type) + "'");
        };
        if (realSuffix == 'f') {
            float value = 0.0f;
            auto result = std::from_chars(first, last, value);
            if (result.ec == std::errc::result_out_of_range) {
                if (DecimalMagnitude(digits) > 0)
                    outOfRange("float");
                value = 0.0f;
            }
            token.Value = value;
        } else {
            double value = 0.0;
            auto result = std::from_chars(first, last, value);
            if (result.ec == std::errc::result_out_of_range) {
                if (DecimalMagnitude(digits) > 0)
                    outOfRange(realSuffix == 'm' ? "decimal" : "double");
                value = 0.0;
            }
            if (realSuffix == 'm') {
                // The decimal type holds magnitudes below 2^96.
                if (std::fabs(value) >= 79228162514264337593543950336.0)
                    outOfRange("decimal");
                token.Value = DecimalNumber{value};
            } else {
                token.Value = value;
            }
        }
        return token;
    }

    std::uint64_t value = 0;
    bool overflow = false;
    for (char c : digits) {
        std::uint64_t digit = static_cast<std::uint64_t>(HexValue(c));
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / static_cast<std::uint64_t>(radix))
            overflow = true;
        value = value * static_cast<std::uint64_t>(radix) + digit;
    }
    if (overflow) {
        Report(start, "Integral constant is too large");
        token.Value = std::int32_t{0};
        return token;
    }
    // The first type of the suffix's list that holds the value.
    constexpr auto int32Max = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    constexpr auto uint32Max = static_cast<std::uint64_t>(std::numeric_limits<std::uint32_t>::max());
    constexpr auto int64Max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!unsignedSuffix && !longSuffix && value <= int32Max)
        token.Value = static_cast<std::int32_t>(value);
    else if (!longSuffix && value <= uint32Max)
        token.Value = static_cast<std::uint32_t>(value);
    else if (!unsignedSuffix && value <= int64Max)
        token.Value = static_cast<std::int64_t>(value);
    else
        token.Value = value;
    return token;
}

char32_t FilterLexer::ReadEscape()
{
    const std::size_t start = pos_;
    ++pos_;  // the backslash
    char c = At(pos_);
    const auto unknown = [&]() -> char32_t {
        Report(start, "Unrecognized escape sequence");
        return U'\\';
    };
    switch (c) {
    case '\'': ++pos_; return U'\'';
    case '"': ++pos_; return U'"';
    case '\\': ++pos_; return U'\\';
    case '0': ++pos_; return U'\0';
    case 'a': ++pos_; return U'\a';
    case 'b': ++pos_; return U'\b';
    case 'f': ++pos_; return U'\f';
    case 'n': ++pos_; return U'\n';
    case 'r': ++pos_; return U'\r';
    case 't': ++pos_; return U'\t';
    case 'v': ++pos_; return U'\v';
    case 'u':
    case 'U': {
        int count = c == 'u' ? 4 : 8;
        char32_t cp = 0;
        for (int i = 1; i <= count; ++i) {
            if (!IsHexDigit(At(pos_ + i))) {
                pos_ += i;
                return unknown();
            }
            cp = cp * 16 + static_cast<char32_t>(HexValue(At(pos_ + i)));
        }
        pos_ += count + 1;
        return cp > 0x10FFFF ? unknown() : cp;
    }
    case 'x': {
        char32_t cp = 0;
        int count = 0;
        while (count < 4 && IsHexDigit(At(pos_ + 1 + count))) {
            cp = cp * 16 + static_cast<char32_t>(HexValue(At(pos_ + 1 + count)));
            ++count;
        }
        pos_ += count + 1;
        return count == 0 ? unknown() : cp;
    }
    default:
        if (pos_ < text_.size() && !IsNewLine(c))
            DecodeUtf8(text_, pos_);
        return unknown();
    }
}

char32_t FilterLexer::ReadLiteralCharacter()
{
    if (text_[pos_] == '\\')
        return ReadEscape();
    return DecodeUtf8(text_, pos_);
}

FilterToken FilterLexer::LexString(bool verbatim)
{
    const std::size_t start = verbatim ? pos_ - 1 : pos_;
    ++pos_;  // the opening quote
    std::string value;
    for (;;) {
        if (pos_ >= text_.size()) {
            Report(start, verbatim ? "Unterminated string literal" : "Newline in constant");
            break;
        }
        char c = text_[pos_];
        if (c == '"') {
            if (verbatim && At(pos_ + 1) == '"') {
                value += '"';
                pos_ += 2;
                continue;
            }
            ++pos_;
            break;
        }
        if (!verbatim && IsNewLine(c)) {
            Report(pos_, "Newline in constant");
            break;
        }
        if (verbatim) {
            value += c;
            ++pos_;
        } else {
            AppendUtf8(value, ReadLiteralCharacter());
        }
    }
    FilterToken token = Make(FilterTokenKind::StringLiteral, start);
    token.ValueText = std::move(value);
    return token;
}

FilterToken FilterLexer::LexCharacter()
{
    const std::size_t start = pos_;
    ++pos_;  // the opening quote
    int units = 0;
    char16_t first = 0;
    bool closed = false;
    while (pos_ < text_.size() && !IsNewLine(text_[pos_])) {
        if (text_[pos_] == '\'') {
            ++pos_;
            closed = true;
            break;
        }
        char32_t cp = ReadLiteralCharacter();
        if (units == 0)
            first = static_cast<char16_t>(cp > 0xFFFF ? 0xD800 + ((cp - 0x10000) >> 10) : cp);
        units += cp > 0xFFFF ? 2 : 1;
    }
    if (!closed)
        Report(pos_, "Newline in constant");
    else if (units == 0)
        Report(start, "Empty character literal");
    else if (units > 1)
        Report(start, "Too many characters in character literal");
    FilterToken token = Make(FilterTokenKind::CharacterLiteral, start);
    token.Value = first;
    return token;
}

FilterToken FilterLexer::LexInterpolatedString(std::size_t quote, bool verbatim)
{
    // Only the extent matters: an interpolated string parses in order to be refused. Holes
    // may hold nested strings, characters and braces.
    const std::size_t start = pos_;
    pos_ = quote + 1;
    int holeDepth = 0;
    for (;;) {
        if (pos_ >= text_.size()) {
            Report(start, "Unterminated string literal");
            break;
        }
        char c = text_[pos_];
        if (holeDepth == 0) {
            if (c == '"') {
                if (verbatim && At(pos_ + 1) == '"') {
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            if ((c == '{' && At(pos_ + 1) == '{') || (c == '}' && At(pos_ + 1) == '}')) {
                pos_ += 2;
                continue;
            }
            if (c == '{')
                holeDepth = 1;
            else if (!verbatim && IsNewLine(c)) {
                Report(pos_, "Newline in constant");
                break;
            } else if (!verbatim && c == '\\') {
                ReadEscape();
                continue;
            }
            ++pos_;
            continue;
        }
        if (c == '"' || c == '\'') {
            // A literal inside a hole: skip to its closing quote.
            ++pos_;
            while (pos_ < text_.size() && text_[pos_] != c && !IsNewLine(text_[pos_]))
                pos_ += text_[pos_] == '\\' ? 2 : 1;
            if (pos_ < text_.size() && text_[pos_] == c)
                ++pos_;
            continue;
        }
        if (c == '{')
            ++holeDepth;
        else if (c == '}')
            --holeDepth;
        ++pos_;
    }
    return Make(FilterTokenKind::InterpolatedString, start);
}

FilterToken FilterLexer::LexIdentifier(bool verbatim)
{
    const std::size_t start = pos_;
    if (verbatim)
        ++pos_;
    while (pos_ < text_.size() && IsIdentifierPart(text_[pos_]))
        ++pos_;
    FilterToken token = Make(FilterTokenKind::Identifier, start);
    token.ValueText = std::string(text_.substr(verbatim ? start + 1 : start, pos_ - start - (verbatim ? 1 : 0)));
    if (!verbatim && std::find(std::begin(reservedWords), std::end(reservedWords), token.Text) != std::end(reservedWords))
        token.Kind = FilterTokenKind::Keyword;
    return token;
}

bool FilterLexer::LexPunctuation(FilterToken& token)
{
    for (std::string_view p : punctuators) {
        if (text_.compare(pos_, p.size(), p) == 0) {
            const std::size_t start = pos_;
            pos_ += p.size();
            token = Make(FilterTokenKind::Punctuation, start);
            return true;
        }
    }
    return false;
}

}  // namespace orbalt
