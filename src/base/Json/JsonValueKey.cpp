/*
 * Builds a comparison key in one pass over a JSON text. Strings are copied whole, numbers go
 * through AppendNumber to get one spelling per value, and other characters are kept unless they
 * are whitespace. Nothing is parsed into a tree, so member order still counts in the key.
 */
#include "base/Json/JsonValueKey.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "base/Json/JsonNumber.h"

namespace orbalt {

namespace {

bool IsNumberLetter(char letter)
{
    return (letter >= '0' && letter <= '9') || letter == '-' || letter == '+' || letter == '.' || letter == 'e' ||
           letter == 'E';
}

bool IsWhitespace(char letter) { return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n'; }

// A number token spelled as the documents spell its value.
void AppendNumber(std::string& out, std::string_view token)
{
    bool plainInteger = true;
    for (const char letter : token)
        if (letter == '.' || letter == 'e' || letter == 'E' || letter == '+')
            plainInteger = false;
    // An integer the writer gave is already spelled so, and may hold more digits than a double.
    const std::string_view digits = token.starts_with('-') ? token.substr(1) : token;
    // A leading 0 takes the route through double, which is how -0 loses its sign.
    if (plainInteger && !digits.empty() && digits.front() != '0') {
        out += token;
        return;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // A token that is not wholly a number, or is out of range for a double, stays as written
    // instead of failing.
    if (error != std::errc{} || end != token.data() + token.size() || !std::isfinite(value)) {
        out += token;
        return;
    }
    // Negative zero compares equal to 0, so this replaces it with the positive one.
    JsonNumber::AppendDouble(out, value == 0 ? 0.0 : value);
}

}  // namespace

std::string JsonValueKey::Of(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        const char letter = text[index];
        if (letter == '"') {
            // The string whole, its escapes included.
            const std::size_t start = index++;
            // A backslash takes the next character with it, so an escaped quotation mark does not
            // end the string. On a text that ends in a backslash the index runs past the end,
            // which the min below corrects.
            while (index < text.size() && text[index] != '"')
                index += text[index] == '\\' ? 2 : 1;
            index = std::min(index + 1, text.size());
            key.append(text.substr(start, index - start));
        } else if (letter == '-' || (letter >= '0' && letter <= '9')) {
            const std::size_t start = index;
            while (index < text.size() && IsNumberLetter(text[index]))
                ++index;
            AppendNumber(key, text.substr(start, index - start));
        } else {
            if (!IsWhitespace(letter))
                key += letter;
            ++index;
        }
    }
    return key;
}

}  // namespace orbalt
