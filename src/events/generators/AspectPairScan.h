#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "ephemeris/BodyPosition.h"
#include "ephemeris/ZodiacMath.h"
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
                   double start)
        : generator_(generator), pairs_(std::move(pairs)), angles_(angles.begin(), angles.end())
    {
        for (double angle : angles_)
            normalizedAngles_.push_back(ZodiacMath::Norm360(angle));
        previous_ = generator_.GetBodyPairPositions(start, pairs_, generator_.GetLocation());
        current_ = previous_;
        const Ephemeris& ephemeris = generator_.GetEphemeris();
        for (std::size_t i = 0; i < pairs_.size(); ++i) {
            Track track{start, start, 0.0, 0};
            if (generator_.ScanMode() == ScanMode::Adaptive) {
                const Body& first = pairs_[i].First;
                const Body& second = pairs_[i].Second;
                const double firstBound = CrossingHorizon::LongitudeSpeedBound(ephemeris, first);
                const double secondBound = CrossingHorizon::LongitudeSpeedBound(ephemeris, second);
                if (firstBound > 0 && secondBound > 0) {
                    track.SpeedBound = firstBound + secondBound;
                    // With the Moon against a slower body the separation only ever grows (or
                    // only shrinks), and only the angles ahead of it (or behind) can be met.
                    if (CrossingHorizon::MinForwardSpeed(ephemeris, first) > secondBound)
                        track.Direction = 1;
                    else if (CrossingHorizon::MinForwardSpeed(ephemeris, second) > firstBound)
                        track.Direction = -1;
                }
            }
            track.QuietUntil = start + QuietDays(previous_[i], track);
            tracks_.push_back(track);
        }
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
            Track& track = tracks_[i];
            if (t < track.QuietUntil)
                continue;
            BodyPairPositions& before = previous_[i];
            if (track.SampledAt != t0) {
                before.First = ephemeris.GetBodyPos(pair.First.Nbr(), t0, observer);
                before.Second = ephemeris.GetBodyPos(pair.Second.Nbr(), t0, observer);
                track.SampledAt = t0;
                track.QuietUntil = t0 + QuietDays(before, track);
                if (t < track.QuietUntil)
                    continue;
            }
            BodyPairPositions& now = current_[i];
            now.First = ephemeris.GetBodyPos(pair.First.Nbr(), t, observer);
            now.Second = ephemeris.GetBodyPos(pair.Second.Nbr(), t, observer);
            track.SampledAt = t;
            track.QuietUntil = t + QuietDays(now, track);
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
            before = now;
        }
    }

private:
    // Where a pair was last sampled and until when it needs no sample.
    struct Track {
        double SampledAt;
        double QuietUntil;
        double SpeedBound;  // of the separation, degrees a day; 0 when none is known
        int Direction;      // 1 when the separation only grows, -1 when it only shrinks, else 0
    };

    double QuietDays(const BodyPairPositions& positions, const Track& track) const
    {
        if (!(track.SpeedBound > 0))
            return 0.0;
        const double separation = ZodiacMath::Norm360(positions.First.Longitude - positions.Second.Longitude);
        const double gap = track.Direction > 0   ? CrossingHorizon::GapAhead(separation, normalizedAngles_)
                           : track.Direction < 0 ? CrossingHorizon::GapBehind(separation, normalizedAngles_)
                                                 : CrossingHorizon::GapToNearest(separation, normalizedAngles_);
        return CrossingHorizon::QuietDays(gap, track.SpeedBound);
    }

    TwoBodyAspectGeneratorBase& generator_;
    std::vector<BodyPair> pairs_;
    std::vector<double> angles_;
    std::vector<double> normalizedAngles_;
    std::vector<BodyPairPositions> previous_;
    std::vector<BodyPairPositions> current_;
    std::vector<Track> tracks_;
};

}  // namespace orbalt
