#pragma once

#include <algorithm>
#include <optional>

namespace orbalt {

// Where a walk from one phenomenon to the next stands: the instant its next search starts
// from, and the phenomenon that search found, once it has been made (`Timing` holds the
// phenomenon's JulianDayNbr and, in the member `KindOf`, its kind). Two walks go on alike
// once they have found the same next phenomenon, whatever instants they searched from, so
// only that is compared; a walk that searched and found nothing has reached its end.
template <typename Timing, auto KindOf>
struct NextPhenomenon {
    double From = 0.0;
    std::optional<Timing> Next;
    bool Searched = false;

    bool operator==(const NextPhenomenon& other) const
    {
        if (Searched != other.Searched || Next.has_value() != other.Next.has_value())
            return false;
        return !Next || (Next->JulianDayNbr == other.Next->JulianDayNbr && (*Next).*KindOf == (*other.Next).*KindOf);
    }

    // The step of the grid a split walk over [first, last] measures its progress on: `step`,
    // or the whole window when it is shorter, so that even a short window has a step to
    // walk (first + (last - first) is last itself for two instants this close). Call only
    // for a window that is not empty.
    static double StepOver(double first, double last, double step) { return std::min(step, last - first); }
};

}  // namespace orbalt
