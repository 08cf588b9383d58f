#include "events/Event.h"

#include "events/SentenceText.h"

namespace orbalt {

Event::Event(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
             std::string eventDescription, std::vector<std::string> eventMetrics)
    : dateTimeUtc_(dateTimeUtc), dateTime_(dateTimeUtc.ToDateTime(timeZoneId)), eventType_(eventType),
      descriptionIsForm_(true), eventTypeName_(EnumExtensions::GetDescription(eventType)),
      eventDescription_(std::move(eventDescription)), eventMetrics_(std::move(eventMetrics))
{
}

Event::Event(const DateTimeUTC& dateTimeUtc, const LocalDateTime& dateTime, orbalt::EventType eventType,
             std::string eventTypeName, std::string eventDescription, std::vector<std::string> eventMetrics,
             bool descriptionIsForm)
    : dateTimeUtc_(dateTimeUtc), dateTime_(dateTime), eventType_(eventType), descriptionIsForm_(descriptionIsForm),
      eventTypeName_(std::move(eventTypeName)), eventDescription_(std::move(eventDescription)),
      eventMetrics_(std::move(eventMetrics))
{
}

std::string Event::EventDescription(const Culture& culture) const
{
    return descriptionIsForm_ ? SentenceText::Shown(eventDescription_, culture) : eventDescription_;
}

}  // namespace orbalt
