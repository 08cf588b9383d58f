/*
 * Builds the row and sentence for a body that crosses a tropical limit. The constructor fixes the
 * columns, and BuildEvent then appends the body's texts in the same order. The event type decides
 * only the wording, through a small table that also serves as the list of accepted types.
 */
#include "events/factories/SolarLimitTransitEventFactory.h"

#include <array>
#include <vector>

#include "base/EnumExtensions.h"
#include "base/Errors.h"

namespace orbalt {

namespace {

struct LimitPhrase {
    EventType Type;
    const char* Phrase;
};

// Going out and coming back cross the same limit in opposite directions, so the north's "above"
// for a transit becomes the south's "below".
constexpr std::array<LimitPhrase, 4> limitPhrases{{
    {EventType::NorthernTransit, "crosses above the northern tropical limit"},
    {EventType::NorthernReturn, "crosses below the northern tropical limit"},
    {EventType::SouthernTransit, "crosses below the southern tropical limit"},
    {EventType::SouthernReturn, "crosses above the southern tropical limit"},
}};

}  // namespace

SolarLimitTransitEventFactory::SolarLimitTransitEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddBodyColumns("Body");
    AddEventIntervalColumn();
}

Event SolarLimitTransitEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                                orbalt::EventType eventType, const Body& body,
                                                const BodyPosition& position) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendBodyValues(values, body, position);

    const char* phrase = nullptr;
    for (const LimitPhrase& entry : limitPhrases)
        if (entry.Type == eventType)
            phrase = entry.Phrase;
    // A type without a table entry leaves the phrase null, and throwing here keeps that null out
    // of the string built next.
    if (phrase == nullptr)
        throw ArgumentError("Invalid event type for Solar Limit Transit: " + EnumExtensions::GetName(eventType),
                            "eventType");

    // Index 2 counts from the body's name at 0, so the body block must stay first in the row. The
    // text is read before values is moved into the Event.
    std::string description = body.Name() + " " + values[2] + " " + phrase + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

}  // namespace orbalt
