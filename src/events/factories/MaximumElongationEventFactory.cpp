/*
 * Builds the event for a body at greatest elongation from the Sun. The constructor sets the column
 * order, and BuildEvent must push its texts in that same order. The sentence then reuses two of
 * those texts by index.
 */
#include "events/factories/MaximumElongationEventFactory.h"

#include <vector>

#include "ephemeris/Format.h"

namespace orbalt {

MaximumElongationEventFactory::MaximumElongationEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddBodyColumns("Body");
    AddColumn("Elongation", EventMetric::Separation);
    AddPositionColumns("Sun");
    AddEventIntervalColumn();
}

Event MaximumElongationEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                                orbalt::EventType eventType, const Body& body,
                                                const BodyPosition& position, double elongation,
                                                const BodyPosition& sunPosition) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, body, position);
    values.push_back(AngleText(elongation));
    AppendPositionValuesNoDirection(values, sunPosition);

    // Every type except MaxWesternElongation reads as "eastern".
    const char* side = eventType == EventType::MaxWesternElongation ? "western" : "eastern";
    // Index 2 is the body's sign position. Index 8 is the Sun's: six body texts, the elongation at
    // 6, then the Sun's block from 7. A column added before either one shifts these indexes.
    std::string description = body.Name() + " " + values[2] + " reaches maximum " + side + " elongation of " +
                              Number(Format::Longitude(elongation), "0.000") + "° from the Sun " + values[8] + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
