/*
 * Builds one event with each of five hotspot factories for the same typed degree, and checks that
 * the minutes come back as typed. Each case returns the event together with its factory's columns,
 * so that the test can find the hotspot's sign by header, wherever it stands in the row. The same
 * text is then looked for in the sentence.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FactoryTestSupport.h"
#include "events/EventTypeEnums.h"
#include "events/factories/AspectHotspotEventFactory.h"
#include "events/factories/HotspotTransitEventFactory.h"
#include "events/factories/LunarEclipseHotspotEventFactory.h"
#include "events/factories/SolarEclipseHotspotEventFactory.h"
#include "events/factories/StationHotspotEventFactory.h"

// A hotspot degree typed in whole minutes, 116.35 (26°21' of Cancer), is held a hair below
// them; every kind that writes such a degree shows the minutes typed, in its column and in
// its sentence.
namespace orbalt {
namespace {

using namespace test;

// 116.35 - 90 = 26.35 degrees, and 0.35 * 60 is 21 minutes exactly. As the stored double lies just
// below that, plainly cutting the fraction would give 20'.
constexpr double TypedDegree = 116.35;
// The literal is split because a hex escape takes in every hex digit that follows: joined up, the
// C and a of "Can" would become part of \xB0. The two bytes are the degree sign in UTF-8.
const std::string TypedSign = "26\xC2\xB0" "Can21'";

// An event and the columns of the factory that built it.
struct Built {
    // Both members are held by value, since the factory is a local of the case's lambda and is
    // gone when the test reads them.
    Event Row;
    std::vector<EventMetric> Columns;
};

struct TypedDegreeCase {
    const char* Name;
    std::function<Built()> Build;
};

// gtest finds this by argument lookup, so it must stay in the namespace of the type; without it a
// failure would print the raw bytes of the case.
void PrintTo(const TypedDegreeCase& c, std::ostream* os) { *os << c.Name; }

class TypedDegreeSignTest : public testing::TestWithParam<TypedDegreeCase> {};

TEST_P(TypedDegreeSignTest, ShowsTheMinutesTypedInTheColumnAndTheSentence)
{
    const Built built = GetParam().Build();
    const Event& event = built.Row;
    const std::vector<std::string>& values = event.EventMetrics();
    const std::vector<EventMetric>& columns = built.Columns;
    // Guards against an empty pass: if no header matched, the loop would compare nothing.
    bool shown = false;
    // Limited by both lengths, because a row can be shorter than its columns, as with the event
    // interval.
    for (std::size_t i = 0; i < columns.size() && i < values.size(); ++i)
        if (columns[i].Header == "Hotspot Sign") {
            EXPECT_EQ(values[i], TypedSign);
            shown = true;
        }
    EXPECT_TRUE(shown) << "no Hotspot Sign column";
    // Only the end of the phrase is searched for, as the rest of the sentence differs by kind.
    EXPECT_NE(event.EventDescription().find("critical degree at " + TypedSign), std::string::npos)
        << event.EventDescription();
}

// Built on first use and kept until the program ends, so the reference stays valid.
const DateTimeUTC& When()
{
    static const DateTimeUTC time(2026, 8, 12, 17, 46, 0.0);
    return time;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TypedDegreeSignTest,
    testing::Values(
        TypedDegreeCase{"HotspotTransit",
                        [] {
                            const HotspotTransitEventFactory factory(ReferencePlane::Ecliptic);
                            return Built{factory.BuildEvent(When(), "Etc/UTC", EventType::HotspotTransit, Jupiter,
                                            Position(116.35, 0.1, 5.0, 0.08), TypedDegree), factory.Metrics()};
                        }},
        TypedDegreeCase{"StationHotspot",
                        [] {
                            // The body stands 0.05 degrees, or three minutes, past the hotspot, so
                            // its minutes cannot be mistaken for the typed ones.
                            const StationHotspotEventFactory factory(ReferencePlane::Ecliptic);
                            return Built{factory.BuildEvent(When(), "Etc/UTC", EventType::DirectStationHotspot, Jupiter,
                                            Position(116.4, 0.1, 5.0, 0.0000004), TypedDegree), factory.Metrics()};
                        }},
        TypedDegreeCase{"AspectHotspot",
                        [] {
                            // Saturn is 270 degrees ahead of Mars (296.35 - 26.35), and the
                            // hotspot lies 90 from Mars and 180 from Saturn.
                            const AspectHotspotEventFactory factory(ReferencePlane::Ecliptic);
                            return Built{factory.BuildEvent(When(), "Etc/UTC", EventType::AspectHotspot, Mars,
                                            Position(26.35, 1.0, 1.5, 0.7), 270.0, Saturn,
                                            Position(296.35, -1.0, 9.5, 0.1), TypedDegree), factory.Metrics()};
                        }},
        TypedDegreeCase{"SolarEclipseHotspot",
                        [] {
                            // The eclipse factories take an eclipse type and plain numbers where
                            // the others take a Position; the typed degree still comes last.
                            const SolarEclipseHotspotEventFactory factory(ReferencePlane::Ecliptic);
                            return Built{factory.BuildEvent(When(), "Etc/UTC", EventType::SolarEclipseHotspot,
                                            SolarEclipseType::Total, 126, 48, 116.4, 0.2, TypedDegree), factory.Metrics()};
                        }},
        TypedDegreeCase{"LunarEclipseHotspot",
                        [] {
                            const LunarEclipseHotspotEventFactory factory(ReferencePlane::Ecliptic);
                            return Built{factory.BuildEvent(When(), "Etc/UTC", EventType::LunarEclipseHotspot,
                                            LunarEclipseType::Partial, 128, 40, 116.4, -0.4, TypedDegree), factory.Metrics()};
                        }}),
    [](const testing::TestParamInfo<TypedDegreeCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
