/*
 * Wraps the Swiss Ephemeris functions so that a thread picks up a changed data folder before its
 * next stateful call. The folder is kept process-wide with a generation number, and each thread
 * remembers the number it last applied. The stateful wrappers keep one order: bring the thread's
 * folder up to date, log the call, then call the library and hand back its result unchanged.
 * CotransSp, which needs no state, skips the first two steps.
 */
#include "ephemeris/SwissEphemeris.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include <swephexp.h>

#include "ephemeris/SwissEphemerisCallLog.h"

namespace orbalt {

namespace {

std::mutex pathMutex;
std::optional<std::string> dataPath;
// Raised by each SetDataPath. It starts at 0 like every thread's own number, so nothing is applied
// until a folder has been set.
std::atomic<std::uint64_t> pathGeneration{0};
thread_local std::uint64_t threadPathGeneration = 0;

// The library opens its files and buffers per thread, on the first call a thread makes. A
// thread that used it and ends without closing it leaves them behind for good (the pools
// of the application start and end threads all the time), so a thread that opened it closes
// it on its way out unless it closed it itself.
struct ThreadLibraryCloser {
    // Set by ApplyOnThisThread and cleared by Close, so a thread that closed the library itself
    // does not close it again on exit.
    bool Open = false;

    ~ThreadLibraryCloser()
    {
        if (Open)
            swe_close();
    }
};
thread_local ThreadLibraryCloser threadLibrary;

using Entry = SwissEphemerisCall::Entry;

// Records a call when a benchmark has installed a call log; costs one relaxed load otherwise.
void Log(Entry kind, double julianDay, int body = 0, int flags = 0, const double* geo = nullptr,
         const Compute::CalendarFields* date = nullptr, const std::string* objectName = nullptr)
{
    if (!SwissEphemerisCallLog::Active())
        return;
    SwissEphemerisCall call;
    call.Kind = kind;
    call.JulianDay = julianDay;
    call.Body = body;
    call.Flags = flags;
    if (geo)
        std::copy(geo, geo + 3, call.Geo);
    // The seconds carry a fraction and DateFields holds integers, so they go into Geo[0]. No
    // wrapper passes both a position and a date, so the two uses do not collide.
    if (date) {
        call.DateFields[0] = date->Year;
        call.DateFields[1] = date->Month;
        call.DateFields[2] = date->Day;
        call.DateFields[3] = date->Hour;
        call.DateFields[4] = date->Minute;
        call.Geo[0] = date->Seconds;
    }
    if (objectName)
        call.ObjectName = *objectName;
    SwissEphemerisCallLog::Record(call);
}

void ApplyOnThisThread(const std::optional<std::string>& path, std::uint64_t generation)
{
    // Marked even when no folder is kept, so the thread still closes the library on its way out.
    threadLibrary.Open = true;
    if (!path)
        return;
    std::string copy = *path;
    swe_set_ephe_path(copy.data());
    threadPathGeneration = generation;
}

}  // namespace

std::string ErrorText::Take()
{
    // Ends the text even if all 256 characters were filled.
    Buffer.back() = '\0';
    std::string text(Buffer.data());
    // Emptied so that a later call that writes no text does not show this one again.
    Buffer.fill('\0');
    return text;
}

void Compute::SetDataPath(const std::string& path)
{
    std::uint64_t generation;
    {
        std::lock_guard lock(pathMutex);
        dataPath = path;
        // The folder and its number change under one lock, so ApplyDataPath reads a matching pair.
        generation = ++pathGeneration;
    }
    // Applied outside the lock, with the number taken inside it. If this call got 5 and another
    // thread sets a folder as 6 meanwhile, this thread records 5, sees the difference at its next
    // stateful call and applies the newer folder.
    ApplyOnThisThread(path, generation);
}

std::optional<std::string> Compute::DataPath()
{
    std::lock_guard lock(pathMutex);
    return dataPath;
}

void Compute::ApplyDataPath()
{
    std::optional<std::string> path;
    std::uint64_t generation;
    {
        std::lock_guard lock(pathMutex);
        path = dataPath;
        generation = pathGeneration.load();
    }
    ApplyOnThisThread(path, generation);
}

void Compute::EnsureThreadPath()
{
    // The usual case takes no lock: a thread at 2 with the shared number at 2 goes straight on,
    // and one still at 1 applies the folder again.
    if (threadPathGeneration != pathGeneration.load(std::memory_order_acquire))
        ApplyDataPath();
}

void Compute::Close()
{
    swe_close();
    threadLibrary.Open = false;
    // Once a folder has been set the shared number is at least 1, so 0 makes the next stateful
    // call on this thread apply it again.
    threadPathGeneration = 0;
}

// The observer belongs to the calling thread, so it must be set on the thread that then computes
// with it, and again after Close. The height is in metres, while PlaceRules judges heights in
// feet.
void Compute::SetTopo(double longitude, double latitude, double heightMetres)
{
    EnsureThreadPath();
    const double geo[3] = {longitude, latitude, heightMetres};
    Log(Entry::SetTopo, 0.0, 0, 0, geo);
    swe_set_topo(longitude, latitude, heightMetres);
}

// A negative result means failure, with the reason left in error for Take.
int Compute::CalcUt(double julDayUt, int body, int flags, double results[6], ErrorText& error)
{
    EnsureThreadPath();
    Log(Entry::CalcUt, julDayUt, body, flags);
    return swe_calc_ut(julDayUt, body, flags, results, error.Buffer.data());
}

int Compute::HousesEx2(double julDayUt, int flags, double latitude, double longitude, int houseSystem,
                       double cusps[14], double angles[10], double cuspSpeeds[14], double angleSpeeds[10],
                       ErrorText& error)
{
    EnsureThreadPath();
    // The library takes latitude first here, but the log keeps longitude first, as for SetTopo.
    const double geo[3] = {longitude, latitude, 0.0};
    Log(Entry::HousesEx2, julDayUt, houseSystem, flags, geo);
    return swe_houses_ex2(julDayUt, flags, latitude, longitude, houseSystem, cusps, angles, cuspSpeeds,
                          angleSpeeds, error.Buffer.data());
}

int Compute::GetAyanamsaExUt(double julDayUt, int flags, double& ayanamsa, ErrorText& error)
{
    EnsureThreadPath();
    Log(Entry::GetAyanamsaExUt, julDayUt, 0, flags);
    return swe_get_ayanamsa_ex_ut(julDayUt, flags, &ayanamsa, error.Buffer.data());
}

void Compute::CotransSp(const double from[6], double to[6], double eps)
{
    // Plain arithmetic: it reads no file and keeps no state, so it needs no data path and
    // no record in the call log.
    double copy[6];
    // The library gets a copy, so from stays untouched and may be the same array as to.
    std::copy(from, from + 6, copy);
    swe_cotrans_sp(copy, to, eps);
}

// Takes the offset away from the local time: 01:00 on 1 January at offset 2 gives 23:00 on 31
// December.
Compute::CalendarFields Compute::UtcTimeZone(const CalendarFields& local, double timeZoneOffsetHours)
{
    EnsureThreadPath();
    // The call has no Julian day, so the log's day field carries the offset in hours.
    Log(Entry::UtcTimeZone, timeZoneOffsetHours, 0, 0, nullptr, &local);
    CalendarFields utc;
    swe_utc_time_zone(local.Year, local.Month, local.Day, local.Hour, local.Minute, local.Seconds,
                      timeZoneOffsetHours, &utc.Year, &utc.Month, &utc.Day, &utc.Hour, &utc.Minute, &utc.Seconds);
    return utc;
}

int Compute::UtcToJd(const CalendarFields& utc, double results[2], ErrorText& error)
{
    EnsureThreadPath();
    Log(Entry::UtcToJd, 0.0, 0, 0, nullptr, &utc);
    return swe_utc_to_jd(utc.Year, utc.Month, utc.Day, utc.Hour, utc.Minute, utc.Seconds, SE_GREG_CAL, results,
                         error.Buffer.data());
}

Compute::CalendarFields Compute::JdUt1ToUtc(double julDayUt)
{
    EnsureThreadPath();
    Log(Entry::JdUt1ToUtc, julDayUt);
    CalendarFields utc;
    swe_jdut1_to_utc(julDayUt, SE_GREG_CAL, &utc.Year, &utc.Month, &utc.Day, &utc.Hour, &utc.Minute, &utc.Seconds);
    return utc;
}

int Compute::SolEclipseWhenGlob(double startJulDayUt, int flags, int typeFilter, double times[10], ErrorText& error)
{
    EnsureThreadPath();
    Log(Entry::SolEclipseWhenGlob, startJulDayUt, typeFilter, flags);
    // The 0 after the times asks for a search forward from the start day.
    return swe_sol_eclipse_when_glob(startJulDayUt, flags, typeFilter, times, 0, error.Buffer.data());
}

int Compute::SolEclipseWhere(double julDayUt, int flags, double geographic[10], double attributes[20],
                             ErrorText& error)
{
    EnsureThreadPath();
    Log(Entry::SolEclipseWhere, julDayUt, 0, flags);
    return swe_sol_eclipse_where(julDayUt, flags, geographic, attributes, error.Buffer.data());
}

int Compute::LunEclipseWhen(double startJulDayUt, int flags, int typeFilter, double times[10], ErrorText& error)
{
    EnsureThreadPath();
    Log(Entry::LunEclipseWhen, startJulDayUt, typeFilter, flags);
    return swe_lun_eclipse_when(startJulDayUt, flags, typeFilter, times, 0, error.Buffer.data());
}

int Compute::LunEclipseHow(double julDayUt, int flags, double observer[3], double attributes[20], ErrorText& error)
{
    EnsureThreadPath();
    // The observer is an input here and is logged; SolEclipseWhere logs no position because its
    // geographic array is a result.
    Log(Entry::LunEclipseHow, julDayUt, 0, flags, observer);
    return swe_lun_eclipse_how(julDayUt, flags, observer, attributes, error.Buffer.data());
}

int Compute::PhenoUt(double julDayUt, int body, int flags, double attributes[20], ErrorText& error)
{
    EnsureThreadPath();
    Log(Entry::PhenoUt, julDayUt, body, flags);
    return swe_pheno_ut(julDayUt, body, flags, attributes, error.Buffer.data());
}

int Compute::HeliacalUt(double startJulDayUt, double observer[3], double atmosphere[4], double observerData[6],
                        const std::string& objectName, int eventType, int flags, double results[50],
                        ErrorText& error)
{
    EnsureThreadPath();
    Log(Entry::HeliacalUt, startJulDayUt, eventType, flags, observer, nullptr, &objectName);
    char name[256] = {};
    // Copies at most 255 characters into the zeroed buffer, so the name always ends in a zero; a
    // longer one is cut, though the log holds it whole.
    std::strncpy(name, objectName.c_str(), sizeof name - 1);
    return swe_heliacal_ut(startJulDayUt, observer, atmosphere, observerData, name, eventType, flags, results,
                           error.Buffer.data());
}

}  // namespace orbalt
