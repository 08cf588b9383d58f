#pragma once

#include <optional>

#include "ephemeris/EphemerisEnums.h"
#include "ephemeris/Location.h"

namespace orbalt {

class EphemerisPreset;

// What the ephemeris preset commands read from a study and apply to it (the generator study
// view models implement it).
class IEphemerisPresetTarget {
public:
    virtual ~IEphemerisPresetTarget() = default;

    virtual bool IsLocked() const = 0;
    virtual std::optional<orbalt::Location> Location() const = 0;
    virtual orbalt::ZodiacSystem ZodiacSystem() const = 0;
    virtual orbalt::CoordinateOrigin CoordinateOrigin() const = 0;
    virtual orbalt::ReferencePlane ReferencePlane() const = 0;
    // Selects the preset's location, zodiac, origin and plane (Geocentric when the study does
    // not offer the preset's origin).
    virtual void ApplyEphemerisPreset(const EphemerisPreset& preset) = 0;
};

}  // namespace orbalt
