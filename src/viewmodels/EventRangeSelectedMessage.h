#pragma once

// The time range spanned by two or more events selected in a grid: the first and the last
// selected event's local date-time, in the grid's row order. The events grids send it through
// Messenger::Default(); the date calculator's range and time-factor tools take it.

#include "base/LocalDateTime.h"
#include "services/Mvvm/ValueChangedMessage.h"

namespace orbalt {

struct EventRangeSelection {
    LocalDateTime StartDateTime;
    LocalDateTime EndDateTime;
};

struct EventRangeSelectedMessage : ValueChangedMessage<EventRangeSelection> {
    using ValueChangedMessage::ValueChangedMessage;
};

}  // namespace orbalt
