/*
 * Cuts UTF-8 text between characters, never inside one.
 */
#include "base/TextExcerpt.h"

namespace orbalt {

std::string TextExcerpt::Of(std::string_view text, std::size_t maxLength)
{
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < maxLength; ++characters) {
        ++at;
        // Bytes of the form 10xxxxxx continue a character: "éa" with maxLength 1 stops at byte 2,
        // giving "é...".
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
    }
    if (at >= text.size())
        return std::string(text);
    return std::string(text.substr(0, at)) + CutMark;
}

}  // namespace orbalt
