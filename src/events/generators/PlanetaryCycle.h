#pragma once

#include <string>
#include <vector>

#include "base/LocalDateTime.h"
#include "ephemeris/DateTimeUTC.h"

namespace orbalt {

// The synodic cycle of one planet while it is being assembled, from one retrograde station
// to the next. Stage 0 waits for the opening retrograde station, 1 for the first solar
// event (inferior conjunction or opposition), 2 for the direct station, 3 for the second
// solar event (superior conjunction or conjunction), 4 for the closing retrograde station.
// Each moment's values are written as it is found, so no positions are kept.
struct PlanetaryCycle {
    std::vector<std::string> Values;
    int Stage = 0;
    DateTimeUTC RetrogradeStationTime;
    LocalDateTime RetrogradeStationLocalTime;
    DateTimeUTC FirstSolarEventTime;
    LocalDateTime FirstSolarEventLocalTime;
    DateTimeUTC DirectStationTime;
    LocalDateTime DirectStationLocalTime;
    DateTimeUTC SecondSolarEventTime;
    LocalDateTime SecondSolarEventLocalTime;

    std::vector<std::string> GetEventValues() const { return Values; }

    void Reset()
    {
        Values.clear();
        Stage = 0;
    }
};

}  // namespace orbalt
