#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "base/LocalDateTime.h"
#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventMetric.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

// What the event factory tests share: bodies and positions to build rows from, the columns
// read back as headers and kinds, and the checks of a column list and of a built row.
namespace orbalt::test {

using Strings = std::vector<std::string>;

inline const Body Sun(0, "Sun", "Su", BodyType::Planet, false);
inline const Body Moon(1, "Moon", "Mo", BodyType::Planet, false);
inline const Body Mercury(2, "Mercury", "Me", BodyType::Planet, true);
inline const Body Venus(3, "Venus", "Ve", BodyType::Planet, true);
inline const Body Mars(4, "Mars", "Ma", BodyType::Planet, true);
inline const Body Jupiter(5, "Jupiter", "Ju", BodyType::Planet, true);
inline const Body Saturn(6, "Saturn", "Sa", BodyType::Planet, true);
inline const Body Uranus(7, "Uranus", "Ur", BodyType::Planet, true);
inline const Body Pluto(9, "Pluto", "Pl", BodyType::Planet, true);

// The March equinox of 2024, 03:06 UTC (USNO): 23:06 on the 19th in New York, on daylight
// time since 10 March.
DateTimeUTC MarchEquinox2024();

// A position with the four values a row shows; the rest stays zero.
BodyPosition Position(double longitude, double latitude, double distance, double speed);

template <typename Factory>
std::vector<EventMetric> ColumnsOf(ReferencePlane plane)
{
    return Factory(plane).Metrics();
}

Strings Headers(const std::vector<EventMetric>& columns);
Strings Headers(const BaseEventFactory& factory);
std::vector<int> Kinds(const std::vector<EventMetric>& columns);
std::vector<int> Kinds(const BaseEventFactory& factory);

// The lists one after the other.
template <typename T>
std::vector<T> Join(std::initializer_list<std::vector<T>> parts)
{
    std::vector<T> all;
    for (const std::vector<T>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The six headers of a body block on the ecliptic plane, and their kinds.
Strings BlockHeaders(const std::string& prefix);
inline const std::vector<int> BlockKinds{4, 2, 15, 12, 5, 3};

// An ecliptic header as the equatorial plane names it.
std::string OnEquator(std::string header);

// A factory's columns on one plane: the headers and kinds in display order.
struct ColumnCase {
    const char* Name;
    std::function<std::vector<EventMetric>(ReferencePlane)> Columns;
    ReferencePlane Plane;
    Strings Headers;
    std::vector<int> Kinds;
};

void ExpectColumns(const ColumnCase& c);

// A row built by a factory: every value but "Event Interval", which the generator appends
// after sorting, and the sentence.
struct RowCase {
    const char* Name;
    std::function<Event()> Build;
    std::size_t ColumnCount;
    std::string TypeName;
    Strings Values;
    std::string Sentence;
};

void ExpectRow(const Event& event, const RowCase& c);

// A row built by a factory, with the event type it carries.
struct TypedRowCase {
    const char* Name;
    std::function<Event()> Build;
    EventType Type;
    const char* TypeName;
    Strings Values;
    std::string Sentence;
};

void ExpectRow(const Event& event, const TypedRowCase& c);

// A family of factories with the same value blocks: its columns on the ecliptic plane, and
// one row built on that plane.
struct FamilyCase {
    const char* Name;
    std::function<std::vector<EventMetric>(ReferencePlane)> Columns;
    std::function<Event()> Build;
    EventType Type;
    const char* TypeName;
    Strings Headers;
    std::vector<int> Kinds;
    Strings Values;
    std::string Sentence;
};

inline void PrintTo(const FamilyCase& c, std::ostream* out) { *out << c.Name; }

void ExpectEclipticColumns(const FamilyCase& c);
// The same columns with the angle headers of the equatorial plane.
void ExpectEquatorialColumns(const FamilyCase& c);
// The row and sentence, built at `utc`, which is `local` in the study's zone.
void ExpectFamilyRow(const FamilyCase& c, const DateTimeUTC& utc, const LocalDateTime& local);

}  // namespace orbalt::test
