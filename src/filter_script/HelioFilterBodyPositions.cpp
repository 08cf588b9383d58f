#include "filter_script/HelioFilterBodyPositions.h"

namespace orbalt {

namespace {

constexpr FilterBody bodies[] = {
    {"Mercury", 2}, {"Venus", 3},  {"Earth", 14},  {"Mars", 4},  {"Jupiter", 5},
    {"Saturn", 6},  {"Uranus", 7}, {"Neptune", 8}, {"Pluto", 9},
};

}  // namespace

HelioFilterBodyPositions::HelioFilterBodyPositions() : FilterBodyPositions(bodies) {}

}  // namespace orbalt
