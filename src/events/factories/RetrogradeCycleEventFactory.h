#pragma once

#include <string>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// One retrograde cycle: pre-shadow entry, retrograde station, direct station and post-shadow
// exit, with the periods between them.
class RetrogradeCycleEventFactory : public BaseEventFactory {
public:
    static constexpr std::size_t ValueCount = 18;

    explicit RetrogradeCycleEventFactory(orbalt::ReferencePlane plane);

    // `time` is the pre-shadow entry; `values` are the 18 texts the retrograde-cycle search
    // writes, with the three later moments in the text form of DateTimeUTC. The sentence shows
    // its moments and periods in the reader's culture (SentenceText).
    Event BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type, const Body& body,
                     const std::vector<std::string>& values) const;
};

}  // namespace orbalt
