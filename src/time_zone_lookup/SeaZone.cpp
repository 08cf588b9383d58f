#include "time_zone_lookup/SeaZone.h"

#include <cmath>

namespace orbalt {

std::string SeaZoneId(double longitude)
{
    // std::round takes halves away from zero: the band farther from Greenwich.
    const int band = static_cast<int>(std::round(longitude / 15.0));
    if (band == 0)
        return "Etc/GMT";
    // East of Greenwich the clock is ahead, which the "Etc" names write with a minus sign.
    return band > 0 ? "Etc/GMT-" + std::to_string(band) : "Etc/GMT+" + std::to_string(-band);
}

}  // namespace orbalt
