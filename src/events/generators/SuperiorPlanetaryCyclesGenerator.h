#pragma once

#include <memory>
#include <vector>

#include "events/generators/PlanetaryCyclesGeneratorBase.h"

namespace orbalt {

// Retrograde station, solar opposition, direct station, solar conjunction, next
// retrograde station: the cycle of the planets beyond the Earth.
class SuperiorPlanetaryCyclesGenerator : public PlanetaryCyclesGeneratorBase {
public:
    SuperiorPlanetaryCyclesGenerator(std::shared_ptr<Ephemeris> ephemeris, Location location,
                                     const LocalDateTime& localStart, const LocalDateTime& localEnd,
                                     std::shared_ptr<IFilterScriptRunner> filterRunner);

    static std::vector<PlanetaryCycle> GetSuperiorPlanetaryCycles(int count);

protected:
    EventBuilder MakeEventBuilder(orbalt::ReferencePlane plane) const override;
};

}  // namespace orbalt
