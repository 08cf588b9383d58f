#pragma once

#include <cstddef>

namespace orbalt {

// How a crossing search cuts its window into work items. A piece has at least
// MinStepsPerPiece steps of the grid, so that a short study stays one item (the start of an
// item costs about what a few dozen steps do); a long one gets up to PiecesPerWorker items
// per worker of the pool, so that the pieces even out across the workers and a study
// started later gets a worker without waiting long. MaxPieces, when set, caps the count
// (1: the whole window is one item).
struct SearchSplit {
    std::size_t MinStepsPerPiece = 2048;
    std::size_t PiecesPerWorker = 4;
    std::size_t MaxPieces = 0;

    static SearchSplit SinglePiece() { return {.MaxPieces = 1}; }
};

}  // namespace orbalt
