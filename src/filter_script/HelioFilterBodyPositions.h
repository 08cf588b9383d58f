#pragma once

#include "filter_script/FilterBodyPositions.h"

namespace orbalt {

// The globals of heliocentric filters: the Earth, and no Sun, Moon, nodes or apogees.
class HelioFilterBodyPositions : public FilterBodyPositions {
public:
    HelioFilterBodyPositions();
};

}  // namespace orbalt
