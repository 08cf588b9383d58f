#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/LocalDateTime.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"

namespace orbalt {

// The retrograde cycle of one body while it is being assembled: the values written so far
// and the moments found so far. Stage 0 waits for the retrograde station, 1 for the direct
// station, 2 for the exit from the post-retrograde shadow.
struct RetrogradeCycle {
    std::vector<std::string> Values;
    int Stage = 0;
    DateTimeUTC PreShadowEntryTime;
    LocalDateTime PreShadowEntryLocalTime;
    std::optional<BodyPosition> PreShadowEntryPosition;
    DateTimeUTC RetrogradeStationTime;
    LocalDateTime RetrogradeStationLocalTime;
    std::optional<BodyPosition> RetrogradeStationPosition;
    DateTimeUTC DirectStationTime;
    std::optional<BodyPosition> DirectStationPosition;
    DateTimeUTC PostShadowExitTime;

    std::vector<std::string> GetEventValues() const { return Values; }

    // Back to waiting for a retrograde station. The times are overwritten before they are
    // read again, so they are left as they are.
    void Reset()
    {
        Values.clear();
        PreShadowEntryPosition.reset();
        RetrogradeStationPosition.reset();
        DirectStationPosition.reset();
        Stage = 0;
    }
};

}  // namespace orbalt
