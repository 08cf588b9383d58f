/*
 * Turns questions about one study's zodiac, origin and plane into calls of the library wrapper
 * Compute, and turns the raw arrays it fills into the program's records. GetBodyPos is the centre
 * of the position side: it sends a body number to the weighted centre, to the house angles or to
 * the library's own bodies. A negative return code becomes an exception that carries the error
 * text of the calling thread. The data path and the observer belong to a thread and not to an
 * object, so a thread has to set its own observer before it asks for topocentric positions.
 */
#include "ephemeris/Ephemeris.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "base/EnumExtensions.h"
#include "base/Errors.h"
#include "base/NumberFormat.h"
#include "ephemeris/Format.h"

namespace orbalt {

namespace {

// Locations give their height in feet while the library takes metres: 1000 feet become 304.8.
constexpr double FeetToMetres = 0.3048;

// Saros numbers arrive as doubles. Rounding first makes 135.9999999 come out as 136, where a plain
// cast would cut it to 135. Not-a-number has no integer counterpart and gives 0.
int SarosNumber(double attribute)
{
    double rounded = Rounding::RoundToEven(attribute);
    if (std::isnan(rounded))
        return 0;
    return Rounding::ToInt32Saturating(rounded);
}

}  // namespace

// With the equatorial bit set, the sidereal bit is cleared for position calls only: flags 2 + 2048
// + 65536 = 67586 give position flags 2050, while flags_ keeps 67586 for the house and eclipse
// calls. Bodies follow the equatorial bit but house angles and cusps follow referencePlane, so the
// caller must pass a plane and flags that agree.
Ephemeris::Ephemeris(std::shared_ptr<orbalt::EphemerisBodies> bodies, orbalt::ZodiacSystem zodiacSystem,
                     orbalt::CoordinateOrigin coordinateOrigin, orbalt::ReferencePlane referencePlane, int flags)
    : bodies_(std::move(bodies)), zodiacSystem_(zodiacSystem), coordinateOrigin_(coordinateOrigin),
      referencePlane_(referencePlane), flags_(flags),
      positionFlags_((flags & FlagEquatorial) != 0 ? flags & ~FlagSidereal : flags)
{
}

void Ephemeris::Initialize(const std::string& path) { Compute::SetDataPath(path); }

std::optional<std::string> Ephemeris::EphemeridesPath() { return Compute::DataPath(); }

void Ephemeris::InitializeThread() { Compute::ApplyDataPath(); }

// Closing has to come first, because it would discard a path applied before it. The observer is
// gone afterwards too, so topocentric work needs SetTopocentricLocation again.
void Ephemeris::ResetThread()
{
    Compute::Close();
    InitializeThread();
}

void Ephemeris::CloseThread() { Compute::Close(); }

// One buffer per thread, created on first use and shared by every Ephemeris object on that thread.
// A text must therefore be taken before another library call there can replace it.
orbalt::ErrorText& Ephemeris::ErrorBuffer()
{
    thread_local orbalt::ErrorText buffer;
    return buffer;
}

// Call this directly after the failing call and on the same thread, since the text comes from that
// thread's buffer.
void Ephemeris::ThrowLibraryError() { throw std::runtime_error(ErrorBuffer().Take()); }

void Ephemeris::SetTopocentricLocation(const ILocation& location)
{
    try {
        // Longitude goes before latitude here, the reverse of the order in the HousesEx2 calls.
        Compute::SetTopo(location.Longitude(), location.Latitude(), location.Height() * FeetToMetres);
    } catch (...) {
        throw std::runtime_error("An error occurred while setting the topocentric location.");
    }
}

// Fills longitude, latitude, distance and then their three speeds. FlagSpeed is always added
// because the library computes the speeds only on request, and GetBodyAcceleration depends on
// them.
void Ephemeris::CalcInto(int bodyNbr, double julDayNbr, double results[6])
{
    if (Compute::CalcUt(julDayNbr, bodyNbr, positionFlags_ | FlagSpeed, results, ErrorBuffer()) < 0) {
        std::string text = ErrorBuffer().Take();
        // The library's message about Chiron's range is recognised by its wording and replaced
        // with a calendar date. If that wording differs, the library's text is passed on as it is.
        if (text.find("Chiron's ephemeris is restricted to") != std::string::npos)
            throw std::runtime_error("Chiron's ephemeris begins on Jan 4, 675 UTC.");
        throw std::runtime_error(text);
    }
}

// Serves the points that come out of a house calculation instead of a body calculation. Only
// longitude and its speed are filled in before the turn to the equator.
BodyPosition Ephemeris::HouseAnglePosition(int bodyNbr, double julDayNbr, const ILocation& location)
{
    // The library's house call gives ecliptic longitudes whatever the plane: on the
    // equatorial plane the angle is turned to the equator here, as the bodies are.
    double cusps[14], angles[10], cuspSpeeds[14], angleSpeeds[10];
    // Only the angles are read and the cusps are ignored. Equal houses exist at every latitude,
    // whereas a system such as Placidus fails inside the polar circles.
    if (Compute::HousesEx2(julDayNbr, flags_, location.Latitude(), location.Longitude(),
                           static_cast<int>(HouseSystem::Equal), cusps, angles, cuspSpeeds, angleSpeeds,
                           ErrorBuffer()) < 0)
        ThrowLibraryError();
    BodyPosition position;
    position.BodyNbr = bodyNbr;
    switch (bodyNbr) {
    case AscendantNbr:
        position.Longitude = angles[0];
        position.LongitudeSpeed = angleSpeeds[0];
        break;
    case McNbr:
        position.Longitude = angles[1];
        position.LongitudeSpeed = angleSpeeds[1];
        break;
    case DescendantNbr:
        // The Descendant lies opposite the Ascendant: 250 gives 430, folded to 70. Both points
        // move together, so the speed is taken over unchanged.
        position.Longitude = std::fmod(angles[0] + 180.0, 360.0);
        position.LongitudeSpeed = angleSpeeds[0];
        break;
    case IcNbr:
        position.Longitude = std::fmod(angles[1] + 180.0, 360.0);
        position.LongitudeSpeed = angleSpeeds[1];
        break;
    // GetBodyPos lets only 1000 to 1004 through, so 1004 is what remains here. Element 2 is
    // skipped because the library puts the sidereal time of the meridian there, not an ecliptic
    // longitude.
    default:  // the Vertex
        position.Longitude = angles[3];
        position.LongitudeSpeed = angleSpeeds[3];
        break;
    }
    if (referencePlane_ == orbalt::ReferencePlane::Equatorial)
        return GetEquatorOfDate(julDayNbr).Turn(position);
    return position;
}

// The location matters only for the house angles. Topocentric positions of the library's bodies
// use the observer last set on the thread, not this argument. The range test relies on the angle
// numbers being consecutive.
BodyPosition Ephemeris::GetBodyPos(int bodyNbr, double julDayNbr, const ILocation& location)
{
    if (bodyNbr == TenetNbr)
        return CalculateTenetPosition(julDayNbr);
    if (bodyNbr >= AscendantNbr && bodyNbr <= VertexNbr)
        return HouseAnglePosition(bodyNbr, julDayNbr, location);
    double results[6];
    CalcInto(bodyNbr, julDayNbr, results);
    return BodyPosition{bodyNbr, results[0], results[1], results[2], results[3], results[4], results[5]};
}

BodyPosition Ephemeris::GetFormattedBodyPos(int bodyNbr, double julDayNbr, const ILocation& location)
{
    BodyPosition position = GetBodyPos(bodyNbr, julDayNbr, location);
    // Rounding alone could leave the circle: 359.999998 becomes 360.00000 at 5 decimals. Longitude
    // therefore has its own formatter, while the other members are simply rounded.
    position.Longitude = Format::Longitude(position.Longitude);
    position.Latitude = Rounding::Round(position.Latitude, 5);
    position.Distance = Rounding::Round(position.Distance, 5);
    position.LongitudeSpeed = Rounding::Round(position.LongitudeSpeed, 5);
    position.LatitudeSpeed = Rounding::Round(position.LatitudeSpeed, 5);
    position.DistanceSpeed = Rounding::Round(position.DistanceSpeed, 5);
    return position;
}

// Library bodies are read straight from the result array. Computed points go through GetBodyPos,
// because CalcInto does not handle their numbers.
double Ephemeris::GetBodyMetric(int bodyNbr, int component, double julDayNbr, const ILocation& location)
{
    if (bodyNbr == TenetNbr || (bodyNbr >= AscendantNbr && bodyNbr <= VertexNbr)) {
        BodyPosition position = GetBodyPos(bodyNbr, julDayNbr, location);
        switch (component) {
        case 0: return position.Longitude;
        case 1: return position.Latitude;
        case 2: return position.Distance;
        case 3: return position.LongitudeSpeed;
        case 4: return position.LatitudeSpeed;
        case 5: return position.DistanceSpeed;
        default: return 0.0;
        }
    }
    double results[6];
    CalcInto(bodyNbr, julDayNbr, results);
    // Checked after the calculation, so a library error is reported ahead of a bad component. The
    // check keeps the read inside the six values.
    if (component < 0 || component > 5)
        throw IndexOutOfRangeError("Index was outside the bounds of the array.");
    return results[component];
}

// Samples the speed half a step on each side of the instant. With a step of 2 days and speeds of
// 0.98 and 1.02 degrees per day the result is 0.04 / 2 = 0.02 degrees per day squared. The step
// must not be 0, as the difference is divided by it.
double Ephemeris::GetBodyAcceleration(int bodyNbr, double julDayNbr, double step, const ILocation& location)
{
    double before = GetBodyMetric(bodyNbr, 3, julDayNbr - step / 2.0, location);
    double after = GetBodyMetric(bodyNbr, 3, julDayNbr + step / 2.0, location);
    return (after - before) / step;
}

double Ephemeris::GetTrueObliquity(double julDayNbr)
{
    double results[6];
    // Body -1 asks the library for obliquity and nutation instead of a position. Element 0 is the
    // true obliquity, with nutation included.
    if (Compute::CalcUt(julDayNbr, -1, 0, results, ErrorBuffer()) < 0)
        ThrowLibraryError();
    return results[0];
}

// The 0 of a tropical study lets GetEquatorOfDate treat both zodiacs alike, and it costs no
// library call.
double Ephemeris::GetAyanamsa(double julDayNbr)
{
    if (zodiacSystem_ != orbalt::ZodiacSystem::Sidereal)
        return 0.0;
    double ayanamsa = 0.0;
    if (Compute::GetAyanamsaExUt(julDayNbr, flags_ & FlagEphemerisChoice, ayanamsa, ErrorBuffer()) < 0)
        ThrowLibraryError();
    return ayanamsa;
}

EquatorOfDate Ephemeris::GetEquatorOfDate(double julDayNbr)
{
    return EquatorOfDate(GetTrueObliquity(julDayNbr), GetAyanamsa(julDayNbr));
}

// The result starts at index 0 with the first house, while the library leaves its own element 0
// unused and counts from 1. A failure reported by the library, as for Placidus near the poles,
// ends in an exception and no cusps are returned.
std::array<double, 12> Ephemeris::GetHouseCusps(double julDayNbr, const ILocation& location, HouseSystem houseSystem)
{
    // The library takes any letter it does not know for Placidus.
    if (!EnumExtensions::IsDefined(houseSystem))
        throw ArgumentOutOfRangeError("Unsupported house system.", "houseSystem",
                                      std::to_string(static_cast<int>(houseSystem)));
    double cusps[14], angles[10], cuspSpeeds[14], angleSpeeds[10];
    if (Compute::HousesEx2(julDayNbr, flags_, location.Latitude(), location.Longitude(),
                           static_cast<int>(houseSystem), cusps, angles, cuspSpeeds, angleSpeeds, ErrorBuffer()) < 0)
        ThrowLibraryError();
    std::array<double, 12> result;
    for (int i = 0; i < 12; ++i)
        result[i] = cusps[i + 1];
    if (referencePlane_ == orbalt::ReferencePlane::Equatorial) {
        // Whole-sign and equal cusps depend on the zodiac: the cusps are taken in the
        // study's zodiac, then brought back to the equinox and turned.
        const EquatorOfDate equator = GetEquatorOfDate(julDayNbr);
        // The equator is worked out once for all twelve cusps, since building it takes up to two
        // library calls.
        for (double& cusp : result)
            cusp = equator.RightAscension(cusp);
    }
    return result;
}

// A search flag of 0 means any type to the library. The list is judged by its length, so its types
// must be distinct. Total alone gives 3 | 4 = 7, and Total with Annular gives 15.
int Ephemeris::BuildSolarEclipseSearchFlag(const std::vector<SolarEclipseType>& types)
{
    if (types.size() == 4)
        return 0;
    int flag = 1 | 2;  // central and non-central eclipses
    for (SolarEclipseType type : types)
        flag |= static_cast<int>(type);
    return flag;
}

// Lunar eclipses have no central or non-central bits, so only the types are joined: Partial and
// Penumbral give 16 | 64 = 80. An empty list gives 0, the same as all three types.
int Ephemeris::BuildLunarEclipseSearchFlag(const std::vector<LunarEclipseType>& types)
{
    if (types.size() == 3)
        return 0;
    int flag = 0;
    for (LunarEclipseType type : types)
        flag |= static_cast<int>(type);
    return flag;
}

// The flag may carry other bits beside the type, so each type is tested by mask: 5, a central
// total eclipse, gives Total. The first match in the listed order wins, and a flag with none of
// the four bits throws.
SolarEclipseType Ephemeris::GetSolarEclipseType(int eclipseFlag)
{
    for (SolarEclipseType type :
         {SolarEclipseType::Total, SolarEclipseType::Annular, SolarEclipseType::Partial, SolarEclipseType::Hybrid})
        if (eclipseFlag & static_cast<int>(type))
            return type;
    throw ArgumentOutOfRangeError("The solar eclipse type could not be determined.", "eclipseFlag");
}

LunarEclipseType Ephemeris::GetLunarEclipseType(int eclipseFlag)
{
    for (LunarEclipseType type : {LunarEclipseType::Total, LunarEclipseType::Partial, LunarEclipseType::Penumbral})
        if (eclipseFlag & static_cast<int>(type))
            return type;
    throw ArgumentOutOfRangeError("The lunar eclipse type could not be determined.", "eclipseFlag");
}

// The return value serves twice: negative means failure, otherwise its bits tell the type of the
// eclipse found. The search covers the whole Earth, so no location is needed.
SolarEclipseTiming Ephemeris::GetSolarEclipseTiming(double julDayNbr, int searchFlag)
{
    double times[10] = {};
    int result = Compute::SolEclipseWhenGlob(julDayNbr, flags_, searchFlag, times, ErrorBuffer());
    if (result < 0)
        ThrowLibraryError();
    return SolarEclipseTiming{times[0], GetSolarEclipseType(result)};
}

LunarEclipseTiming Ephemeris::GetLunarEclipseTiming(double julDayNbr, int searchFlag)
{
    double times[10] = {};
    int result = Compute::LunEclipseWhen(julDayNbr, flags_, searchFlag, times, ErrorBuffer());
    if (result < 0)
        ThrowLibraryError();
    return LunarEclipseTiming{times[0], GetLunarEclipseType(result)};
}

// The location stays unused because the library itself finds where on Earth the eclipse is central
// or greatest. The Julian day should be an instant of the eclipse, such as the one from
// GetSolarEclipseTiming.
SolarEclipseDetails Ephemeris::GetSolarEclipseDetails(double julDayNbr, const Location&)
{
    double geographic[10] = {}, attributes[20] = {};
    if (Compute::SolEclipseWhere(julDayNbr, flags_, geographic, attributes, ErrorBuffer()) < 0)
        ThrowLibraryError();
    return SolarEclipseDetails{SarosNumber(attributes[9]), SarosNumber(attributes[10])};
}

LunarEclipseDetails Ephemeris::GetLunarEclipseDetails(double julDayNbr, const Location& location)
{
    // The library's order for an observer: longitude, latitude, height in metres.
    double observer[3] = {location.Longitude(), location.Latitude(), location.Height() * FeetToMetres};
    double attributes[20] = {};
    if (Compute::LunEclipseHow(julDayNbr, flags_, observer, attributes, ErrorBuffer()) < 0)
        ThrowLibraryError();
    return LunarEclipseDetails{SarosNumber(attributes[9]), SarosNumber(attributes[10])};
}

HeliacalTiming Ephemeris::GetHeliacalTiming(double julDayNbr, const std::string& objectName,
                                            SwissEphemeris::HeliacalPhenomenonType phenomenon,
                                            const Location& location, bool withDetails)
{
    double observer[3] = {location.Longitude(), location.Latitude(), location.Height() * FeetToMetres};
    // Zeros ask the library for its default atmosphere, which it adapts to the observer's height.
    double atmosphere[4] = {0.0, 0.0, 0.0, 0.0};
    // The observer's age in years and the Snellen ratio of the eyesight, followed by values for an
    // optical instrument, left at 0.
    double observerData[6] = {36.0, 1.0, 0.0, 0.0, 0.0, 0.0};
    // Only the choice of ephemeris means the same to the heliacal search: there the
    // topocentric, sidereal and equatorial bits ask for other visibility limits, another
    // kind of arcus visionis and a search of one period only. The instant of a heliacal
    // rising does not depend on how longitudes are shown, so those bits stay out.
    int flags = flags_ & FlagEphemerisChoice;
    // Without details the library skips the extra visibility times. Nothing returned here is lost,
    // as only the first result is read.
    if (!withDetails)
        flags |= FlagNoDetails;
    double results[50] = {};
    if (Compute::HeliacalUt(julDayNbr, observer, atmosphere, observerData, objectName, static_cast<int>(phenomenon),
                            flags, results, ErrorBuffer()) < 0)
        ThrowLibraryError();
    return HeliacalTiming{results[0], phenomenon};
}

}  // namespace orbalt
