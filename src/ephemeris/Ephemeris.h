#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ephemeris/BodyPosition.h"
#include "ephemeris/EclipseRecords.h"
#include "ephemeris/EphemerisBodies.h"
#include "ephemeris/EphemerisEnums.h"
#include "ephemeris/EquatorOfDate.h"
#include "ephemeris/ILocation.h"
#include "ephemeris/Location.h"
#include "ephemeris/SwissEphemeris.h"

namespace orbalt {

// Answers the position questions of one study run for one zodiac, coordinate origin and
// reference plane: positions and speeds of bodies, house angles and cusps, the obliquity,
// eclipses and heliacal phenomena, all at Julian days in UT. Nothing of it changes after
// construction and the library's error text is kept per thread, so the workers that share
// one search may use one ephemeris at once.
class Ephemeris {
public:
    // Body numbers the program adds to the library's own.
    static constexpr int TenetNbr = 55;
    static constexpr int AscendantNbr = 1000;
    static constexpr int McNbr = 1001;
    static constexpr int DescendantNbr = 1002;
    static constexpr int IcNbr = 1003;
    static constexpr int VertexNbr = 1004;

    // Library flags.
    static constexpr int FlagSwissEph = 2;
    // The bits that choose the ephemeris (JPL 1, Swiss 2, Moshier 4).
    static constexpr int FlagEphemerisChoice = 7;
    static constexpr int FlagHeliocentric = 8;
    static constexpr int FlagSpeed = 256;
    static constexpr int FlagNoDetails = 1024;
    static constexpr int FlagEquatorial = 2048;
    static constexpr int FlagCartesian = 4096;
    static constexpr int FlagBarycentric = 16384;
    static constexpr int FlagTopocentric = 32768;
    static constexpr int FlagSidereal = 65536;

    Ephemeris(std::shared_ptr<orbalt::EphemerisBodies> bodies, orbalt::ZodiacSystem zodiacSystem,
              orbalt::CoordinateOrigin coordinateOrigin, orbalt::ReferencePlane referencePlane, int flags);
    Ephemeris(const Ephemeris&) = delete;
    Ephemeris& operator=(const Ephemeris&) = delete;

    const orbalt::EphemerisBodies& EphemerisBodies() const { return *bodies_; }
    const std::shared_ptr<orbalt::EphemerisBodies>& EphemerisBodiesPtr() const { return bodies_; }
    orbalt::ZodiacSystem ZodiacSystem() const { return zodiacSystem_; }
    orbalt::CoordinateOrigin CoordinateOrigin() const { return coordinateOrigin_; }
    orbalt::ReferencePlane ReferencePlane() const { return referencePlane_; }
    int Flags() const { return flags_; }
    // The flag word of the position calls. Right ascension and declination count from the
    // true equinox and equator of date whatever the zodiac; with the sidereal bit the library
    // would give them on the mean equator, so on the equatorial plane it is left out.
    int PositionFlags() const { return positionFlags_; }
    // The library's error text of the calling thread: runs on several workers may share one
    // ephemeris, and each reads the text its own failing call left.
    const orbalt::ErrorText& ErrorText() const { return ErrorBuffer(); }

    // The folder of the library's data files, applied to the calling thread and, lazily,
    // to every other thread that calls the library.
    static void Initialize(const std::string& path);
    static std::optional<std::string> EphemeridesPath();
    // Applies the data path to the calling thread.
    static void InitializeThread();
    // Closes the library on the calling thread, then applies the path again: nothing of
    // earlier calls (observer, open files) survives.
    static void ResetThread();
    // Closes the library on the calling thread for good, before the thread ends: its files
    // and buffers are released. A later call on the thread would open them again.
    static void CloseThread();

    // The observer of later topocentric positions on the calling thread.
    void SetTopocentricLocation(const ILocation& location);

    BodyPosition GetBodyPos(int bodyNbr, double julDayNbr, const ILocation& location);
    // GetBodyPos with every member rounded to 5 decimals and the longitude folded below 360.
    BodyPosition GetFormattedBodyPos(int bodyNbr, double julDayNbr, const ILocation& location);
    // One member of the position: 0 longitude, 1 latitude, 2 distance, then their speeds.
    double GetBodyMetric(int bodyNbr, int component, double julDayNbr, const ILocation& location);
    // Central difference of the longitude speed over `step` days.
    double GetBodyAcceleration(int bodyNbr, double julDayNbr, double step, const ILocation& location);
    double GetTrueObliquity(double julDayNbr);
    // What the library takes from a tropical longitude to make it sidereal; 0 in a tropical
    // study.
    double GetAyanamsa(double julDayNbr);
    // The equator of the instant for longitudes of this study's zodiac.
    EquatorOfDate GetEquatorOfDate(double julDayNbr);
    // On the equatorial plane the cusps are right ascensions, like every other position.
    std::array<double, 12> GetHouseCusps(double julDayNbr, const ILocation& location, HouseSystem houseSystem);

    SolarEclipseTiming GetSolarEclipseTiming(double julDayNbr, int searchFlag);
    LunarEclipseTiming GetLunarEclipseTiming(double julDayNbr, int searchFlag);
    static int BuildSolarEclipseSearchFlag(const std::vector<SolarEclipseType>& types);
    static int BuildLunarEclipseSearchFlag(const std::vector<LunarEclipseType>& types);
    static SolarEclipseType GetSolarEclipseType(int eclipseFlag);
    static LunarEclipseType GetLunarEclipseType(int eclipseFlag);
    SolarEclipseDetails GetSolarEclipseDetails(double julDayNbr, const Location& location);
    LunarEclipseDetails GetLunarEclipseDetails(double julDayNbr, const Location& location);
    HeliacalTiming GetHeliacalTiming(double julDayNbr, const std::string& objectName,
                                     SwissEphemeris::HeliacalPhenomenonType phenomenon, const Location& location,
                                     bool withDetails);

    // The mass-weighted centre of eight planets (body 55), from their barycentric positions.
    BodyPosition CalculateTenetPosition(double julDayNbr);

private:
    [[noreturn]] void ThrowLibraryError();
    BodyPosition HouseAnglePosition(int bodyNbr, double julDayNbr, const ILocation& location);
    void CalcInto(int bodyNbr, double julDayNbr, double results[6]);

    static orbalt::ErrorText& ErrorBuffer();

    std::shared_ptr<orbalt::EphemerisBodies> bodies_;
    orbalt::ZodiacSystem zodiacSystem_;
    orbalt::CoordinateOrigin coordinateOrigin_;
    orbalt::ReferencePlane referencePlane_;
    int flags_;
    int positionFlags_;
};

}  // namespace orbalt
