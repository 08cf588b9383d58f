#pragma once

#include <string>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/EphemerisEnums.h"
#include "events/EventMetric.h"

namespace orbalt {

// Base of every event factory: the column list of its family, whose angle headers follow
// the reference plane, and the writers of the values every family shares. A factory never
// changes after construction; one factory serves every event of a run. The values of a row
// are written in the one form of MetricText, the same in every culture; the sentences in the
// form of SentenceText, whose numbers and moments each reader sees in their own culture.
class BaseEventFactory {
public:
    explicit BaseEventFactory(orbalt::ReferencePlane plane) : plane_(plane) {}

    const std::vector<EventMetric>& Metrics() const { return metrics_; }
    orbalt::ReferencePlane ReferencePlane() const { return plane_; }

    // "Longitude" on the ecliptic plane, "Right Asc" on any other.
    std::string GetAzimuthalAngleName() const;
    // "Latitude" on the ecliptic plane, "Declination" on any other.
    std::string GetPolarAngleName() const;
    // The same in lower case, as a sentence uses it.
    std::string GetPolarAngleWord() const;
    // " forms an aspect of " for exactly 0 or 180, " forms a waning aspect of " above 180,
    // " forms a waxing aspect of " otherwise.
    static std::string GetAspectDescription(double angle);
    // "New" for exactly 0, "Full" for exactly 180, "Waning" above 180, "Waxing" otherwise.
    static std::string GetPhase(double angle);

    // Value writers, for the row.
    // An azimuthal angle: Format::Longitude, written "0.00000".
    static std::string AngleText(double angle);
    // A latitude, declination, distance or speed: rounded to 5 places, written "0.00000".
    static std::string FiveDecimals(double value);
    // Written with a custom pattern ("0.000", "0.0" ...), no prior rounding.
    static std::string ValueNumber(double value, const char* pattern);
    // For a sentence: the same as a field of SentenceText.
    static std::string Number(double value, const char* pattern);
    // The sign position of a moving body: of the written longitude, with the direction of
    // the speed rounded to 5 places.
    static std::string BodySign(double longitude, double speed);
    // The sign position of a fixed point (a degree, a cusp, a midpoint), ending in "'".
    static std::string PointSign(double longitude);
    // A body as the sentences name it: its name, a blank and its sign position ("Mars 15°Ari23'D").
    static std::string BodyWithSign(const Body& body, const BodyPosition& position);

    // Appends the six values of a body block: name, azimuthal angle, sign, polar angle,
    // distance and speed.
    static void AppendBodyValues(std::vector<std::string>& values, const Body& body, const BodyPosition& position);
    // Appends the five values of a body block after its name, the sign position without a
    // direction letter: a station body, or the Sun and Moon shown beside another body.
    static void AppendPositionValuesNoDirection(std::vector<std::string>& values, const BodyPosition& position);

protected:
    // The text with its ASCII capitals lower-cased; the words the sentences take in lower
    // case are plain ASCII, so this is the same in every culture.
    static std::string LowerCase(std::string text);

    void AddColumn(std::string header, int kind);
    // The six columns of a body block with the prefix ("Body", "Transiting Body" ...).
    void AddBodyColumns(const std::string& prefix);
    // A body block without its name column, for a body every row shares ("Sun Longitude" ...).
    void AddPositionColumns(const std::string& prefix);
    // The two columns of a point that is not a body: its angle and its sign.
    void AddPointColumns(const std::string& prefix);
    // The last column of every list.
    void AddEventIntervalColumn();

private:
    orbalt::ReferencePlane plane_;
    std::vector<EventMetric> metrics_;
};

}  // namespace orbalt
