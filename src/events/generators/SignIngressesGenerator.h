#pragma once

#include <array>
#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "events/Event.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// Finds the instants at which bodies cross the twelve sign boundaries, in either
// direction (a retrograde body re-entering the previous sign is reported too).
class SignIngressesGenerator : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                            std::stop_token token);

    // 0, 30, ..., 330 degrees, in this order.
    static const std::array<double, 12>& SignBoundaries();

private:
    void FindEvents(const std::vector<Body>& bodies, const ScanPiece& piece, std::vector<Event>& events);
};

}  // namespace orbalt
