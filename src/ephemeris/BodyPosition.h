#pragma once

namespace orbalt {

// Where one body is at one instant, and how fast it moves. On the equatorial plane the
// longitude is the right ascension and the latitude the declination (with their speeds).
struct BodyPosition {
    int BodyNbr = 0;
    double Longitude = 0.0;
    double Latitude = 0.0;
    double Distance = 0.0;
    double LongitudeSpeed = 0.0;
    double LatitudeSpeed = 0.0;
    double DistanceSpeed = 0.0;
};

}  // namespace orbalt
