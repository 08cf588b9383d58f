#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orbalt {

// The library's 256-character error text of one caller.
struct ErrorText {
    std::array<char, 256> Buffer{};

    // The text the last failing call left, then emptied.
    std::string Take();
};

// The Swiss Ephemeris entry points the program calls. Nothing else touches the library.
// The library keeps its state per thread; each entry first makes sure the calling thread
// has the current data path applied.
class Compute {
public:
    // Keeps the folder of the data files for every thread and applies it to the calling one.
    static void SetDataPath(const std::string& path);
    static std::optional<std::string> DataPath();
    // Applies the kept folder, if any, to the calling thread.
    static void ApplyDataPath();
    // Releases the calling thread's library state (open files, observer).
    static void Close();
    static void SetTopo(double longitude, double latitude, double heightMetres);

    static int CalcUt(double julDayUt, int body, int flags, double results[6], ErrorText& error);
    static int HousesEx2(double julDayUt, int flags, double latitude, double longitude, int houseSystem,
                         double cusps[14], double angles[10], double cuspSpeeds[14], double angleSpeeds[10],
                         ErrorText& error);
    // The ayanamsa the library takes from a tropical longitude in sidereal mode, in degrees.
    static int GetAyanamsaExUt(double julDayUt, int flags, double& ayanamsa, ErrorText& error);
    // Turns longitude, latitude and distance with their speeds about the x axis by `eps`
    // degrees: the negative obliquity takes the ecliptic to the equator.
    static void CotransSp(const double from[6], double to[6], double eps);

    struct CalendarFields {
        int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
        double Seconds = 0.0;
    };
    static CalendarFields UtcTimeZone(const CalendarFields& local, double timeZoneOffsetHours);
    // Gregorian calendar; fills [0] with the day in Terrestrial Time and [1] with the day in UT.
    static int UtcToJd(const CalendarFields& utc, double results[2], ErrorText& error);
    static CalendarFields JdUt1ToUtc(double julDayUt);

    static int SolEclipseWhenGlob(double startJulDayUt, int flags, int typeFilter, double times[10],
                                  ErrorText& error);
    static int SolEclipseWhere(double julDayUt, int flags, double geographic[10], double attributes[20],
                               ErrorText& error);
    static int LunEclipseWhen(double startJulDayUt, int flags, int typeFilter, double times[10], ErrorText& error);
    static int LunEclipseHow(double julDayUt, int flags, double observer[3], double attributes[20],
                             ErrorText& error);
    static int PhenoUt(double julDayUt, int body, int flags, double attributes[20], ErrorText& error);
    static int HeliacalUt(double startJulDayUt, double observer[3], double atmosphere[4], double observerData[6],
                          const std::string& objectName, int eventType, int flags, double results[50],
                          ErrorText& error);

private:
    static void EnsureThreadPath();
};

}  // namespace orbalt
