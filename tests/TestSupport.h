#pragma once

#include <filesystem>
#include <string>

#include "base/Culture.h"
#include "base/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt::test {

// Points the ephemeris at the "Ephemerides" folder beside the test program.
void InitializeEphemeris(const std::string& programPath);

// Starts the worker pool once per test program (eight workers).
void EnsurePool();

// Greenwich, on the prime meridian at sea level, in UTC.
Location Greenwich();
// New York City, in America/New_York.
Location NewYork();

// The build's time-zone boundary data (scripts/setup puts it there), and one lookup over it
// shared by every test of the program.
std::filesystem::path TimeZoneDataFolder();
const ITimeZoneLookup& SharedTimeZoneLookup();

// Julian day (UT) of a UTC calendar instant.
double JulianDay(int year, int month, int day, int hour = 0, int minute = 0, double seconds = 0.0);

LocalDateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// A German culture: decimal comma, group point, day-first dates.
Culture DecimalCommaCulture();

}  // namespace orbalt::test
