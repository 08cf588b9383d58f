#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "filter_script/FilterToken.h"

namespace orbalt {

// Splits a filter script into the tokens of the C# expression grammar: names, reserved
// words, literals with the C# literal rules, and punctuation. White space and comments
// are skipped. A fault in the text (an unknown character, an unclosed literal, a number
// out of range) is reported and lexing goes on, so that one pass finds every fault.
class FilterLexer {
public:
    // A finding at a byte offset of the script.
    struct Finding {
        bool IsWarning = false;
        std::string Message;
        int Position = 0;
    };

    explicit FilterLexer(std::string_view text) : text_(text) {}

    // The tokens, ending with one EndOfFile token. The text must be valid UTF-8.
    std::vector<FilterToken> Tokenize();
    const std::vector<Finding>& Findings() const { return findings_; }

private:
    char At(std::size_t index) const { return index < text_.size() ? text_[index] : '\0'; }
    void Report(std::size_t position, std::string message, bool isWarning = false);
    bool SkipTrivia();
    FilterToken LexNumber();
    FilterToken LexString(bool verbatim);
    FilterToken LexCharacter();
    FilterToken LexInterpolatedString(std::size_t quote, bool verbatim);
    FilterToken LexIdentifier(bool verbatim);
    bool LexPunctuation(FilterToken& token);
    // Reads one escape sequence at pos_ (a backslash) and returns the code point it stands
    // for; an unknown escape is reported and reads as the backslash alone.
    char32_t ReadEscape();
    // Reads one character of a literal at pos_ (an escape or a UTF-8 sequence).
    char32_t ReadLiteralCharacter();
    FilterToken Make(FilterTokenKind kind, std::size_t start) const;

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<Finding> findings_;
};

}  // namespace orbalt
