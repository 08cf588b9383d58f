#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include "events/Event.h"
#include "events/generators/ScanGrid.h"
#include "events/generators/ScanPiece.h"
#include "events/generators/SearchProgress.h"
#include "events/generators/SearchSplit.h"

namespace orbalt {

// One search run cut into pieces of its sample grid, each piece a work item on the pool,
// all on one lane of their own. Each piece fills its own list; once the last piece is done
// the lists are joined in the order of the pieces, which is the order a single scan would
// have found the events in, then sorted and given their intervals: the list is the single
// scan's, bit for bit.
//
// A cancel stops every piece, and the run ends cancelled with no events; an error in a
// piece stops the others and fails the run with that error (the first one, when several
// pieces fail).
class SplitSearchRun {
public:
    // Scans one piece into its list, on a worker.
    using FindPiece = std::function<void(const ScanPiece& piece, std::vector<Event>& events)>;

    static std::future<std::vector<Event>> Start(const ScanGrid& grid, const SearchSplit& split, FindPiece findPiece,
                                                 std::function<void(int)> progress, std::stop_token token);

    SplitSearchRun(const ScanGrid& grid, std::vector<ScanGrid::Piece> pieces, FindPiece findPiece,
                   std::function<void(int)> progress);
    SplitSearchRun(const SplitSearchRun&) = delete;
    SplitSearchRun& operator=(const SplitSearchRun&) = delete;

private:
    // Stops the run's pieces when the caller's token fires.
    struct StopPieces {
        std::stop_source* Source;
        void operator()() const noexcept { Source->request_stop(); }
    };

    void RunPiece(std::size_t index);
    // A piece is over, with or without an error; the last one completes the run.
    void Finish(std::exception_ptr error) noexcept;
    void Complete() noexcept;

    const ScanGrid grid_;
    const std::vector<ScanGrid::Piece> pieces_;
    const FindPiece findPiece_;
    SearchProgress progress_;
    std::stop_source stop_;
    std::optional<std::stop_callback<StopPieces>> callerStop_;
    std::vector<std::vector<Event>> events_;
    std::promise<std::vector<Event>> result_;

    std::mutex mutex_;
    std::size_t remaining_;
    std::exception_ptr error_;
    bool cancelled_ = false;
};

}  // namespace orbalt
