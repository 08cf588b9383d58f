#include "events/generators/SplitSearchRun.h"

#include <utility>

#include "base/TaskFuture.h"
#include "events/generators/ChainedSearchRun.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

TaskFuture<std::vector<Event>> SplitSearchRun::Start(const ScanGrid& grid, const SearchSplit& split,
                                                     FindPiece findPiece, std::function<void(int)> progress,
                                                     std::stop_token token)
{
    using Run = ChainedSearchRun<Event, NoScanState>;
    Run::Search search;
    search.Scan = [findPiece = std::move(findPiece)](const ScanPiece& piece, NoScanState&,
                                                     std::vector<Event>& events) { findPiece(piece, events); };
    search.Finish = [](std::vector<std::vector<Event>>& pieces, std::stop_token token) {
        std::vector<Event> events = JoinInOrder(pieces, StopCheck(token));
        EventGeneratorBase::PostProcessEvents(events, StopCheck(token));
        return events;
    };
    return Run::Start(grid, split, std::move(search), std::move(progress), std::move(token));
}

}  // namespace orbalt
