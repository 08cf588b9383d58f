#include "ephemeris/Format.h"

#include <array>
#include <cmath>

#include "base/Errors.h"
#include "base/NumberFormat.h"
#include "ephemeris/ZodiacMath.h"

namespace orbalt {

namespace {

// What is added to a longitude before its seconds are cut, in degrees: a degree typed in
// whole minutes (116.35) is held a hair below them (116.3499999...), and a hair is below
// 1e-12 degrees there; a second of arc is 2.8e-4 degrees, so a computed position is still
// cut, not rounded up.
constexpr double CutMargin = 1e-9;

std::string SignPositionWith(double longitude, const char* direction)
{
    // Positions lie in [0, 360); a negative one keeps the bounds it fails at.
    if (longitude >= 0.0)
        longitude += CutMargin;
    // A longitude of 360 or a hair below it (a tiny negative angle after normalising) is the
    // start of Aries.
    if (longitude >= 360.0)
        longitude = ZodiacMath::Norm360(longitude);
    int signIndex = Rounding::ToInt32Saturating(longitude / 30.0);
    const std::string& abbreviation = Format::SignAbbreviation(signIndex);
    int arcSeconds = Rounding::ToInt32Saturating(std::floor((longitude - 30.0 * signIndex) * 3600.0));
    int degrees = arcSeconds / 3600;
    int minutes = std::abs(arcSeconds - 3600 * degrees) / 60;
    return NumberFormat::FormatInteger(degrees, 2) + "°" + abbreviation + NumberFormat::FormatInteger(minutes, 2) +
           direction;
}

}  // namespace

double Format::Longitude(double angle)
{
    double value = Rounding::Round(angle, 5);
    if (value >= 360.0)
        value -= 360.0;
    return value;
}

const std::string& Format::SignAbbreviation(int signIndex)
{
    static const std::array<std::string, 12> abbreviations{"Ari", "Tau", "Gem", "Can", "Leo", "Vir",
                                                           "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};
    if (signIndex < 0 || signIndex > 11)
        throw KeyNotFoundError("The given key '" + std::to_string(signIndex) + "' was not present in the dictionary.");
    return abbreviations[signIndex];
}

std::string Format::SignPosition(double longitude, double speed)
{
    const char* direction = speed > 1e-7 ? "'D" : (speed < -1e-7 ? "'R" : "'");
    return SignPositionWith(longitude, direction);
}

std::string Format::SignPositionNoDirection(double longitude) { return SignPositionWith(longitude, "'"); }

}  // namespace orbalt
