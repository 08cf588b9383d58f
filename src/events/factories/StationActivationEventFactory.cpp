/*
 * Describes a transiting body that turns direct or retrograde while conjunct a natal body. The
 * constructor lays out the transiting block, the separation and the natal block, and BuildEvent
 * appends texts in that same order. The sentence then picks its positions out of the finished row
 * by index, so columns, appends and indexes have to change together.
 */
#include "events/factories/StationActivationEventFactory.h"

#include <vector>

#include "ephemeris/ZodiacMath.h"

namespace orbalt {

StationActivationEventFactory::StationActivationEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddBodyColumns("Transiting Body");
    AddColumn("Separation", EventMetric::Separation);
    AddBodyColumns("Natal Body");
    AddEventIntervalColumn();
}

Event StationActivationEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                                orbalt::EventType eventType, const Body& transitingBody,
                                                const BodyPosition& transitingPosition, const Body& natalBody,
                                                const BodyPosition& natalPosition) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    // The stationing body shows no direction; the natal body keeps the one it had at birth.
    values.push_back(transitingBody.Name());
    AppendPositionValuesNoDirection(values, transitingPosition);
    values.push_back(AngleText(ZodiacMath::Separation(transitingPosition.Longitude, natalPosition.Longitude)));
    AppendBodyValues(values, natalBody, natalPosition);

    // Any type other than DirectStationActivation reads as "retrograde".
    const char* direction = eventType == EventType::DirectStationActivation ? "direct" : "retrograde";
    // The transiting block fills 0 to 5 and the separation 6, so the natal name is at 7 and
    // values[9] is the natal counterpart of values[2].
    std::string description = "Transiting " + transitingBody.Name() + " " + values[2] + " stations " + direction +
                              " while conjunct natal " + natalBody.Name() + " " + values[9] + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
