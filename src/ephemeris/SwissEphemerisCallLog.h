#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace orbalt {

// One call into the ephemeris library, as the engine made it.
struct SwissEphemerisCall {
    enum class Entry {
        CalcUt,
        HousesEx2,
        SetTopo,
        UtcTimeZone,
        UtcToJd,
        JdUt1ToUtc,
        SolEclipseWhenGlob,
        SolEclipseWhere,
        LunEclipseWhen,
        LunEclipseHow,
        PhenoUt,
        HeliacalUt,
        GetAyanamsaExUt,
    };
    Entry Kind = Entry::CalcUt;
    double JulianDay = 0.0;
    int Body = 0;           // body, house-system letter, eclipse-type filter or heliacal event type
    int Flags = 0;
    double Geo[3] = {0, 0, 0};  // longitude, latitude, height of an observer; or date fields
    int DateFields[5] = {0, 0, 0, 0, 0};
    std::string ObjectName;
};

// Records every library call the engine makes while it is installed, on any thread. For
// benchmarks that compare a search with the bare library work it needs, and for tests that
// act at a chosen call of a search.
class SwissEphemerisCallLog {
public:
    // Called after each call is recorded, on the thread that made it.
    using Observer = std::function<void(const SwissEphemerisCall&)>;

    // Installs this log process-wide until it is destroyed; one log at a time.
    explicit SwissEphemerisCallLog(Observer observer = {});
    ~SwissEphemerisCallLog();
    SwissEphemerisCallLog(const SwissEphemerisCallLog&) = delete;
    SwissEphemerisCallLog& operator=(const SwissEphemerisCallLog&) = delete;

    std::vector<SwissEphemerisCall> TakeCalls();

    // Called by the library entry points.
    static void Record(const SwissEphemerisCall& call);
    static bool Active();

private:
    Observer observer_;
    std::mutex mutex_;
    std::vector<SwissEphemerisCall> calls_;
};

}  // namespace orbalt
