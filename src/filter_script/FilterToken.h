#pragma once

#include <string>
#include <string_view>

#include "filter_script/FilterValue.h"

namespace orbalt {

enum class FilterTokenKind {
    EndOfFile,
    Identifier,  // contextual keywords (var, nameof, and, or, not...) included
    Keyword,     // reserved words of the C# grammar
    NumericLiteral,
    StringLiteral,
    CharacterLiteral,
    InterpolatedString,
    Punctuation,
};

// One token of a filter script. Start and End are byte offsets into the script.
struct FilterToken {
    FilterTokenKind Kind = FilterTokenKind::EndOfFile;
    int Start = 0;
    int End = 0;
    std::string_view Text;   // as written
    std::string ValueText;   // an identifier without '@'; a string literal's decoded text
    FilterValue Value;       // a numeric or character literal's value

    bool Is(std::string_view punctuationOrKeyword) const
    {
        return (Kind == FilterTokenKind::Punctuation || Kind == FilterTokenKind::Keyword) &&
               Text == punctuationOrKeyword;
    }
};

}  // namespace orbalt
