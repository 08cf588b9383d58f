#pragma once

#include <cstddef>
#include <vector>

namespace orbalt {

// The sample grid of a fixed-step scan over [first, last]: samples from first + step on,
// each the previous one plus the step, the last step cut short to land on `last`. A window
// shorter than one step has no steps. The samples are made by that same addition wherever
// a scan starts, so a scan begun at any step of the grid samples exactly the instants a
// scan of the whole window samples there.
class ScanGrid {
public:
    // One step: the samples at its start and end.
    struct Step {
        double From;
        double To;
    };
    // A run of whole steps of the grid: its first step and how many.
    struct Piece {
        Step First;
        std::size_t Steps;
    };

    // A step that is not a positive number of days raises an ArgumentOutOfRangeError.
    ScanGrid(double first, double last, double step);

    double First() const { return first_; }
    double Last() const { return last_; }

    Step FirstStep() const { return {first_, first_ + step_}; }
    bool Holds(const Step& step) const { return step.To <= last_; }
    Step Next(const Step& step) const
    {
        const double t = step.To;
        return {t, (step_ > last_ - t && last_ - t > 0) ? last_ : t + step_};
    }

    std::size_t StepCount() const;
    // The grid cut into at most `maxPieces` runs of equal numbers of steps (the last may
    // have fewer), none shorter than `minSteps` unless the whole grid is: always at least
    // one piece, of no steps when the grid has none.
    std::vector<Piece> Cut(std::size_t maxPieces, std::size_t minSteps) const;

private:
    double first_;
    double last_;
    double step_;
};

}  // namespace orbalt
