#pragma once

#include <optional>
#include <string_view>

#include <QPainterPath>
#include <QString>

namespace orbalt {

// Reads SVG path data (the "d" attribute: M, L, H, V, C, S, Q, T, A and Z, absolute and
// relative, with implicit repetition of the last command) into a painter path that fills
// by the even-odd rule.
class SvgPathParser {
public:
    struct Result {
        std::optional<QPainterPath> Path;
        // Why the text did not parse, with the character offset; empty on success.
        QString Error;
    };

    static Result Parse(std::string_view pathData);
};

}  // namespace orbalt
