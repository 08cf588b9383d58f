#pragma once

#include <future>
#include <stop_token>
#include <vector>

#include "base/LocalDateTime.h"
#include "ephemeris/Body.h"
#include "ephemeris/NatalRecord.h"
#include "events/Event.h"
#include "events/generators/ConfigurationGeneratorBase.h"

namespace orbalt {

// Finds the stelliums of transiting bodies (one from each of the inner, middle and outer
// lists, within the aspect orb) at whose closest approach to the exact figure one of the
// three bodies stands on a natal body, within the transit orb: one event per natal body
// so activated.
class StelliumActivationsGenerator : public ConfigurationGeneratorBase {
public:
    using ConfigurationGeneratorBase::ConfigurationGeneratorBase;

    // The natal date-time is read in the natal record's zone; a zone the database does
    // not know, or an instant outside the supported range ("Natal Date"), fails the
    // returned future before anything is queued.
    std::future<std::vector<Event>> GetAsync(double aspectOrb, NatalRecord natalRecord, LocalDateTime natalDateTime,
                                             double transitOrb, std::vector<Body> innerBodies,
                                             std::vector<Body> middleBodies, std::vector<Body> outerBodies,
                                             std::vector<Body> natalBodies, ProgressCallback progress,
                                             std::stop_token token);
};

}  // namespace orbalt
