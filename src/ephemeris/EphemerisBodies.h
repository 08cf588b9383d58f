#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/EphemerisEnums.h"

namespace orbalt {

// One row of a body table: the body and the constants the searches are tuned with.
struct BodyConstants {
    int Nbr;
    const char* Name;
    const char* ShortName;
    BodyType Type;
    bool GoesRetrograde;
    double MaxAbsDegPerDay;
    double SpeedCyclePeriod;
    double ZodiacCyclePeriod;
    double LatitudeRangeEcliptic;
    double LatitudeRangeEquatorial;
    int AspectRank;
};

// The bodies a study may choose for one kind of coordinate origin, with their constants.
// A body number the table does not list gets the values of the table's fallback row.
class EphemerisBodies {
public:
    virtual ~EphemerisBodies() = default;

    const std::vector<Body>& Bodies() const { return bodies_; }
    const std::unordered_map<int, Body>& BodiesByNbr() const { return bodiesByNbr_; }
    const std::unordered_map<std::string, Body>& BodiesByName() const { return bodiesByName_; }

    // Scan step in days for a search over these bodies.
    virtual double StepSize(std::span<const Body> bodies) const = 0;
    virtual double SpeedCyclePeriod(int bodyNbr) const;
    virtual double ZodiacCyclePeriod(int bodyNbr) const;
    virtual double MaxAbsDegPerDay(int bodyNbr) const;
    // Width in degrees of the range of the body's latitude (ecliptic) or declination (equatorial).
    virtual double MaxLatitudeRange(int bodyNbr, ReferencePlane plane) const;
    // Pairs and triads of bodies are formed in increasing rank.
    virtual int AspectRank(int bodyNbr) const;

    // The bodies of the table, in table order, whose type is selected; with retrogradeOnly
    // only those that go retrograde.
    static std::vector<Body> FilterBodies(const EphemerisBodies& table, bool planets, bool smallerBodies,
                                          bool cardinalPoints, bool lunarAxis, bool retrogradeOnly);

    // Whether a change of origin needs another table: exactly one of the two is heliocentric.
    static bool IsUpdateNeeded(CoordinateOrigin oldOrigin, CoordinateOrigin newOrigin);

protected:
    EphemerisBodies(std::span<const BodyConstants> rows, const BodyConstants& fallback);

private:
    const BodyConstants& Row(int bodyNbr) const;

    std::vector<Body> bodies_;
    std::unordered_map<int, Body> bodiesByNbr_;
    std::unordered_map<std::string, Body> bodiesByName_;
    std::unordered_map<int, const BodyConstants*> rowsByNbr_;
    const BodyConstants& fallback_;
};

}  // namespace orbalt
