#pragma once

#include <string>

namespace orbalt {

// The nautical time zone of a point at sea: 15-degree bands centred on the multiples of 15
// degrees of longitude, "Etc/GMT" around Greenwich, "Etc/GMT+N" N bands west and
// "Etc/GMT-N" N bands east (the signs of the IANA "Etc" zones are inverted). A longitude
// half-way between two bands takes the band farther from Greenwich, so 180 gives
// "Etc/GMT-12" and -180 gives "Etc/GMT+12". The longitude must lie in [-180, 180].
std::string SeaZoneId(double longitude);

}  // namespace orbalt
