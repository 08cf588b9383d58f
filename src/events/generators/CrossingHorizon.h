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

    // The most the body's direction, seen from the Earth's centre or a place on it, can turn
    // across the sky in a day: a bound on the speed of its latitude and of its declination
    // alike, since no coordinate of a direction changes faster than the direction turns. The
    // longitude's bound does not serve here: a planet near its station moves in latitude
    // while its longitude stands still.
    //
    // The figure comes from the orbits, not from the body table: the body's speed relative
    // to the Earth is at most its own fastest orbital speed plus the Earth's (30.3 km/s), and
    // its direction turns by at most that speed over its least distance from the Earth
    // (for the Sun, the Earth's speed over the Earth's perihelion; for the Moon, its speed
    // about the Earth at its closest perigee). A quarter is added for safety and a hundredth
    // of a degree for the motion of the equator and the ecliptic themselves; a topocentric
    // observer's turn with the Earth is added as for the longitude. Only the Sun, the Moon
    // and the planets Mercury to Pluto have a figure, seen from the Earth; every other body,
    // and every body seen from the Sun, has 0, and is then sampled at every step.
    static double SkySpeedBound(const Ephemeris& ephemeris, const Body& body);

    // The most the body's latitude (on the ecliptic plane) or declination (on the
    // equatorial) can move in a day; 0 where SkySpeedBound has no figure. For the planets it
    // is the sky speed bound itself. The Sun and the Moon move close to the ecliptic, and
    // their bound is much tighter:
    // - Ecliptic latitude. The Moon moves along its orbit's great circle, inclined at most
    //   5.3 degrees (taken as 6) to the ecliptic, so its latitude moves at most sin 6 degrees
    //   of its sky speed. The Sun's latitude is only the Earth's wobble about its common
    //   centre with the Moon (the Earth's 0.013 km/s about it, at most a tenth of it out of
    //   the Moon's orbit plane, seen from 147 million km: under 0.00004 degree a day), the
    //   planets' small pull out of the ecliptic and the ecliptic's own slow turn (together
    //   under 0.00002): taken as 0.0003.
    // - Declination. From sin dec = sin lat cos obl + cos lat sin obl sin lon,
    //   cos dec * dec' = lat' (cos lat cos obl - sin lat sin obl sin lon)
    //                    + lon' cos lat sin obl cos lon,
    //   and lon' cos lat is at most the sky speed, so |dec'| is at most
    //   (latitude bound + sin obl * sky speed) / cos(largest declination). The obliquity
    //   stays under 24.5 degrees at any date, so the Sun's declination stays under 24.5 and
    //   the Moon's under 30.5.
    // A topocentric observer's turn is added on top of the Earth-centred figures.
    static double LatitudeSpeedBound(const Ephemeris& ephemeris, const Body& body);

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
