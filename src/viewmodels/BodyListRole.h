#pragma once

#include <vector>

namespace orbalt {

// Which body list of a study a list or a preset is for.
enum class BodyListRole { Single, Inner, Middle, Outer, Transiting, Natal };

// When a body class is offered: always, never, or only on the geocentric and topocentric
// origins (their body table has the house angles and the lunar points; the heliocentric one
// has not, and there nothing is retrograde).
enum class OfferedOn { Never, Always, GeoOnly };

// Which bodies of the study's body table a list offers, in table order.
struct BodyFilter {
    OfferedOn Planets = OfferedOn::Always;
    OfferedOn SmallerBodies = OfferedOn::Always;
    OfferedOn CardinalPoints = OfferedOn::Never;
    OfferedOn LunarAxis = OfferedOn::Never;
    OfferedOn RetrogradeOnly = OfferedOn::Never;
    // Of the geocentric list, keep only these kinds of planets by their aspect rank.
    enum class Rank { Any, Inferior, Superior } PlanetRank = Rank::Any;
    // When not empty, keep only these body numbers.
    std::vector<int> OnlyNumbers{};
    // Body numbers never offered, whatever the classes above keep.
    std::vector<int> ExcludedNumbers{};
};

}  // namespace orbalt
