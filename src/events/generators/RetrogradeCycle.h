#pragma once

#include <optional>
#include <string>
#include <vector>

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
    std::optional<BodyPosition> PreShadowEntryPosition;
    DateTimeUTC RetrogradeStationTime;
    std::optional<BodyPosition> RetrogradeStationPosition;
    DateTimeUTC DirectStationTime;
    std::optional<BodyPosition> DirectStationPosition;
    DateTimeUTC PostShadowExitTime;

    std::vector<std::string> GetEventValues() const { return Values; }

    // Whether a scan holding this cycle goes on exactly as one holding `other`: the same
    // stage and the same moments found so far (what a reset leaves behind is not compared).
    bool operator==(const RetrogradeCycle& other) const
    {
        if (Stage != other.Stage || Values != other.Values)
            return false;
        if (Stage >= 1 && !(RetrogradeStationTime == other.RetrogradeStationTime &&
                            Same(RetrogradeStationPosition, other.RetrogradeStationPosition)))
            return false;
        if (Stage >= 2 &&
            !(PreShadowEntryTime == other.PreShadowEntryTime && Same(PreShadowEntryPosition, other.PreShadowEntryPosition) &&
              DirectStationTime == other.DirectStationTime &&
              Same(DirectStationPosition, other.DirectStationPosition)))
            return false;
        return true;
    }

    static bool Same(const std::optional<BodyPosition>& a, const std::optional<BodyPosition>& b)
    {
        if (a.has_value() != b.has_value())
            return false;
        return !a || (a->BodyNbr == b->BodyNbr && a->Longitude == b->Longitude && a->Latitude == b->Latitude &&
                      a->Distance == b->Distance && a->LongitudeSpeed == b->LongitudeSpeed &&
                      a->LatitudeSpeed == b->LatitudeSpeed && a->DistanceSpeed == b->DistanceSpeed);
    }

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
