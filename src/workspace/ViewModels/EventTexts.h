#pragma once

// The texts the copy commands of the study grids put on the clipboard.

#include <QString>

#include "events/Event.h"
#include "workspace/Models/GeneratorStudy.h"

namespace orbalt {

class EventTexts {
public:
    EventTexts() = delete;

    // The event's local date ("MM/dd/yyyy", "dd/MM/yyyy" or "yyyy/MM/dd" by the culture's
    // date order), with " HH:mm:ss" when withTime.
    static QString ShortDate(const Event& event, bool withTime);
    // One line per event: its local date-time, " - ", its description, CR LF.
    static QString Descriptions(const EventList& events);
};

}  // namespace orbalt
