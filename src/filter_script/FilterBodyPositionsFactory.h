#pragma once

#include <memory>

#include "filter_script/IFilterBodyPositions.h"

namespace orbalt {

class Ephemeris;

class FilterBodyPositionsFactory {
public:
    // None when no filter is present; else the globals of the ephemeris's coordinate origin.
    static std::unique_ptr<IFilterBodyPositions> Create(const Ephemeris& ephemeris, bool filterPresent);
};

}  // namespace orbalt
