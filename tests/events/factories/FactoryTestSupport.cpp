/*
 * Implements the helpers with which the factory tests make inputs and compare results. Column
 * lists are reduced to plain headers and kinds, so a mismatch shows as two readable lists. The
 * Expect functions take a case, obtain its columns or a built event, and compare field by field
 * with non-fatal checks, so one wrong field does not hide the next.
 */
#include "FactoryTestSupport.h"

#include <utility>

#include <gtest/gtest.h>

namespace orbalt::test {

DateTimeUTC MarchEquinox2024() { return DateTimeUTC(2024, 3, 20, 3, 6, 0); }

// Four doubles in a row are easy to swap without the compiler noticing: the order is longitude,
// latitude, distance, speed. On the equatorial plane the first two carry right ascension and
// declination. The last one decides the direction letter in the sign text.
BodyPosition Position(double longitude, double latitude, double distance, double speed)
{
    BodyPosition position;
    position.Longitude = longitude;
    position.Latitude = latitude;
    position.Distance = distance;
    position.LongitudeSpeed = speed;
    return position;
}

Strings Headers(const std::vector<EventMetric>& columns)
{
    Strings headers;
    for (const EventMetric& column : columns)
        headers.push_back(column.Header);
    return headers;
}

// Reads the factory's full column list, so the interval column is included although a built row
// has no value for it.
Strings Headers(const BaseEventFactory& factory) { return Headers(factory.Metrics()); }

std::vector<int> Kinds(const std::vector<EventMetric>& columns)
{
    std::vector<int> kinds;
    for (const EventMetric& column : columns)
        kinds.push_back(column.MetricKind);
    return kinds;
}

std::vector<int> Kinds(const BaseEventFactory& factory) { return Kinds(factory.Metrics()); }

// The first header is the bare prefix: "Body" gives "Body", "Body Longitude", "Body Sign" and so
// on.
Strings BlockHeaders(const std::string& prefix)
{
    return {prefix,           prefix + " Longitude", prefix + " Sign", prefix + " Latitude", prefix + " Distance",
            prefix + " Speed"};
}

// Works on its own copy. "Hotspot Longitude" becomes "Hotspot Right Asc", while "Body Sign" comes
// back unchanged. The leading space in the patterns means that a header must have a word before
// the angle name to be renamed.
std::string OnEquator(std::string header)
{
    for (auto [from, to] :
         {std::pair<std::string, std::string>{" Longitude", " Right Asc"}, {" Latitude", " Declination"}}) {
        std::size_t at = header.find(from);
        // The check is needed because replace throws when given npos as its position.
        if (at != std::string::npos)
            header.replace(at, from.size(), to);
    }
    return header;
}

void ExpectColumns(const ColumnCase& c)
{
    std::vector<EventMetric> columns = c.Columns(c.Plane);
    EXPECT_EQ(Headers(columns), c.Headers);
    EXPECT_EQ(Kinds(columns), c.Kinds);
}

void ExpectRow(const Event& event, const RowCase& c)
{
    EXPECT_EQ(event.EventMetrics(), c.Values);
    // ColumnCount includes the interval: 9 columns mean 8 values. It must be at least 1, as the
    // subtraction is unsigned and 0 would wrap to a huge number.
    EXPECT_EQ(event.EventMetrics().size(), c.ColumnCount - 1);
    EXPECT_EQ(event.EventDescription(), c.Sentence);
    EXPECT_EQ(event.EventTypeName(), c.TypeName);
}

void ExpectRow(const Event& event, const TypedRowCase& c)
{
    EXPECT_EQ(event.EventType(), c.Type);
    EXPECT_EQ(event.EventTypeName(), c.TypeName);
    EXPECT_EQ(event.EventMetrics(), c.Values);
    EXPECT_EQ(event.EventDescription(), c.Sentence);
}

void ExpectEclipticColumns(const FamilyCase& c)
{
    std::vector<EventMetric> columns = c.Columns(ReferencePlane::Ecliptic);
    EXPECT_EQ(Headers(columns), c.Headers);
    EXPECT_EQ(Kinds(columns), c.Kinds);
}

// The case lists ecliptic headers alone; the equatorial ones are derived from them, so the two
// lists cannot drift apart. The kinds are compared as they stand, because they do not depend on
// the plane.
void ExpectEquatorialColumns(const FamilyCase& c)
{
    std::vector<EventMetric> columns = c.Columns(ReferencePlane::Equatorial);
    Strings expected;
    for (const std::string& header : c.Headers)
        expected.push_back(OnEquator(header));
    EXPECT_EQ(Headers(columns), expected);
    EXPECT_EQ(Kinds(columns), c.Kinds);
}

// The case itself holds no time, so the caller passes the moment its builder used, both in UTC and
// in the zone given to the factory.
void ExpectFamilyRow(const FamilyCase& c, const DateTimeUTC& utc, const LocalDateTime& local)
{
    Event event = c.Build();
    EXPECT_EQ(event.EventMetrics(), c.Values);
    // Every column but "Event Interval", which the generator appends after sorting.
    EXPECT_EQ(event.EventMetrics().size(), c.Headers.size() - 1);
    EXPECT_EQ(event.EventDescription(), c.Sentence);
    EXPECT_EQ(event.EventType(), c.Type);
    EXPECT_EQ(event.EventTypeName(), c.TypeName);
    EXPECT_EQ(event.DateTimeUtc(), utc);
    EXPECT_EQ(event.DateTime(), local);
}

}  // namespace orbalt::test
