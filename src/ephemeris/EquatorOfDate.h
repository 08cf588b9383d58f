#pragma once

#include "ephemeris/BodyPosition.h"

namespace orbalt {

// The equator of one instant, reached from the ecliptic of the same instant: turns ecliptic
// longitudes and latitudes into right ascensions and declinations. The equator knows no
// sidereal zodiac, so a sidereal longitude is first counted from the equinox again by
// adding the ayanamsa.
class EquatorOfDate {
public:
    // `obliquity`: the true obliquity of the ecliptic at the instant. `ayanamsa`: what a
    // longitude lacks to count from the equinox (0 for tropical longitudes).
    EquatorOfDate(double obliquity, double ayanamsa) : obliquity_(obliquity), ayanamsa_(ayanamsa) {}

    double Obliquity() const { return obliquity_; }
    double Ayanamsa() const { return ayanamsa_; }

    // The position with longitude and latitude, and their speeds, turned into right
    // ascension (0 to 360) and declination; body number, distance and its speed are kept.
    BodyPosition Turn(const BodyPosition& ecliptic) const;
    // The right ascension of a point on the ecliptic (a house cusp), 0 to 360.
    double RightAscension(double longitude) const;
    double Declination(double longitude, double latitude) const;

private:
    double obliquity_;
    double ayanamsa_;
};

}  // namespace orbalt
