/*
 * Supplies the table of names a geocentric filter can use and ties it to the object's storage
 * through the base class.
 */
#include "filter_script/GeoFilterBodyPositions.h"

namespace orbalt {

namespace {

// Rows with -1 have no fixed body number; their last number is an index from 0 to 6, and Body and
// Body1 share index 0.
constexpr FilterGlobalsMember GeoProperties[] = {
    {"Moon", 1},
    {"Mercury", 2},
    {"Venus", 3},
    {"Sun", 0},
    {"Mars", 4},
    {"Jupiter", 5},
    {"Saturn", 6},
    {"Uranus", 7},
    {"Neptune", 8},
    {"Pluto", 9},
    {"LunarApogee", 13},
    {"MeanApogee", 12},
    {"NorthNode", 11},
    {"MeanNode", 10},
    {"Body", -1, 0},
    {"Body1", -1, 0},
    {"Body2", -1, 1},
    {"Body3", -1, 2},
    {"Body4", -1, 3},
    {"Body5", -1, 4},
    {"Body6", -1, 5},
    {"Body7", -1, 6},
};

constexpr FilterGlobalsType GeoType{"GeoFilterBodyPositions", GeoProperties, {}};

}  // namespace

GeoFilterBodyPositions::GeoFilterBodyPositions() : FilterBodyPositions(GeoType, slots_) {}

const FilterGlobalsType& GeoFilterBodyPositions::Type() { return GeoType; }

}  // namespace orbalt
