#pragma once

#include <string>
#include <vector>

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
    DateTimeUTC FirstSolarEventTime;
    DateTimeUTC DirectStationTime;
    DateTimeUTC SecondSolarEventTime;

    std::vector<std::string> GetEventValues() const { return Values; }

    // Whether a scan holding this cycle goes on exactly as one holding `other`: the same
    // stage and the same moments found so far (what a reset leaves behind is not compared).
    bool operator==(const PlanetaryCycle& other) const
    {
        if (Stage != other.Stage || Values != other.Values)
            return false;
        const bool retrograde = Stage < 1 || RetrogradeStationTime == other.RetrogradeStationTime;
        const bool first = Stage < 2 || FirstSolarEventTime == other.FirstSolarEventTime;
        const bool direct = Stage < 3 || DirectStationTime == other.DirectStationTime;
        const bool second = Stage < 4 || SecondSolarEventTime == other.SecondSolarEventTime;
        return retrograde && first && direct && second;
    }

    void Reset()
    {
        Values.clear();
        Stage = 0;
    }
};

}  // namespace orbalt
