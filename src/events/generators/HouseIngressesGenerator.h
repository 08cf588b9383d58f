#pragma once

#include <stop_token>
#include <vector>

#include "base/LocalDateTime.h"
#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/EphemerisEnums.h"
#include "ephemeris/NatalRecord.h"
#include "events/Event.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// Finds the instants at which transiting bodies cross the twelve house cusps of a natal
// chart. A forward crossing enters the house of the cusp, a backward one the house before.
class HouseIngressesGenerator : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    // The house system of the natal cusps; set before GetAsync.
    orbalt::HouseSystem HouseSystem() const { return houseSystem_; }
    void SetHouseSystem(orbalt::HouseSystem houseSystem) { houseSystem_ = houseSystem; }

    // The natal date-time is local time in the natal record's own zone. A natal instant
    // outside the supported dates faults the returned future before anything is queued.
    TaskFuture<std::vector<Event>> GetAsync(NatalRecord natalRecord, const LocalDateTime& natalDateTime,
                                            std::vector<Body> transitingBodies, ProgressCallback progress,
                                            std::stop_token token);

private:
    void FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant,
                    const std::vector<Body>& transitingBodies, const ScanPiece& piece, std::vector<Event>& events);

    orbalt::HouseSystem houseSystem_ = orbalt::HouseSystem::Placidus;
};

}  // namespace orbalt
