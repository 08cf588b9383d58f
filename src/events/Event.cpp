#include "events/Event.h"

#include "events/SentenceText.h"

namespace orbalt {

Event::Event(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
             std::string eventDescription, std::vector<std::string> eventMetrics)
    : dateTimeUtc_(dateTimeUtc), dateTime_(dateTimeUtc.ToDateTime(timeZoneId)), eventType_(eventType),
      made_(true), eventTypeName_(EnumExtensions::GetDescription(eventType)),
      eventDescription_(std::move(eventDescription)), eventMetrics_(std::move(eventMetrics))
{
}

Event::Event(const DateTimeUTC& dateTimeUtc, const LocalDateTime& dateTime, orbalt::EventType eventType,
             std::string eventTypeName, std::string eventDescription, std::vector<std::string> eventMetrics)
    : dateTimeUtc_(dateTimeUtc), dateTime_(dateTime), eventType_(eventType), made_(false),
      eventTypeName_(std::move(eventTypeName)), eventDescription_(std::move(eventDescription)),
      eventMetrics_(std::move(eventMetrics))
{
}

void Event::KeepStoredForm(std::optional<std::string> form)
{
    if (!form) {
        storedForm_ = StoredForm::Null;
        storedFormText_.clear();
        return;
    }
    storedForm_ = SentenceText::IsReadable(*form) ? StoredForm::Readable : StoredForm::Unreadable;
    storedFormText_ = std::move(*form);
}

std::string Event::EventDescription(const Culture& culture) const
{
    if (made_)
        return SentenceText::Shown(eventDescription_, culture);
    switch (storedForm_) {
    case StoredForm::Readable:
        return SentenceText::Shown(storedFormText_, culture);
    case StoredForm::Unreadable:
        // Beside no stored text, the form is all there is: shown as far as it reads.
        if (nulls_ != nullptr && nulls_->EventDescription)
            return SentenceText::Shown(storedFormText_, culture);
        return eventDescription_;
    case StoredForm::None:
    case StoredForm::Null:
        break;
    }
    return eventDescription_;
}

}  // namespace orbalt
