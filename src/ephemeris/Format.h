#pragma once

#include <string>

namespace orbalt {

// The two text forms of positions in the event columns.
class Format {
public:
    // Rounded to 5 decimals (halves to even, below a magnitude of 1e16); a result of 360 or
    // more is reduced by 360 once.
    static double Longitude(double angle);

    // Degrees within the sign, the sign's abbreviation, minutes, and the direction: 15°Tau23'D.
    // Arc-seconds are cut, never rounded up, after a margin of 1e-9 degrees: a degree typed
    // in whole minutes, held a hair below them, shows the minutes typed.
    static std::string SignPosition(double longitude, double speed);
    // As SignPosition, always ending in "'".
    static std::string SignPositionNoDirection(double longitude);

    static const std::string& SignAbbreviation(int signIndex);
};

}  // namespace orbalt
