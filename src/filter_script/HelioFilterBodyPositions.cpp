/*
 * Supplies the heliocentric table of names and passes it, with the slots, to the base class.
 */
#include "filter_script/HelioFilterBodyPositions.h"

namespace orbalt {

namespace {

// Row order must match the slot numbers in the header: Mercury is row 0, Body row 9, Body7 row 16.
constexpr FilterGlobalsMember HelioProperties[] = {
    {"Mercury", 2},
    {"Venus", 3},
    {"Earth", 14},
    {"Mars", 4},
    {"Jupiter", 5},
    {"Saturn", 6},
    {"Uranus", 7},
    {"Neptune", 8},
    {"Pluto", 9},
    {"Body", -1, 0},
    {"Body1", -1, 0},
    {"Body2", -1, 1},
    {"Body3", -1, 2},
    {"Body4", -1, 3},
    {"Body5", -1, 4},
    {"Body6", -1, 5},
    {"Body7", -1, 6},
};

constexpr FilterGlobalsType HelioType{"HelioFilterBodyPositions", HelioProperties, {}};

}  // namespace

// The base is constructed before slots_, so its constructor must not read or write the slots.
HelioFilterBodyPositions::HelioFilterBodyPositions() : FilterBodyPositions(HelioType, slots_) {}

const FilterGlobalsType& HelioFilterBodyPositions::Type() { return HelioType; }

}  // namespace orbalt
