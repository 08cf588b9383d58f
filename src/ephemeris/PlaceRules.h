#pragma once

#include <array>
#include <string>

#include "base/NumberRule.h"
#include "ephemeris/ILocation.h"

namespace orbalt {

// Where a place can lie: the rules of the coordinates and the height of every place, a
// study's location and a natal record's birth place alike, typed into a cell, imported from
// a file or read from a list, a workspace, a preset or the defaults. A place outside them
// cannot be computed at: it is kept as stored, but no search runs there.
class PlaceRules {
public:
    PlaceRules() = delete;

    static constexpr NumberRule Latitude{-90.0, true, 90.0, true, "latitude",
                                         "A latitude lies between -90 and 90 degrees."};
    static constexpr NumberRule Longitude{-180.0, true, 180.0, true, "longitude",
                                          "A longitude lies between -180 and 180 degrees."};
    // From the deepest sea floor (about 35,900 feet down) to high above any mountain, where a
    // balloon or an aircraft may observe.
    static constexpr NumberRule Height{-36000.0, true, 100000.0, true, "height",
                                       "A height lies between -36000 and 100000 feet."};

    // One value of a place and its rule.
    struct Coordinate {
        double (ILocation::*Value)() const;
        const NumberRule* Rule;
    };
    static constexpr std::array<Coordinate, 3> Coordinates{{
        {&ILocation::Latitude, &Latitude},
        {&ILocation::Longitude, &Longitude},
        {&ILocation::Height, &Height},
    }};

    // Whether every value of the place keeps its rule.
    static bool Admits(const ILocation& place) { return FirstRefused(place) == nullptr; }
    // The first value of the place (latitude, longitude, height) its rule refuses; null when
    // none is.
    static const Coordinate* FirstRefused(const ILocation& place);
    // Why the place's stored values cannot be computed at, in the words of the first refused
    // value's rule ("A latitude lies between -90 and 90 degrees, not 400."); empty when the
    // place keeps every rule.
    static std::string StoredRefusal(const ILocation& place);
};

}  // namespace orbalt
