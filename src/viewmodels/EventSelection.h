#pragma once

// The event a grid selected, with what the date calculator needs to recompute it: the
// event's local date-time and the study's place and ephemeris settings. Sent through
// Messenger::Default() as an EventSelectedMessage.

#include "base/LocalDateTime.h"
#include "ephemeris/EphemerisEnums.h"
#include "ephemeris/Location.h"
#include "services/Mvvm/ValueChangedMessage.h"

namespace orbalt {

struct EventSelection {
    LocalDateTime DateTime;
    orbalt::Location Location;
    orbalt::ZodiacSystem ZodiacSystem = orbalt::ZodiacSystem::Tropical;
    orbalt::CoordinateOrigin CoordinateOrigin = orbalt::CoordinateOrigin::Geocentric;
    orbalt::ReferencePlane ReferencePlane = orbalt::ReferencePlane::Ecliptic;
};

struct EventSelectedMessage : ValueChangedMessage<EventSelection> {
    using ValueChangedMessage::ValueChangedMessage;
};

}  // namespace orbalt
