#pragma once

#include <memory>
#include <optional>

#include "ephemeris/EphemerisEnums.h"
#include "ephemeris/Location.h"
#include "services/Presets/IPreset.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// A study's ephemeris settings: its location, zodiac, coordinate origin and reference plane.
// The ephemeris presets are shared with the other programs that use the shared folder.
class EphemerisPreset final : public IPreset {
    Q_OBJECT

public:
    EphemerisPreset(QString name, std::optional<orbalt::Location> location, orbalt::ZodiacSystem zodiacSystem,
                    orbalt::CoordinateOrigin coordinateOrigin, orbalt::ReferencePlane referencePlane)
        : IPreset(std::move(name)), location_(std::move(location)), zodiacSystem_(zodiacSystem),
          coordinateOrigin_(coordinateOrigin), referencePlane_(referencePlane)
    {
    }

    // Observable: a location equal in every member is no change.
    const std::optional<orbalt::Location>& Location() const { return location_; }
    void SetLocation(const std::optional<orbalt::Location>& location);

    // Plain: stored without notification.
    orbalt::ZodiacSystem ZodiacSystem() const { return zodiacSystem_; }
    void SetZodiacSystem(orbalt::ZodiacSystem zodiacSystem) { zodiacSystem_ = zodiacSystem; }
    orbalt::CoordinateOrigin CoordinateOrigin() const { return coordinateOrigin_; }
    void SetCoordinateOrigin(orbalt::CoordinateOrigin coordinateOrigin) { coordinateOrigin_ = coordinateOrigin; }
    orbalt::ReferencePlane ReferencePlane() const { return referencePlane_; }
    void SetReferencePlane(orbalt::ReferencePlane referencePlane) { referencePlane_ = referencePlane; }

    // The stored form: "Name", "Location" (an object or null), "ZodiacSystem",
    // "CoordinateOrigin", "ReferencePlane" (integers), "IsDefault".
    void WriteJson(JsonWriter& writer) const;
    static std::shared_ptr<EphemerisPreset> ReadJson(JsonReader& reader);

signals:
    void LocationChanged();

private:
    std::optional<orbalt::Location> location_;
    orbalt::ZodiacSystem zodiacSystem_;
    orbalt::CoordinateOrigin coordinateOrigin_;
    orbalt::ReferencePlane referencePlane_;
};

}  // namespace orbalt
