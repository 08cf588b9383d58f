#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "ephemeris/BodyPosition.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/BodyPair.h"
#include "events/generators/BodyPairPositions.h"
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
    AspectPairScan(TwoBodyAspectGeneratorBase& generator, std::vector<BodyPair> pairs, std::span<const double> angles,
                   double start)
        : generator_(generator), pairs_(std::move(pairs)), angles_(angles.begin(), angles.end())
    {
        for (double angle : angles_)
            normalizedAngles_.push_back(ZodiacMath::Norm360(angle));
        previous_ = generator_.GetBodyPairPositions(start, pairs_, generator_.GetLocation());
        current_ = previous_;
    }

    // How the directed separation of a pair moved in one step. This is the crossing test
    // of StepFunction::AspectOccurred split in two, so that a pair's separations are
    // worked out once per sample rather than once per angle; the arithmetic, and so every
    // verdict, is the same.
    struct SeparationStep {
        double From;  // Norm360(first - second) at the earlier sample
        double Span;  // Norm360(later separation - earlier one)
        bool Moved;   // false when the two separations are equal
    };
    static SeparationStep Separations(double firstBefore, double secondBefore, double firstAfter, double secondAfter)
    {
        double from = ZodiacMath::Norm360(firstBefore - secondBefore);
        double to = ZodiacMath::Norm360(firstAfter - secondAfter);
        return {from, ZodiacMath::Norm360(to - from), from != to};
    }
    // Whether the step passed the angle, given as Norm360(angle): forward through
    // [From, From + Span) when the span is under 180, else backward strictly between.
    static bool Passes(const SeparationStep& step, double normalizedAngle)
    {
        if (!step.Moved)
            return false;
        // Both terms lie in [0, 360], so the difference needs at most one turn added or
        // taken away: what Norm360 gives, without its division.
        double toAngle = normalizedAngle - step.From;
        if (toAngle < 0)
            toAngle += 360.0;
        else if (toAngle >= 360.0)
            toAngle -= 360.0;
        return step.Span < 180.0 ? toAngle < step.Span : toAngle > step.Span;
    }

    // Samples every pair at t and, pair by pair and within a pair angle by angle, calls
    // found(pair, angle, eventTime, innerPosition, outerPosition) for each angle passed
    // since the sample at t0.
    template <typename Found>
    void Step(double t0, double t, Found&& found)
    {
        Ephemeris& ephemeris = generator_.GetEphemeris();
        const Location& observer = generator_.GetLocation();
        for (std::size_t i = 0; i < pairs_.size(); ++i) {
            const BodyPair& pair = pairs_[i];
            BodyPairPositions& now = current_[i];
            now.First = ephemeris.GetBodyPos(pair.First.Nbr(), t, observer);
            now.Second = ephemeris.GetBodyPos(pair.Second.Nbr(), t, observer);
            const BodyPairPositions& before = previous_[i];
            SeparationStep step = Separations(before.First.Longitude, before.Second.Longitude, now.First.Longitude,
                                              now.Second.Longitude);
            if (!step.Moved)
                continue;
            for (std::size_t k = 0; k < angles_.size(); ++k) {
                if (!Passes(step, normalizedAngles_[k]))
                    continue;
                double eventTime =
                    generator_.ComputeEventTimeForAspect(t0, t, pair.First.Nbr(), pair.Second.Nbr(), angles_[k],
                                                         before.First.Longitude, before.Second.Longitude, observer);
                BodyPosition inner = ephemeris.GetBodyPos(pair.First.Nbr(), eventTime, observer);
                BodyPosition outer = ephemeris.GetBodyPos(pair.Second.Nbr(), eventTime, observer);
                found(pair, angles_[k], eventTime, inner, outer);
            }
        }
        std::swap(previous_, current_);
    }

private:
    TwoBodyAspectGeneratorBase& generator_;
    std::vector<BodyPair> pairs_;
    std::vector<double> angles_;
    std::vector<double> normalizedAngles_;
    std::vector<BodyPairPositions> previous_;
    std::vector<BodyPairPositions> current_;
};

}  // namespace orbalt
