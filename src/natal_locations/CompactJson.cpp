/*
 * Copies JSON text in one pass, dropping blanks, tabs and line breaks outside strings; it does not
 * check that the text is valid JSON.
 */
#include "natal_locations/CompactJson.h"

namespace orbalt {

std::string CompactJson(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            compact += c;
            if (c == '\\' && at + 1 < text.size())
                compact += text[++at];  // an escaped character, a quote included
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
            compact += c;
        } else if (c != ' ' && c != '\r' && c != '\n' && c != '\t') {
            compact += c;
        }
    }
    return compact;
}

}  // namespace orbalt
