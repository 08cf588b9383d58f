#pragma once

#include <cmath>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "ephemeris/Body.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisFactory.h"
#include "events/Event.h"

// What the tests of the parallel searches share: ephemerides, body lists, and an
// independent look at the declinations of the bodies an event names.
namespace orbalt::test {

constexpr int Sun = 0, Moon = 1, Mercury = 2, Venus = 3, Mars = 4, Jupiter = 5, Saturn = 6, Uranus = 7, Neptune = 8,
              Pluto = 9;

// Declinations agree this closely at a refined instant: the root finders stop within 5e-10
// day, and no body's declination moves by more than 7 degrees a day.
constexpr double DeclinationTolerance = 1e-7;

inline std::shared_ptr<Ephemeris> Equatorial(CoordinateOrigin origin = CoordinateOrigin::Geocentric)
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, origin, ReferencePlane::Equatorial);
}

inline std::shared_ptr<Ephemeris> Ecliptic(CoordinateOrigin origin = CoordinateOrigin::Geocentric)
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, origin, ReferencePlane::Ecliptic);
}

inline std::vector<Body> Bodies(const Ephemeris& ephemeris, std::initializer_list<int> numbers)
{
    std::vector<Body> bodies;
    for (int number : numbers)
        bodies.push_back(ephemeris.EphemerisBodies().BodiesByNbr().at(number));
    return bodies;
}

inline std::vector<Body> FastBodies(const Ephemeris& ephemeris)
{
    return Bodies(ephemeris, {Sun, Moon, Mercury, Venus, Mars});
}

inline std::vector<Body> TenPlanets(const Ephemeris& ephemeris)
{
    return Bodies(ephemeris, {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto});
}

inline int BodyNbr(const Ephemeris& ephemeris, const std::string& name)
{
    return ephemeris.EphemerisBodies().BodiesByName().at(name).Nbr();
}

// The body named in the value column `index` of an event (the first column of a body block).
inline int BodyAt(const Ephemeris& ephemeris, const Event& event, std::size_t index)
{
    return BodyNbr(ephemeris, event.EventMetrics().at(index));
}

inline double Instant(const Event& event)
{
    return event.DateTimeUtc().JulianDayNbr();
}

// The second angular component (declination, or ecliptic latitude) of a body, computed
// afresh on the calling thread.
inline double Declination(Ephemeris& ephemeris, int body, double julianDay)
{
    return ephemeris.GetBodyPos(body, julianDay, Greenwich()).Latitude;
}

inline double Longitude(Ephemeris& ephemeris, int body, double julianDay)
{
    return ephemeris.GetBodyPos(body, julianDay, Greenwich()).Longitude;
}

// Whether the two bodies' declinations are equal (parallel) or opposite at the instant.
inline bool IsExact(Ephemeris& ephemeris, bool parallel, int first, int second, double julianDay)
{
    double a = Declination(ephemeris, first, julianDay), b = Declination(ephemeris, second, julianDay);
    return std::fabs(parallel ? a - b : a + b) < DeclinationTolerance;
}

inline std::set<EventType> TypesOf(const std::vector<Event>& events)
{
    std::set<EventType> types;
    for (const Event& event : events)
        types.insert(event.EventType());
    return types;
}

}  // namespace orbalt::test
