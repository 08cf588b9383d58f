#pragma once

#include <string>

namespace orbalt {

// The IANA time-zone id of a place on Earth, from its coordinates in degrees (north and
// east positive). Any latitude and longitude is answered; a point at sea gets the nautical
// zone of its longitude ("Etc/GMT-3" and the like).
class ITimeZoneLookup {
public:
    virtual ~ITimeZoneLookup() = default;
    virtual std::string ZoneIdOf(double latitude, double longitude) const = 0;
};

}  // namespace orbalt
