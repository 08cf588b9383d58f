/*
 * Gives the tests common ground: ephemeris data, a worker pool, fixed places and times, and a
 * German culture. The time-zone lookup is built on first use and then shared, while the pool is
 * started only when none is initialized. Places and cultures are returned by value, so a test may
 * alter its own copy.
 */
#include "TestSupport.h"

#include <filesystem>
#include <mutex>

#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "time_zone_lookup/TimeZoneLookup.h"

namespace orbalt::test {

void InitializeEphemeris(const std::string& programPath)
{
    // A relative program path is resolved against the current directory, so this has to run before
    // anything changes that directory.
    std::filesystem::path folder = std::filesystem::absolute(programPath).parent_path() / "Ephemerides";
    Ephemeris::Initialize(folder.string());
}

void EnsurePool()
{
    static std::mutex mutex;
    // The lock is held through get(), so a second caller waits and then finds the pool ready
    // instead of starting another.
    std::lock_guard lock(mutex);
    if (!SwissEphemerisThreadPool::IsInitialized())
        SwissEphemerisThreadPool::InitializeAsync(8).get();
}

Location Greenwich() { return Location("Greenwich", "Etc/UTC", 51.4769, 0.0, 0.0); }

Location NewYork() { return Location("New York", "America/New_York", 40.7128, -74.006, 33.0); }

std::filesystem::path TimeZoneDataFolder() { return ORBALT_TIME_ZONE_DATA_DIR; }

const ITimeZoneLookup& SharedTimeZoneLookup()
{
    // The files' sha256 check has tests of its own; each test program would otherwise hash
    // the 31 MB of tiles once more.
    static const TimeZoneLookup lookup(TimeZoneDataFolder(), TimeZoneLookup::FileCheck::StructureOnly);
    return lookup;
}

double JulianDay(int year, int month, int day, int hour, int minute, double seconds)
{
    return DateTimeUTC::UtcToJulianDayNbr(year, month, day, hour, minute, seconds);
}

LocalDateTime Local(int year, int month, int day, int hour, int minute, int second)
{
    return LocalDateTime::FromFields(year, month, day, hour, minute, second);
}

Culture DecimalCommaCulture()
{
    Culture culture;
    // Fields not set here keep Culture's defaults.
    culture.Name = "de-DE";
    culture.DecimalSeparator = ",";
    culture.GroupSeparator = ".";
    culture.ShortDatePattern = "dd.MM.yyyy";
    culture.DateSeparator = ".";
    return culture;
}

}  // namespace orbalt::test
