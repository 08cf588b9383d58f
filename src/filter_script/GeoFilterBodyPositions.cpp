#include "filter_script/GeoFilterBodyPositions.h"

namespace orbalt {

namespace {

constexpr FilterBody bodies[] = {
    {"Moon", 1},    {"Mercury", 2}, {"Venus", 3},   {"Sun", 0},          {"Mars", 4},
    {"Jupiter", 5}, {"Saturn", 6},  {"Uranus", 7},  {"Neptune", 8},      {"Pluto", 9},
    {"LunarApogee", 13}, {"MeanApogee", 12}, {"NorthNode", 11}, {"MeanNode", 10},
};

}  // namespace

GeoFilterBodyPositions::GeoFilterBodyPositions() : FilterBodyPositions(bodies) {}

}  // namespace orbalt
