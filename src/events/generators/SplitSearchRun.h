#pragma once

#include <functional>
#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "events/Event.h"
#include "events/generators/ScanGrid.h"
#include "events/generators/ScanPiece.h"
#include "events/generators/SearchSplit.h"

namespace orbalt {

// One search run cut into pieces of its sample grid, each piece a work item on the pool,
// all on one lane of their own: a ChainedSearchRun whose scan carries nothing from step to
// step. Each piece fills its own list; once the last piece is done the lists are joined in
// the order of the pieces, which is the order a single scan would have found the events
// in, then sorted and given their intervals: the list is the single scan's, bit for bit.
//
// A cancel stops every piece, and the run ends cancelled with no events; an error in a
// piece stops the others and fails the run with that error (the first one, when several
// pieces fail).
class SplitSearchRun {
public:
    // Scans one piece into its list, on a worker.
    using FindPiece = std::function<void(const ScanPiece& piece, std::vector<Event>& events)>;

    SplitSearchRun() = delete;

    static TaskFuture<std::vector<Event>> Start(const ScanGrid& grid, const SearchSplit& split, FindPiece findPiece,
                                                std::function<void(int)> progress, std::stop_token token);
};

}  // namespace orbalt
