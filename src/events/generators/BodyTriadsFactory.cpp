/*
 * Builds triads from three body lists, keeping those whose aspect ranks rise strictly from first
 * to third.
 */
#include "events/generators/BodyTriadsFactory.h"

#include "ephemeris/Ephemeris.h"

namespace orbalt {

std::vector<BodyTriad> BodyTriadsFactory::GetAspectBodyTriads(std::span<const Body> first,
                                                              std::span<const Body> second,
                                                              std::span<const Body> third, const Ephemeris& ephemeris)
{
    const EphemerisBodies& table = ephemeris.EphemerisBodies();
    std::vector<BodyTriad> triads;
    for (const Body& x : first)
        for (const Body& y : second) {
            if (y.Nbr() == x.Nbr() || table.AspectRank(x.Nbr()) >= table.AspectRank(y.Nbr()))
                continue;
            // No check of z against x is needed: ranks rise from x through y to z, so they cannot
            // be the same body. Four bodies of distinct rank, listed three times, give four
            // triads.
            for (const Body& z : third)
                if (z.Nbr() != y.Nbr() && table.AspectRank(y.Nbr()) < table.AspectRank(z.Nbr()))
                    triads.push_back({x, y, z});
        }
    return triads;
}

}  // namespace orbalt
