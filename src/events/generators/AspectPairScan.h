#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "ephemeris/BodyPosition.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/AdaptiveWalk.h"
#include "events/generators/BodyPair.h"
#include "events/generators/BodyPairPositions.h"
#include "events/generators/CrossingHorizon.h"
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
//
// In the adaptive mode a pair is not sampled while its separation cannot have reached an
// angle: from each sample, the gap to the nearest angle over the most the separation can
// move in a day (the two bodies' speed bounds added, CrossingHorizon). A step that ends
// later is sampled at both of its grid instants, so every step the fixed grid finds an
// aspect in is tested with the very same positions, and the aspects are the grid's.
class AspectPairScan {
public:
    AspectPairScan(TwoBodyAspectGeneratorBase& generator, std::vector<BodyPair> pairs, std::span<const double> angles,
                   double start);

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
        walk_.Step(t0, t, SampleOf(), QuietDaysOf(), [&](std::size_t i, const BodyPairPositions& now,
                                                         const BodyPairPositions& before) {
            const BodyPair& pair = pairs_[i];
            SeparationStep step = Separations(before.First.Longitude, before.Second.Longitude, now.First.Longitude,
                                              now.Second.Longitude);
            for (std::size_t k = 0; step.Moved && k < angles_.size(); ++k) {
                if (!Passes(step, normalizedAngles_[k]))
                    continue;
                double eventTime =
                    generator_.ComputeEventTimeForAspect(t0, t, pair.First.Nbr(), pair.Second.Nbr(), angles_[k],
                                                         before.First.Longitude, before.Second.Longitude, observer);
                BodyPosition inner = ephemeris.GetBodyPos(pair.First.Nbr(), eventTime, observer);
                BodyPosition outer = ephemeris.GetBodyPos(pair.Second.Nbr(), eventTime, observer);
                found(pair, angles_[k], eventTime, inner, outer);
            }
        });
    }

private:
    // How fast a pair's separation can move, degrees a day.
    struct SeparationBound {
        double Speed = 0.0;  // 0 when none is known
        int Direction = 0;   // 1 when the separation only grows, -1 when it only shrinks, else 0
    };

    static std::vector<double> Normalized(const std::vector<double>& angles)
    {
        std::vector<double> normalized;
        normalized.reserve(angles.size());
        for (double angle : angles)
            normalized.push_back(ZodiacMath::Norm360(angle));
        return normalized;
    }

    // None known in the fixed-grid mode, which samples every pair at every step.
    static std::vector<SeparationBound> BoundsOf(const TwoBodyAspectGeneratorBase& generator,
                                                 const std::vector<BodyPair>& pairs)
    {
        std::vector<SeparationBound> bounds(pairs.size());
        if (generator.ScanMode() == ScanMode::Adaptive)
            for (std::size_t i = 0; i < pairs.size(); ++i)
                bounds[i] = BoundOf(generator.GetEphemeris(), pairs[i]);
        return bounds;
    }

    static SeparationBound BoundOf(const Ephemeris& ephemeris, const BodyPair& pair)
    {
        const double firstBound = CrossingHorizon::LongitudeSpeedBound(ephemeris, pair.First);
        const double secondBound = CrossingHorizon::LongitudeSpeedBound(ephemeris, pair.Second);
        SeparationBound bound;
        if (firstBound > 0 && secondBound > 0) {
            bound.Speed = firstBound + secondBound;
            // With the Moon against a slower body the separation only ever grows (or
            // only shrinks), and only the angles ahead of it (or behind) can be met.
            if (CrossingHorizon::MinForwardSpeed(ephemeris, pair.First) > secondBound)
                bound.Direction = 1;
            else if (CrossingHorizon::MinForwardSpeed(ephemeris, pair.Second) > firstBound)
                bound.Direction = -1;
        }
        return bound;
    }

    // Both bodies of pair i, seen from the generator's location.
    auto SampleOf()
    {
        return [this](std::size_t i, double julDayNbr) {
            return generator_.GetBodyPairPositions(julDayNbr, pairs_[i], generator_.GetLocation());
        };
    }

    auto QuietDaysOf() const
    {
        return [this](std::size_t i, const BodyPairPositions& positions, double) {
            const SeparationBound& bound = bounds_[i];
            if (!(bound.Speed > 0))
                return 0.0;
            const double separation = ZodiacMath::Norm360(positions.First.Longitude - positions.Second.Longitude);
            const double gap = bound.Direction > 0   ? CrossingHorizon::GapAhead(separation, normalizedAngles_)
                               : bound.Direction < 0 ? CrossingHorizon::GapBehind(separation, normalizedAngles_)
                                                     : CrossingHorizon::GapToNearest(separation, normalizedAngles_);
            return CrossingHorizon::QuietDays(gap, bound.Speed);
        };
    }

    TwoBodyAspectGeneratorBase& generator_;
    std::vector<BodyPair> pairs_;
    std::vector<double> angles_;
    std::vector<double> normalizedAngles_;
    std::vector<SeparationBound> bounds_;
    AdaptiveWalk<BodyPairPositions> walk_;
};

inline AspectPairScan::AspectPairScan(TwoBodyAspectGeneratorBase& generator, std::vector<BodyPair> pairs,
                                      std::span<const double> angles, double start)
    : generator_(generator),
      pairs_(std::move(pairs)),
      angles_(angles.begin(), angles.end()),
      normalizedAngles_(Normalized(angles_)),
      bounds_(BoundsOf(generator_, pairs_)),
      walk_(start, pairs_.size(), SampleOf(), QuietDaysOf())
{
}

}  // namespace orbalt
