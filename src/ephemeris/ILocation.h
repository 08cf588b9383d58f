#pragma once

#include <string>

namespace orbalt {

// The read-only view of a place that the ephemeris needs of an observer: a study's
// location or a natal record's birth place.
class ILocation {
public:
    virtual ~ILocation() = default;
    virtual const std::string& Name() const = 0;
    virtual double Latitude() const = 0;   // degrees, north positive
    virtual double Longitude() const = 0;  // degrees, east positive
    virtual double Height() const = 0;     // feet above sea level
};

}  // namespace orbalt
