#pragma once

#include <cstddef>
#include <string>

namespace orbalt {

// Well-formed UTF-8: no overlong forms, no surrogate code points, nothing above U+10FFFF.
class Utf8 {
public:
    // Decodes the character starting at bytes[0] (at most `available` bytes); returns its
    // length in bytes, or 0 when the bytes are not a well-formed character.
    static std::size_t Decode(const unsigned char* bytes, std::size_t available, char32_t& codePoint)
    {
        unsigned char lead = bytes[0];
        if (lead < 0x80) {
            codePoint = lead;
            return 1;
        }
        std::size_t length;
        char32_t minimum;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            minimum = 0x80;
            codePoint = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            minimum = 0x800;
            codePoint = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            minimum = 0x10000;
            codePoint = lead & 0x07;
        } else {
            return 0;
        }
        if (available < length)
            return 0;
        for (std::size_t i = 1; i < length; ++i) {
            if ((bytes[i] & 0xC0) != 0x80)
                return 0;
            codePoint = (codePoint << 6) | (bytes[i] & 0x3F);
        }
        if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return 0;
        return length;
    }

    static void Append(std::string& out, char32_t codePoint)
    {
        if (codePoint < 0x80) {
            out += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            out += static_cast<char>(0xC0 | (codePoint >> 6));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            out += static_cast<char>(0xE0 | (codePoint >> 12));
            out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (codePoint >> 18));
            out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }
};

}  // namespace orbalt
