/*
 * Builds events on two paths and chooses the sentence a reader sees. A made event renders its own
 * form; one read from a document weighs the stored form against the stored text. KeepForm sorts
 * that form beforehand, since the event holds its StoredTexts as const.
 */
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

void Event::StoredTexts::KeepForm(std::optional<std::string> form)
{
    // A null form differs from no form at all, and text left by an earlier call must not survive
    // it.
    if (!form) {
        Form = StoredForm::Null;
        FormText.clear();
        return;
    }
    // The test has to come before the move, which takes the string's content.
    Form = SentenceText::IsReadable(*form) ? StoredForm::Readable : StoredForm::Unreadable;
    FormText = std::move(*form);
}

bool Event::StoredTexts::Any() const
{
    // FormText needs no test of its own: Form tells of a form even when its text is empty.
    return EventTypeName || EventDescription || EventMetrics || !Metrics.empty() || Form != StoredForm::None;
}

std::string Event::EventDescription(const Culture& culture) const
{
    // What KeepStored attached plays no part in the sentence of a made event.
    if (made_)
        return SentenceText::Shown(eventDescription_, culture);
    if (stored_ == nullptr)
        return eventDescription_;
    switch (stored_->Form) {
    case StoredForm::Readable:
        return SentenceText::Shown(stored_->FormText, culture);
    case StoredForm::Unreadable:
        // Beside no stored text, the form is all there is: shown as far as it reads.
        if (stored_->EventDescription)
            return SentenceText::Shown(stored_->FormText, culture);
        return eventDescription_;
    // Neither case has a form to fill, so the stored text below is shown.
    case StoredForm::None:
    case StoredForm::Null:
        break;
    }
    return eventDescription_;
}

}  // namespace orbalt
