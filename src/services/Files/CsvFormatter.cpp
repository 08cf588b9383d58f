/*
 * Builds CSV fields by appending to a string, so a whole row can grow in one buffer; the functions
 * that return a string wrap the same steps.
 */
#include "services/Files/CsvFormatter.h"

namespace orbalt {

namespace {

void AppendCsvEscaped(std::string& out, std::string_view text)
{
    // Copies up to and including each quote, adds a second one and goes on behind it: a"b gives
    // a"" and then b.
    for (std::size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"')) {
        out.append(text.substr(0, quote + 1));
        out += '"';
        text.remove_prefix(quote + 1);
    }
    out.append(text);
}

}  // namespace

std::string CsvFormatter::EscapeField(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    AppendCsvEscaped(escaped, text);
    return escaped;
}

std::string CsvFormatter::QuoteField(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    AppendQuoted(quoted, text);
    return quoted;
}

void CsvFormatter::AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    AppendCsvEscaped(out, text);
    out += '"';
}

void CsvFormatter::AppendField(std::string& out, std::string_view text)
{
    // An empty text has none of these characters and so adds nothing, not even quotes.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        out += text;
    else
        AppendQuoted(out, text);
}

}  // namespace orbalt
