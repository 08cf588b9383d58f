#pragma once

namespace orbalt {

// Crossing tests between two successive samples ("start" and "end"). Signed quantities
// cross strictly on one side and inclusively on the other, so a value exactly on the level
// at a sample yields one event, in the step that leaves it.
class StepFunction {
public:
    // end - start, brought into [-180, 180] by one correction of 360.
    static double Travel(double startLongitude, double endLongitude);
    // Whether the directed separation (first - second) passed the angle.
    static bool AspectOccurred(double startFirst, double startSecond, double endFirst, double endSecond,
                               double angle);
    static bool ParallelAspectOccurred(double startLatitude1, double startLatitude2, double endLatitude1,
                                       double endLatitude2);
    static bool ContraParallelAspectOccurred(double startBody1Latitude, double startBody2Latitude,
                                             double endBody1Latitude, double endBody2Latitude);
    static bool AscendingNodeTransitOccurred(double startLatitude, double endLatitude);
    static bool DescendingNodeTransitOccurred(double startLatitude, double endLatitude);
    static bool LatitudeMaximumOccurred(double startLatitudeSpeed, double endLatitudeSpeed);
    static bool LatitudeMinimumOccurred(double startLatitudeSpeed, double endLatitudeSpeed);
    static bool NetTravelTransitOccurred(double startNetTravel, double endNetTravel, double threshold);
    static bool RetrogradeStationOccurred(double startLongSpeed, double endLongSpeed);
    static bool DirectStationOccurred(double startLongSpeed, double endLongSpeed);
    static bool SpeedMaximumOccurred(double startAcceleration, double endAcceleration);
};

}  // namespace orbalt
