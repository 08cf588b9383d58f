#pragma once

#include "filter_script/FilterBodyPositions.h"

namespace orbalt {

// The globals of geocentric and topocentric filters.
class GeoFilterBodyPositions : public FilterBodyPositions {
public:
    GeoFilterBodyPositions();
};

}  // namespace orbalt
