#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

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
                     ParallelSelection selection)
        : generator_(generator),
          pairs_(std::move(pairs)),
          selection_(selection),
          samples_(generator.GetEphemeris(), generator.GetLocation()),
          adaptive_(generator.ScanMode() == ScanMode::Adaptive)
    {
        previous_ = generator_.GetBodyPairPositions(start, pairs_, generator_.GetLocation());
        current_ = previous_;
        const Ephemeris& ephemeris = generator_.GetEphemeris();
        for (std::size_t i = 0; i < pairs_.size(); ++i) {
            Track track{start, start, 0.0};
            if (adaptive_) {
                const double firstBound = CrossingHorizon::LatitudeSpeedBound(ephemeris, pairs_[i].First);
                const double secondBound = CrossingHorizon::LatitudeSpeedBound(ephemeris, pairs_[i].Second);
                if (firstBound > 0 && secondBound > 0)
                    track.SpeedBound = firstBound + secondBound;
            }
            track.QuietUntil = start + QuietDays(previous_[i], track);
            tracks_.push_back(track);
        }
    }

    // Samples at t the pairs that may have met since the sample at t0 and calls
    // visit(pair, current, previous) for each, pair by pair; in the fixed-grid mode, every
    // pair.
    template <typename Visit>
    void Step(double t0, double t, Visit&& visit)
    {
        for (std::size_t i = 0; i < pairs_.size(); ++i) {
            const BodyPair& pair = pairs_[i];
            Track& track = tracks_[i];
            if (t < track.QuietUntil)
                continue;
            BodyPairPositions& before = previous_[i];
            if (track.SampledAt != t0) {
                before.First = Sample(pair.First, t0);
                before.Second = Sample(pair.Second, t0);
                track.SampledAt = t0;
                track.QuietUntil = t0 + QuietDays(before, track);
                if (t < track.QuietUntil)
                    continue;
            }
            BodyPairPositions& now = current_[i];
            now.First = Sample(pair.First, t);
            now.Second = Sample(pair.Second, t);
            track.SampledAt = t;
            track.QuietUntil = t + QuietDays(now, track);
            visit(pair, std::as_const(now), std::as_const(before));
            before = now;
        }
    }

private:
    // Where a pair was last sampled and until when it needs no sample.
    struct Track {
        double SampledAt;
        double QuietUntil;
        double SpeedBound;  // of either declination sum or difference, degrees a day; 0 when none is known
    };

    // The fixed grid, kept as the reference, asks the ephemeris for every pair.
    BodyPosition Sample(const Body& body, double julDayNbr)
    {
        if (adaptive_)
            return samples_.At(body.Nbr(), julDayNbr);
        return generator_.GetEphemeris().GetBodyPos(body.Nbr(), julDayNbr, generator_.GetLocation());
    }

    double QuietDays(const BodyPairPositions& positions, const Track& track) const
    {
        if (!(track.SpeedBound > 0))
            return 0.0;
        const double difference = std::abs(positions.First.Latitude - positions.Second.Latitude);
        const double sum = std::abs(positions.First.Latitude + positions.Second.Latitude);
        const double gap = selection_ == ParallelSelection::ParallelsOnly        ? difference
                           : selection_ == ParallelSelection::ContraparallelsOnly ? sum
                                                                                  : std::min(difference, sum);
        return CrossingHorizon::QuietDays(gap, track.SpeedBound);
    }

    EventGeneratorBase& generator_;
    std::vector<BodyPair> pairs_;
    ParallelSelection selection_;
    std::vector<BodyPairPositions> previous_;
    std::vector<BodyPairPositions> current_;
    std::vector<Track> tracks_;
    BodySampleCache samples_;
    bool adaptive_;
};

}  // namespace orbalt
