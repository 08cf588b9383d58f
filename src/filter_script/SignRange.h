#pragma once

namespace orbalt {

// A half-open longitude range [Start, End) in degrees: one zodiac sign of the filter
// language. The twelve signs are constants of FilterBodyPositions and compare by identity.
struct SignRange {
    double Start;
    double End;
};

}  // namespace orbalt
