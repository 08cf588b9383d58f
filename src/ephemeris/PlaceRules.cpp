/*
 * Checks a place's values in table order, latitude, longitude, then height, and words the first
 * refusal.
 */
#include "ephemeris/PlaceRules.h"

namespace orbalt {

const PlaceRules::Coordinate* PlaceRules::FirstRefused(const ILocation& place)
{
    // The returned pointer leads into the static table, so it outlives the call.
    for (const Coordinate& coordinate : Coordinates)
        if (!coordinate.Rule->Admits((place.*coordinate.Value)()))
            return &coordinate;
    return nullptr;
}

std::string PlaceRules::StoredRefusal(const ILocation& place)
{
    const Coordinate* refused = FirstRefused(place);
    return refused == nullptr ? std::string() : refused->Rule->Quoting((place.*refused->Value)());
}

}  // namespace orbalt
