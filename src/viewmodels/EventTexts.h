#pragma once

// The texts the copy commands of the study grids put on the clipboard.

#include <QString>

#include "base/Culture.h"
#include "events/Event.h"
#include "models/GeneratorStudy.h"

namespace orbalt {

class EventTexts {
public:
    EventTexts() = delete;

    // The event's local date ("MM/dd/yyyy", "dd/MM/yyyy" or "yyyy/MM/dd" by the culture's
    // date order, with its date separator), with " HH:mm:ss" when withTime.
    static QString ShortDate(const Event& event, bool withTime, const Culture& culture = Culture::Current());
    // One line per event: its local date-time in the culture's full form (weekday and month
    // names), " - ", its description as the culture reads it, CR LF.
    static QString Descriptions(const EventList& events, const Culture& culture = Culture::Current());
};

}  // namespace orbalt
