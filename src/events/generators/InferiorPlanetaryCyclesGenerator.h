#pragma once

#include <memory>
#include <vector>

#include "events/generators/PlanetaryCyclesGeneratorBase.h"

namespace orbalt {

// Retrograde station, inferior conjunction, direct station, superior conjunction,
// next retrograde station: the cycle of Mercury and Venus.
class InferiorPlanetaryCyclesGenerator : public PlanetaryCyclesGeneratorBase {
public:
    InferiorPlanetaryCyclesGenerator(std::shared_ptr<Ephemeris> ephemeris, Location location,
                                     const LocalDateTime& localStart, const LocalDateTime& localEnd,
                                     std::shared_ptr<IFilterScriptRunner> filterRunner);

    static std::vector<PlanetaryCycle> GetInferiorPlanetaryCycles(int count);

protected:
    EventBuilder MakeEventBuilder(orbalt::ReferencePlane plane) const override;
};

}  // namespace orbalt
