#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace orbalt {

// The bookkeeping of the adaptive walk over a list of items (bodies, pairs of bodies,
// triads) whose positions a crossing search samples on a grid. For each item it keeps
// where the item was last sampled, its positions there, and until when it needs no
// sample: the search's quietDays(i, positions, julDayNbr) tells for how many days from a
// sample item i cannot have made a crossing (0 when nothing can be said).
//
// A step that ends inside an item's quiet span is not visited for it. Any other step is
// visited with the item's positions at both of its grid samples, the earlier one taken
// afresh when the item skipped it. So every step in which a walk of the whole grid finds a
// crossing is visited with the very same positions, and the events, their order and their
// instants are the grid's. With quiet days always 0 every step visits every item: the
// fixed grid.
//
//     AdaptiveWalk<BodyPosition> walk(piece.First(), bodies.size(), sample, quietDays);
//     piece.Scan([&](double t0, double t) {
//         walk.Step(t0, t, sample, quietDays, [&](std::size_t i, const BodyPosition& now,
//                                                 const BodyPosition& before) { ... });
//     });
//
// sample(i, julDayNbr) gives item i's positions at that instant. An item's quiet days from a
// sample are asked after the step that sampled it was visited.
template <typename Positions>
class AdaptiveWalk {
public:
    // Samples each of `count` items at the first sample `start`, item by item:
    // sample(i, start), then its quiet days from there.
    template <typename Sample, typename QuietDays>
    AdaptiveWalk(double start, std::size_t count, Sample&& sample, QuietDays&& quietDays)
    {
        tracks_.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            Positions positions = sample(i, start);
            const double quietUntil = start + quietDays(i, std::as_const(positions), start);
            tracks_.push_back({start, quietUntil, std::move(positions)});
        }
    }

    // The step from the sample t0 to the sample t: visit(i, positions at t, positions at t0)
    // for each item that may have crossed in it, in list order. beginStep() runs once, at
    // the first item the step visits, before that item's sample at t; not at all when the
    // step visits none.
    template <typename Sample, typename QuietDays, typename BeginStep, typename Visit>
    void Step(double t0, double t, Sample&& sample, QuietDays&& quietDays, BeginStep&& beginStep, Visit&& visit)
    {
        bool begun = false;
        for (std::size_t i = 0; i < tracks_.size(); ++i) {
            Track& track = tracks_[i];
            if (t < track.QuietUntil)
                continue;
            if (track.SampledAt != t0) {
                track.Last = sample(i, t0);
                track.SampledAt = t0;
                track.QuietUntil = t0 + quietDays(i, std::as_const(track.Last), t0);
                if (t < track.QuietUntil)
                    continue;
            }
            if (!begun) {
                beginStep();
                begun = true;
            }
            Positions now = sample(i, t);
            visit(i, std::as_const(now), std::as_const(track.Last));
            track.QuietUntil = t + quietDays(i, std::as_const(now), t);
            track.SampledAt = t;
            track.Last = std::move(now);
        }
    }

    template <typename Sample, typename QuietDays, typename Visit>
    void Step(double t0, double t, Sample&& sample, QuietDays&& quietDays, Visit&& visit)
    {
        Step(t0, t, sample, quietDays, [] {}, visit);
    }

private:
    struct Track {
        double SampledAt;
        double QuietUntil;
        Positions Last;
    };

    std::vector<Track> tracks_;
};

}  // namespace orbalt
