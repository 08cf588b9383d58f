#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "ephemeris/BodyPosition.h"
#include "events/generators/BodyPair.h"
#include "events/generators/BodyPairPositions.h"
#include "events/generators/StepFunction.h"
#include "events/generators/TwoBodyAspectGeneratorBase.h"

namespace orbalt {

// The sampling half of a search for aspects between two moving bodies: both bodies of
// every pair at the previous and at the current sample, and each aspect angle their
// directed separation passed in between, refined to its exact instant. What happens at an
// aspect is the generator's business.
//
// Positions are seen from the generator's location. The samples of one step are reused as
// the left end of the next step and of its refinements, so each sample costs two
// ephemeris calls per pair.
class AspectPairScan {
public:
    AspectPairScan(TwoBodyAspectGeneratorBase& generator, std::vector<BodyPair> pairs, double start)
        : generator_(generator), pairs_(std::move(pairs))
    {
        previous_ = generator_.GetBodyPairPositions(start, pairs_, generator_.GetLocation());
        current_ = previous_;
    }

    const std::vector<BodyPair>& Pairs() const { return pairs_; }

    // Samples every pair at t and, pair by pair and within a pair angle by angle, calls
    // found(pair, angle, eventTime, innerPosition, outerPosition) for each angle passed
    // since the sample at t0.
    template <typename Found>
    void Step(double t0, double t, std::span<const double> angles, Found&& found)
    {
        Ephemeris& ephemeris = generator_.GetEphemeris();
        const Location& observer = generator_.GetLocation();
        for (std::size_t i = 0; i < pairs_.size(); ++i) {
            const BodyPair& pair = pairs_[i];
            BodyPairPositions& now = current_[i];
            now.First = ephemeris.GetBodyPos(pair.First.Nbr(), t, observer);
            now.Second = ephemeris.GetBodyPos(pair.Second.Nbr(), t, observer);
            const BodyPairPositions& before = previous_[i];
            for (double angle : angles) {
                if (!StepFunction::AspectOccurred(before.First.Longitude, before.Second.Longitude,
                                                  now.First.Longitude, now.Second.Longitude, angle))
                    continue;
                double eventTime =
                    generator_.ComputeEventTimeForAspect(t0, t, pair.First.Nbr(), pair.Second.Nbr(), angle,
                                                         before.First.Longitude, before.Second.Longitude, observer);
                BodyPosition inner = ephemeris.GetBodyPos(pair.First.Nbr(), eventTime, observer);
                BodyPosition outer = ephemeris.GetBodyPos(pair.Second.Nbr(), eventTime, observer);
                found(pair, angle, eventTime, inner, outer);
            }
        }
        std::swap(previous_, current_);
    }

private:
    TwoBodyAspectGeneratorBase& generator_;
    std::vector<BodyPair> pairs_;
    std::vector<BodyPairPositions> previous_;
    std::vector<BodyPairPositions> current_;
};

}  // namespace orbalt
