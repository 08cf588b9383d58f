#pragma once

#include <string>
#include <string_view>

namespace orbalt {

// The quoting of CSV fields, one for every CSV file the program writes (the events and the
// natal records): a quoted field is enclosed in double quotes and has each double quote
// inside it doubled; nothing else in it changes, commas and line breaks included.
class CsvFormatter {
public:
    CsvFormatter() = delete;

    // The text with every double quote doubled; the caller puts the enclosing quotes.
    static std::string EscapeField(std::string_view text);

    // The text escaped and enclosed in double quotes ("" for an empty text).
    static std::string QuoteField(std::string_view text);
    static void AppendQuoted(std::string& out, std::string_view text);

    // The text as it stands, or quoted when it would otherwise not read back as one field:
    // when it holds a comma, a double quote or a line break.
    static void AppendField(std::string& out, std::string_view text);
};

}  // namespace orbalt
