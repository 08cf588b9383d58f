#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "events/generators/IllinoisRootFinder.h"

namespace orbalt {

// The one way a search finds a turn of a curve: a station (a turn of the longitude), an
// extreme of the speed, of the latitude or declination, of the elongation. A scan sees the
// curve's slope change sign over a step, and a root search on the slope refines the instant.
//
// The library's curves are not smooth everywhere: for some seconds a body's speed can take
// another value (the true node's where the Moon's data passes from one piece to the next),
// and a root search that meets such a jump lands on its edge. So every instant found is held
// against the slope a short interval either side of it: at a turn the slope has the signs of
// the turn before and after it, and at the instant itself a value between those two (the
// smooth curve passes through nothing there; a root search's last digits may lie off the
// zero, never off the curve). An instant that fails is a jump, not a turn; the turn the step holds, if any, is then
// looked for apart from the jump, before it and after it, and held against the slope in turn.
class TurnSearch {
public:
    // The short interval either side of an instant, as a share of the scan's step: far longer
    // than a jump lasts, far shorter than the turns of a curve lie apart.
    static constexpr double ShortIntervalShare = 0.1;
    // How many jumps one step may hold before it is taken to hold no turn.
    static constexpr int MaxJumps = 4;

    // The short interval for a step [a, b] (days).
    static double ShortInterval(double a, double b) { return (b - a) * ShortIntervalShare; }

    // The turn in the step [a, b], over which the slope went from fa to fb and turned(fa, fb)
    // holds: refine(a, b, fa, fb) gives the search's own root, slope(t) the slope at an
    // instant (computed over no more than half the short interval, when it is a difference),
    // turned(before, after) whether two values of the slope show the turn looked for. Nothing
    // when the step holds no turn of that kind but a jump.
    template <typename Turned, typename Slope, typename Refine>
    static std::optional<double> Find(double a, double b, double fa, double fb, Turned&& turned, Slope&& slope,
                                      Refine&& refine)
    {
        const double interval = ShortInterval(a, b);
        double root = refine(a, b, fa, fb);
        for (int jumps = 0;; ++jumps) {
            if (IsTurn(root, interval, turned, slope))
                return root;
            if (jumps == MaxJumps)
                return std::nullopt;
            // A jump: the step's turn lies before it or after it, a short interval away.
            const std::pair<double, double> parts[] = {{a, root - interval}, {root + interval, b}};
            bool found = false;
            for (const auto& [low, high] : parts) {
                if (!(low < high))
                    continue;
                const double slopeLow = slope(low);
                const double slopeHigh = slope(high);
                if (!turned(slopeLow, slopeHigh))
                    continue;
                root = IllinoisRootFinder::Solve([&](double x, double, double) { return slope(x); }, low, high,
                                                 slopeLow, slopeHigh, IllinoisRootFinder::Variant::Inside);
                a = low;
                b = high;
                found = true;
                break;
            }
            if (!found)
                return std::nullopt;
        }
    }

    // Whether the curve turns at the instant: the slope a short interval before and after it
    // shows the turn, and at the instant it lies between those two (or beneath what a root
    // search resolves).
    template <typename Turned, typename Slope>
    static bool IsTurn(double instant, double interval, Turned&& turned, Slope&& slope)
    {
        const double before = slope(instant - interval);
        const double after = slope(instant + interval);
        if (!turned(before, after))
            return false;
        const double at = slope(instant);
        return std::fabs(at) < IllinoisRootFinder::ValueTolerance ||
               (std::min(before, after) <= at && at <= std::max(before, after));
    }
};

}  // namespace orbalt
