#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Culture.h"
#include "base/LocalDateTime.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/EventType.h"

namespace orbalt {

// One found event: its instant, its local time in the study's zone, its kind, a sentence
// and the row of column values, written once as text when the event is made.
//
// The sentence is kept as it was made: by a factory, in the form of SentenceText, whose
// numbers and moments are shown in the reader's culture. An event read from a document keeps
// the text the document stored and, where the document held one beside it, the stored form:
// a form this program reads whole is shown in the reader's culture, anything else (another
// writer's fields, no form at all) gives way to the stored text, which is shown as it stands.
class Event {
public:
    // What a document held as the sentence's form beside its text.
    enum class StoredForm : std::uint8_t {
        // No form: a document written before it, or a sentence without numbers or moments.
        None,
        // The form stored as null.
        Null,
        // A form whose every field this program reads.
        Readable,
        // A form it cannot fill whole (see SentenceText::IsReadable).
        Unreadable,
    };

    // As made by an event factory: the local time and the type name are derived here; the
    // sentence is in the form of SentenceText.
    Event(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
          std::string eventDescription, std::vector<std::string> eventMetrics);
    // As read back from a document: every value kept as stored, the sentence as the text
    // shown as it stands (see StoredTexts for its form).
    Event(const DateTimeUTC& dateTimeUtc, const LocalDateTime& dateTime, orbalt::EventType eventType,
          std::string eventTypeName, std::string eventDescription, std::vector<std::string> eventMetrics);

    const DateTimeUTC& DateTimeUtc() const { return dateTimeUtc_; }
    const LocalDateTime& DateTime() const { return dateTime_; }
    orbalt::EventType EventType() const { return eventType_; }
    const std::string& EventTypeName() const { return eventTypeName_; }
    // The sentence as a reader of the culture reads it.
    std::string EventDescription(const Culture& culture = Culture::Current()) const;
    // The sentence as it is kept: its SentenceText form for an event made here, the stored
    // text for one read from a document.
    const std::string& DescriptionForm() const { return eventDescription_; }
    // Whether the event was made here, so that DescriptionForm is in the form of SentenceText.
    bool IsDescriptionForm() const { return made_; }

    const std::vector<std::string>& EventMetrics() const { return eventMetrics_; }

    // Adds the last column's value ("Event Interval") after the results are sorted.
    void AppendMetric(std::string value) { eventMetrics_.push_back(std::move(value)); }

    // What a document held of the event that its values alone do not say, so that a save that
    // changed nothing writes it back as it was: the texts held as null (which read as empty
    // texts) and the form of the sentence beside its text. An event a factory made has none.
    struct StoredTexts {
        bool EventTypeName = false;
        bool EventDescription = false;
        // No list at all (read as an empty one).
        bool EventMetrics = false;
        // The places in the list of the values stored as null, in ascending order.
        std::vector<std::size_t> Metrics;
        StoredForm Form = StoredForm::None;
        std::string FormText;

        // Keeps the form read beside the text: the form, or nothing for a form stored as null.
        void KeepForm(std::optional<std::string> form);
        // Whether the document held anything of the kind.
        bool Any() const;
    };
    // Null when the event holds nothing of the kind.
    const StoredTexts* Stored() const { return stored_.get(); }
    void KeepStored(std::shared_ptr<const StoredTexts> stored) { stored_ = std::move(stored); }

private:
    DateTimeUTC dateTimeUtc_;
    LocalDateTime dateTime_;
    orbalt::EventType eventType_;
    bool made_;
    std::string eventTypeName_;
    std::string eventDescription_;
    std::vector<std::string> eventMetrics_;
    std::shared_ptr<const StoredTexts> stored_;
};

}  // namespace orbalt
