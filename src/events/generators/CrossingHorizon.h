#pragma once

#include <span>

#include "ephemeris/Body.h"
#include "ephemeris/Ephemeris.h"

namespace orbalt {

// How long a moving longitude certainly stays clear of a set of target degrees: the gap to
// the nearest target divided by the most the longitude can move in a day. A search that
// knows this need not sample a body again before that time, since no crossing can have
// happened in between.
class CrossingHorizon {
public:
    // The most the body's longitude (in the ephemeris's zodiac and origin) can move in a day,
    // either way; 0 when no safe figure is known, and then the body is sampled at every step.
    //
    // The body table's largest daily motion is the figure, with a quarter added for safety
    // and a hundredth of a degree for the drift of a sidereal zodiac's origin. A topocentric
    // observer turns with the Earth, which moves a body by at most its parallax times the
    // Earth's turn a day: for the Moon (parallax at most 1.03 degrees) under 6.5 degrees a
    // day, taken as 7.5; for every other body (parallax at most 0.01 degree) under 0.1.
    // No figure is given for right ascension (its speed grows without bound towards the
    // celestial poles, and the table bounds only the ecliptic longitude), for the house
    // angles (which can move hundreds of degrees in minutes at high latitudes), for the
    // osculating lunar apogee (which swings irregularly), for the program's own point, nor
    // for a body the table does not list.
    static double LongitudeSpeedBound(const Ephemeris& ephemeris, const Body& body);

    // Whether the body's longitude only ever grows: the Sun and the Moon seen from the Earth
    // (at their slowest 0.95 and 11.7 degrees a day, more than a topocentric observer's turn
    // takes away), and every body seen from the Sun (all go round it the same way, on orbits
    // inclined less than a right angle). Only with a speed bound (LongitudeSpeedBound).
    static bool MovesOnlyForward(const Ephemeris& ephemeris, const Body& body);

    // The least a body that moves only forward moves in a day: 0.9 for the Sun and 11 for the
    // Moon seen from the Earth's centre (less the observer's turn for a topocentric place);
    // 0 for every other body.
    static double MinForwardSpeed(const Ephemeris& ephemeris, const Body& body);

    // The smallest angle, either way round the circle, from the longitude to any target.
    static double GapToNearest(double longitude, std::span<const double> targets);
    // The smallest angle forward from the longitude to any target: the only way a body that
    // moves only forward can reach one.
    static double GapAhead(double longitude, std::span<const double> targets);
    // The smallest angle backward from the longitude to any target.
    static double GapBehind(double longitude, std::span<const double> targets);

    // Days from a sample in which a quantity moving at most `speedBound` a day cannot cover
    // `gap`: a hair less than gap / speedBound, so that rounding never lets a crossing slip
    // into the quiet span; 0 without a bound.
    static double QuietDays(double gap, double speedBound);
};

}  // namespace orbalt
