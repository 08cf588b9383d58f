/*
 * Walks a scan window by repeated addition and cuts it into runs of steps that can be scanned
 * separately. Counting and cutting both go through FirstStep and Next, so they agree on the steps.
 */
#include "events/generators/ScanGrid.h"

#include <algorithm>

#include "base/Errors.h"

namespace orbalt {

ScanGrid::ScanGrid(double first, double last, double step) : first_(first), last_(last), step_(step)
{
    // Written as a negation so that NaN is refused too.
    if (!(step > 0))
        throw ArgumentOutOfRangeError("The scan step must be a positive number of days.", "step");
}

std::size_t ScanGrid::StepCount() const
{
    std::size_t count = 0;
    // Counted by walking, since rounding in the additions could make a division disagree.
    for (Step step = FirstStep(); Holds(step); step = Next(step))
        ++count;
    return count;
}

std::vector<ScanGrid::Piece> ScanGrid::Cut(std::size_t maxPieces, std::size_t minSteps) const
{
    const std::size_t total = StepCount();
    const std::size_t byLength = std::max<std::size_t>(1, total / std::max<std::size_t>(1, minSteps));
    const std::size_t count = std::clamp<std::size_t>(byLength, 1, std::max<std::size_t>(1, maxPieces));
    // Rounded up: 11 steps with maxPieces 3 and minSteps 2 give 3 pieces of 4, 4 and 3.
    const std::size_t perPiece = std::max<std::size_t>(1, (total + count - 1) / count);

    std::vector<Piece> pieces;
    pieces.reserve(count);
    Step step = FirstStep();
    std::size_t index = 0;
    // Walks the grid by the same additions as a scan, so each piece starts on the very
    // instants the whole scan reaches there.
    while (index < total) {
        Piece piece{step, std::min(perPiece, total - index)};
        for (std::size_t i = 0; i < piece.Steps; ++i)
            step = Next(step);
        index += piece.Steps;
        pieces.push_back(piece);
    }
    if (pieces.empty())
        pieces.push_back({FirstStep(), 0});
    return pieces;
}

}  // namespace orbalt
