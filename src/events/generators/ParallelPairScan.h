#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "events/generators/BodyPair.h"
#include "events/generators/BodyPairPositions.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// The sampling half of the searches over pairs of moving bodies: both bodies of every pair
// at the previous and at the current sample, seen from the generator's location. The
// positions of one sample are kept as the left end of the next step, so a sample costs two
// ephemeris calls per pair; the two lists are allocated once and swapped. Every pair is
// sampled at every step: nothing bounds how fast a declination moves (see
// ParallelAspectGeneratorBase), so no sample can be left out.
class ParallelPairScan {
public:
    ParallelPairScan(EventGeneratorBase& generator, std::vector<BodyPair> pairs, double start)
        : generator_(generator), pairs_(std::move(pairs))
    {
        previous_ = generator_.GetBodyPairPositions(start, pairs_, generator_.GetLocation());
        current_ = previous_;
    }

    // Samples every pair at t and calls visit(pair, current, previous) pair by pair.
    template <typename Visit>
    void Step(double t, Visit&& visit)
    {
        Ephemeris& ephemeris = generator_.GetEphemeris();
        const Location& observer = generator_.GetLocation();
        for (std::size_t i = 0; i < pairs_.size(); ++i) {
            const BodyPair& pair = pairs_[i];
            BodyPairPositions& now = current_[i];
            now.First = ephemeris.GetBodyPos(pair.First.Nbr(), t, observer);
            now.Second = ephemeris.GetBodyPos(pair.Second.Nbr(), t, observer);
            visit(pair, std::as_const(now), std::as_const(previous_[i]));
        }
        std::swap(previous_, current_);
    }

private:
    EventGeneratorBase& generator_;
    std::vector<BodyPair> pairs_;
    std::vector<BodyPairPositions> previous_;
    std::vector<BodyPairPositions> current_;
};

}  // namespace orbalt
