#pragma once

#include <string>

namespace orbalt {

// One column of an event factory: its header and what it holds. The kind tells the CSV
// export by event type how to write the value (quoted sign and eclipse-type texts,
// re-read date-times).
struct EventMetric {
    enum Kind {
        Arc = 0,
        Separation = 1,
        AzimuthalAngle = 2,
        Speed = 3,
        BodyName = 4,
        Distance = 5,
        Unused6 = 6,
        DateTime = 7,
        EclipseType = 8,
        WholeNumber = 9,
        AspectPhase = 10,
        LunarPhaseName = 11,
        PolarAngle = 12,
        Unused13 = 13,
        Measure = 14,
        SignPosition = 15,
        Days = 16,
        LunarPhaseKind = 17,
    };

    std::string Header;
    int MetricKind = 0;
};

}  // namespace orbalt
