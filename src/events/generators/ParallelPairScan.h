#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "events/generators/AdaptiveWalk.h"
#include "events/generators/BodyPair.h"
#include "events/generators/BodyPairPositions.h"
#include "events/generators/BodySampleCache.h"
#include "events/generators/CrossingHorizon.h"
#include "events/generators/EventGeneratorBase.h"
#include "events/generators/ParallelSelection.h"

namespace orbalt {

// The sampling half of the searches over pairs of moving bodies: both bodies of every pair
// at the previous and at the current sample, seen from the generator's location. The
// positions of one sample are kept as the left end of the next step, so a sample costs two
// ephemeris calls per pair.
//
// In the adaptive mode a pair is not sampled while its declinations cannot have met: from
// each sample, the gap of their difference (for parallels) or of their sum (for
// contraparallels) to zero over the most either can move in a day (the two bodies'
// declination speed bounds added, CrossingHorizon::LatitudeSpeedBound). A step that ends later is sampled at both of its
// grid instants, so every step in which the fixed grid finds a crossing is tested with the
// very same positions, and the crossings are the grid's. The adaptive walk takes its
// samples from a BodySampleCache: the pairs woken at a step share their bodies' positions
// at both of its ends, and each body costs at most one ephemeris call per instant.
class ParallelPairScan {
public:
    ParallelPairScan(EventGeneratorBase& generator, std::vector<BodyPair> pairs, double start,
                     ParallelSelection selection);

    // Samples at t the pairs that may have met since the sample at t0 and calls
    // visit(pair, current, previous) for each, pair by pair; in the fixed-grid mode, every
    // pair.
    template <typename Visit>
    void Step(double t0, double t, Visit&& visit)
    {
        auto sample = [this](std::size_t i, double julDayNbr) {
            return BodyPairPositions{Sample(pairs_[i].First, julDayNbr), Sample(pairs_[i].Second, julDayNbr)};
        };
        walk_.Step(t0, t, sample, QuietDaysOf(),
                   [&](std::size_t i, const BodyPairPositions& now, const BodyPairPositions& before) {
                       visit(pairs_[i], now, before);
                   });
    }

private:
    // Of either declination sum or difference, degrees a day, for each pair: the two bodies'
    // bounds added; 0 when none is known, and in the fixed-grid mode.
    static std::vector<double> BoundsOf(const EventGeneratorBase& generator, const std::vector<BodyPair>& pairs,
                                        bool adaptive)
    {
        std::vector<double> bounds(pairs.size(), 0.0);
        if (!adaptive)
            return bounds;
        const Ephemeris& ephemeris = generator.GetEphemeris();
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const double firstBound = CrossingHorizon::LatitudeSpeedBound(ephemeris, pairs[i].First);
            const double secondBound = CrossingHorizon::LatitudeSpeedBound(ephemeris, pairs[i].Second);
            if (firstBound > 0 && secondBound > 0)
                bounds[i] = firstBound + secondBound;
        }
        return bounds;
    }

    // The pairs at the scan's first sample, straight from the ephemeris.
    auto FirstSample()
    {
        return [this](std::size_t i, double julDayNbr) {
            return generator_.GetBodyPairPositions(julDayNbr, pairs_[i], generator_.GetLocation());
        };
    }

    // The fixed grid, kept as the reference, asks the ephemeris for every pair.
    BodyPosition Sample(const Body& body, double julDayNbr)
    {
        if (adaptive_)
            return samples_.At(body.Nbr(), julDayNbr);
        return generator_.GetEphemeris().GetBodyPos(body.Nbr(), julDayNbr, generator_.GetLocation());
    }

    auto QuietDaysOf() const
    {
        return [this](std::size_t i, const BodyPairPositions& positions, double) {
            if (!(bounds_[i] > 0))
                return 0.0;
            const double difference = std::abs(positions.First.Latitude - positions.Second.Latitude);
            const double sum = std::abs(positions.First.Latitude + positions.Second.Latitude);
            const double gap = selection_ == ParallelSelection::ParallelsOnly        ? difference
                               : selection_ == ParallelSelection::ContraparallelsOnly ? sum
                                                                                      : std::min(difference, sum);
            return CrossingHorizon::QuietDays(gap, bounds_[i]);
        };
    }

    EventGeneratorBase& generator_;
    std::vector<BodyPair> pairs_;
    ParallelSelection selection_;
    BodySampleCache samples_;
    bool adaptive_;
    std::vector<double> bounds_;
    AdaptiveWalk<BodyPairPositions> walk_;
};

inline ParallelPairScan::ParallelPairScan(EventGeneratorBase& generator, std::vector<BodyPair> pairs, double start,
                                          ParallelSelection selection)
    : generator_(generator),
      pairs_(std::move(pairs)),
      selection_(selection),
      samples_(generator.GetEphemeris(), generator.GetLocation()),
      adaptive_(generator.ScanMode() == ScanMode::Adaptive),
      bounds_(BoundsOf(generator_, pairs_, adaptive_)),
      walk_(start, pairs_.size(), FirstSample(), QuietDaysOf())
{
}

}  // namespace orbalt
