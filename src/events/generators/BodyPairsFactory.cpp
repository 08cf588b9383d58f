/*
 * Combines two body lists into the pairs a search works through, either filtered by aspect rank or
 * complete.
 */
#include "events/generators/BodyPairsFactory.h"

#include "ephemeris/Ephemeris.h"

namespace orbalt {

std::vector<BodyPair> BodyPairsFactory::GetAspectBodyPairs(std::span<const Body> first, std::span<const Body> second,
                                                           const Ephemeris& ephemeris)
{
    const EphemerisBodies& table = ephemeris.EphemerisBodies();
    std::vector<BodyPair> pairs;
    // The list A, B, C in rising rank, given twice, yields AB, AC and BC out of nine combinations.
    // Bodies of equal rank are not paired, and a body repeated in a list repeats its pairs.
    for (const Body& x : first)
        for (const Body& y : second)
            if (x.Nbr() != y.Nbr() && table.AspectRank(x.Nbr()) < table.AspectRank(y.Nbr()))
                pairs.push_back({x, y});
    return pairs;
}

std::vector<BodyPair> BodyPairsFactory::GetTransitingBodyPairs(std::span<const Body> transiting,
                                                               std::span<const Body> natal)
{
    std::vector<BodyPair> pairs;
    pairs.reserve(transiting.size() * natal.size());
    for (const Body& t : transiting)
        for (const Body& n : natal)
            pairs.push_back({t, n});
    return pairs;
}

}  // namespace orbalt
