#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbalt {

// The part of a text of any length that is shown or quoted: its first characters and a cut
// mark. A message quoting a value read from a file (a number of 400,000 digits, a line the
// length of the file) or a window showing a stored name of megabytes would otherwise hold
// or end the program, while nobody reads past the first line of it. The text itself is kept
// as it is; only what is shown is cut. ShownText gives the same for Qt's texts.
class TextExcerpt {
public:
    TextExcerpt() = delete;

    // The most characters of a text shown before the cut mark.
    static constexpr std::size_t MaxLength = 200;
    static constexpr const char* CutMark = "...";

    // The UTF-8 text whole when it has at most maxLength characters (a character's
    // continuation bytes go with it); otherwise its first maxLength characters and the mark.
    static std::string Of(std::string_view text, std::size_t maxLength = MaxLength);
};

}  // namespace orbalt
