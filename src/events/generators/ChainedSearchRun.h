#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/SystemMemory.h"
#include "base/TaskFuture.h"
#include "base/TaskPromise.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "events/Event.h"
#include "events/generators/RunMemoryGuard.h"
#include "events/generators/ScanGrid.h"
#include "events/generators/ScanPiece.h"
#include "events/generators/SearchProgress.h"
#include "events/generators/SearchSplit.h"
#include "events/generators/StopCheck.h"

namespace orbalt {

// A search run cut into pieces of its sample grid whose scan carries a state from step to
// step: the stage each body's cycle has reached, the next phenomenon a walk will meet. Each
// piece finds its own state at its start (a warm-up over the steps before it, reporting
// nothing), then scans its own steps into its own list. Once every piece is done, each
// piece's state at its start is compared with the state the piece before it ended in;
// where they differ (a warm-up too short for what was under way there), those pieces are
// scanned again from the earlier pieces' end states, on all the workers, until every
// boundary matches (see NextRound). The lists, joined by `Finish`, are then the single
// scan's, bit for bit, whatever the warm-up.
//
// Progress counts the pieces' own steps and those of every piece scanned again, and reaches
// 100 only once every boundary matches; a cancel stops every piece and ends the run with
// the cancellation; the first error of a piece fails the run. The pieces tell a
// RunMemoryGuard what they find as they go, so that a run that would fill the machine's
// memory fails instead, with the count it had reached. The memory of a large run that ended
// goes back to the system.
template <typename Item, typename State>
class ChainedSearchRun : public std::enable_shared_from_this<ChainedSearchRun<Item, State>> {
public:
    // What turns the pieces' lists into the run's result: called with the run's stop token,
    // or, made from a callable that takes only the lists, without it.
    class FinishPieces {
    public:
        using Function = std::function<std::vector<Event>(std::vector<std::vector<Item>>&, std::stop_token)>;

        FinishPieces() = default;
        template <typename F>
            requires std::is_invocable_r_v<std::vector<Event>, F&, std::vector<std::vector<Item>>&, std::stop_token>
        FinishPieces(F finish) : finish_(std::move(finish))
        {
        }
        template <typename F>
            requires(!std::is_invocable_v<F&, std::vector<std::vector<Item>>&, std::stop_token> &&
                     std::is_invocable_r_v<std::vector<Event>, F&, std::vector<std::vector<Item>>&>)
        FinishPieces(F finish)
            : finish_([finish = std::move(finish)](std::vector<std::vector<Item>>& pieces, std::stop_token) mutable {
                  return finish(pieces);
              })
        {
        }

        std::vector<Event> operator()(std::vector<std::vector<Item>>& pieces, std::stop_token token) const
        {
            return finish_(pieces, std::move(token));
        }

    private:
        Function finish_;
    };

    struct Search {
        // The state at the window's first sample, where the single scan starts.
        State Initial;
        // How many walks the run holds side by side, each over the whole window from Initial
        // (one for each body, when the bodies' walks do not depend on each other): each is
        // cut into pieces of its own, with a state of its own, and ScanPiece::Lane() tells a
        // piece's Scan and WarmUp its walk. A walk's pieces are scanned again only where its
        // own boundaries disagree, side by side with the other walks', and the pieces' lists
        // come to Finish walk by walk, each in the order of its pieces.
        std::size_t Lanes = 1;
        // How many steps of the grid before its first a piece scans to find its state.
        std::size_t WarmUpSteps = 0;
        // Scans a piece's steps from `state`, leaving the state at its last sample.
        std::function<void(const ScanPiece& piece, State& state, std::vector<Item>& items)> Scan;
        // Optional: turns the initial state into the state at the piece's first sample. By
        // default the warm-up steps (none when the piece starts the window) are scanned and
        // what they find is dropped.
        std::function<void(const ScanPiece& piece, const ScanPiece* warmUp, State& state)> WarmUp;
        // Joins the pieces' lists, in the order of the pieces, into the run's result. Given
        // the run's stop token, it looks at it as it goes (see StopCheck).
        FinishPieces Finish;
    };

    static TaskFuture<std::vector<Event>> Start(const ScanGrid& grid, const SearchSplit& split, Search search,
                                                std::function<void(int)> progress, std::stop_token token)
    {
        if (token.stop_requested()) {
            return TaskFuture<std::vector<Event>>::Failed(std::make_exception_ptr(OperationCanceledError()));
        }
        const std::size_t workers = static_cast<std::size_t>(std::max(1, SwissEphemerisThreadPool::WorkerCount()));
        std::size_t maxPieces = std::max<std::size_t>(1, split.PiecesPerWorker) * workers;
        if (split.MaxPieces > 0)
            maxPieces = std::min(maxPieces, split.MaxPieces);
        const std::size_t lanes = std::max<std::size_t>(1, search.Lanes);
        auto run = std::make_shared<ChainedSearchRun>(grid, grid.Cut(maxPieces, split.MinStepsPerPiece), lanes,
                                                      std::move(search), std::move(progress));
        TaskFuture<std::vector<Event>> future = run->result_.get_future();
        run->callerStop_.emplace(token, StopPieces{&run->stop_});
        run->lane_ = SwissEphemerisThreadPool::NewLane();
        for (std::size_t index = 0; index < run->count_; ++index)
            SwissEphemerisThreadPool::Post(
                run->lane_, [run, index] { run->RunPiece(index); },
                [run](std::exception_ptr error) { run->Finish(std::move(error)); }, run->stop_.get_token());
        return future;
    }

    // `pieces` cut one walk; a run of `lanes` walks has as many pieces for each.
    ChainedSearchRun(const ScanGrid& grid, std::vector<ScanGrid::Piece> pieces, std::size_t lanes, Search search,
                     std::function<void(int)> progress)
        : grid_(grid),
          pieces_(std::move(pieces)),
          count_(pieces_.size() * lanes),
          warmUps_(WarmUpPieces(grid, pieces_, search.WarmUpSteps)),
          search_(std::move(search)),
          // One step more than the pieces have: it is done once every boundary matches, so
          // that 100 % is heard only when no piece is left to scan again. A window with no
          // step reports nothing.
          holdsStep_(StepsOf(pieces_) > 0),
          progress_(std::move(progress), StepsOf(pieces_) * lanes + (holdsStep_ ? 1 : 0),
                    (grid.Last() - grid.First()) * static_cast<double>(lanes)),
          items_(count_),
          told_(count_),
          atStart_(count_),
          atEnd_(count_),
          remaining_(count_),
          scanned_(count_, false),
          counted_(count_, false)
    {
    }
    ChainedSearchRun(const ChainedSearchRun&) = delete;
    ChainedSearchRun& operator=(const ChainedSearchRun&) = delete;

private:
    // The steps of a progress nobody hears: so many that its scans report in rare batches.
    static constexpr std::size_t QuietSteps = std::size_t(1) << 40;
    // A run whose items took this much gives the freed memory back to the system when it ends.
    static constexpr std::size_t ReleaseAfterBytes = std::size_t(64) << 20;

    // What a piece's list and its items hold, as told to the guard so far.
    struct Told {
        std::size_t Items = 0;
        std::size_t Capacity = 0;
    };

    struct StopPieces {
        std::stop_source* Source;
        void operator()() const noexcept { Source->request_stop(); }
    };

    static std::size_t StepsOf(const std::vector<ScanGrid::Piece>& pieces)
    {
        std::size_t steps = 0;
        for (const ScanGrid::Piece& piece : pieces)
            steps += piece.Steps;
        return steps;
    }

    // The piece of the walk the run's piece `index` is, and the walk.
    std::size_t Cut(std::size_t index) const { return index % pieces_.size(); }
    std::size_t Lane(std::size_t index) const { return index / pieces_.size(); }
    // Whether the piece has a piece of its walk before it, whose end state it must start from.
    bool HasPieceBefore(std::size_t index) const { return Cut(index) > 0; }

    // For each piece, the run of grid steps just before it that its warm-up scans: up to
    // `warmUpSteps` of them, found by walking the grid with the scan's own additions.
    static std::vector<std::optional<ScanGrid::Piece>> WarmUpPieces(const ScanGrid& grid,
                                                                   const std::vector<ScanGrid::Piece>& pieces,
                                                                   std::size_t warmUpSteps)
    {
        std::vector<std::optional<ScanGrid::Piece>> warmUps(pieces.size());
        if (warmUpSteps == 0)
            return warmUps;
        std::vector<std::size_t> firstIndex(pieces.size());
        std::size_t index = 0;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            firstIndex[k] = index;
            index += pieces[k].Steps;
        }
        // The pieces' warm-ups start in the order of the pieces: one walk finds them all.
        ScanGrid::Step step = grid.FirstStep();
        std::size_t at = 0;
        for (std::size_t k = 1; k < pieces.size(); ++k) {
            const std::size_t from = firstIndex[k] - std::min(firstIndex[k], warmUpSteps);
            for (; at < from; ++at)
                step = grid.Next(step);
            warmUps[k] = ScanGrid::Piece{step, firstIndex[k] - from};
        }
        return warmUps;
    }

    // Tells the guard what the piece's list gained since the last time; on the piece's worker.
    void TellMemory(std::size_t index)
    {
        const std::vector<Item>& items = items_[index];
        Told& told = told_[index];
        if (items.size() < told.Items)
            told.Items = items.size();
        std::size_t bytes = 0;
        for (std::size_t k = told.Items; k < items.size(); ++k)
            bytes += RunMemoryGuard::HeapBytesOf(items[k]);
        if (items.capacity() > told.Capacity)
            bytes += (items.capacity() - told.Capacity) * sizeof(Item);
        const std::size_t added = items.size() - told.Items;
        told = {items.size(), std::max(told.Capacity, items.capacity())};
        memory_.Add(added, bytes);
    }

    void RunPiece(std::size_t index)
    {
        std::vector<Item> dropped;
        State state = search_.Initial;
        const ScanPiece piece(grid_, pieces_[Cut(index)], progress_, stop_.get_token(),
                              [this, index] { TellMemory(index); }, Lane(index));
        if (HasPieceBefore(index)) {
            // The warm-up's steps are not the run's progress.
            SearchProgress quiet(nullptr, QuietSteps, 1.0);
            std::optional<ScanPiece> warmUp;
            const std::optional<ScanGrid::Piece>& warmUpPiece = warmUps_[Cut(index)];
            if (warmUpPiece && warmUpPiece->Steps > 0)
                warmUp.emplace(grid_, *warmUpPiece, quiet, stop_.get_token(), std::function<void()>{}, Lane(index));
            if (search_.WarmUp)
                search_.WarmUp(piece, warmUp ? &*warmUp : nullptr, state);
            else if (warmUp)
                search_.Scan(*warmUp, state, dropped);
        }
        atStart_[index] = state;
        items_[index].reserve(64);
        search_.Scan(piece, state, items_[index]);
        TellMemory(index);
        atEnd_[index] = std::move(state);
        CountRescansBeside(index);
    }

    // Once a piece is scanned, a boundary beside it whose other piece is scanned too is
    // checked at once: a piece to scan again joins the progress's total while the other
    // pieces still run, so the progress grows on through the rescans instead of standing
    // at 99 % for them.
    void CountRescansBeside(std::size_t index)
    {
        std::lock_guard lock(mutex_);
        scanned_[index] = true;
        for (std::size_t k : {index, index + 1})
            if (k < count_ && HasPieceBefore(k) && scanned_[k - 1] && scanned_[k] && !(*atStart_[k] == *atEnd_[k - 1]))
                CountRescan(k);
    }

    // Puts a scan of the piece still to come into the progress's total, once.
    void CountRescan(std::size_t k)
    {
        if (counted_[k])
            return;
        counted_[k] = true;
        progress_.Extend(pieces_[Cut(k)].Steps, DaysOf(pieces_[Cut(k)]));
    }

    // The pieces whose state at their start is not the state the piece before them ended in.
    std::vector<std::size_t> Unmatched() const
    {
        std::vector<std::size_t> unmatched;
        for (std::size_t k = 0; k < count_; ++k)
            if (HasPieceBefore(k) && !(*atStart_[k] == *atEnd_[k - 1]))
                unmatched.push_back(k);
        return unmatched;
    }

    // Scans the piece again from `state`, the state the piece before it ended in when the
    // round began; on a worker.
    void Rescan(std::size_t index, State state)
    {
        {
            // Its scan is under way: a later round that scans it again counts anew.
            std::lock_guard lock(mutex_);
            counted_[index] = false;
        }
        atStart_[index] = state;
        items_[index].clear();
        const ScanPiece piece(grid_, pieces_[Cut(index)], progress_, stop_.get_token(),
                              [this, index] { TellMemory(index); }, Lane(index));
        search_.Scan(piece, state, items_[index]);
        TellMemory(index);
        atEnd_[index] = std::move(state);
    }

    // Once the pieces of a round are done: ends the run when every boundary matches, else
    // starts the next round of rescans. Every unmatched piece is scanned again at once, on
    // all the workers, each from the state its predecessor ended in: the first of each
    // stretch of unmatched pieces starts from the single scan's state and comes out right,
    // and the others do too wherever the scan falls into step with the single one within
    // the piece before them (a walk that meets the same next phenomenon, a cycle back at its
    // start). Where it never does, a round puts right only the first piece of each stretch
    // and scans all the others for nothing; so once a round leaves more than half of the
    // pieces it began with unmatched, the rest is scanned one piece after another, from the
    // first unmatched on, in each walk of the run (the walks side by side). Each round at once thus at least halves what is left, and together
    // they scan no more than twice the pieces first found unmatched; where the scan never
    // falls into step, in one stretch or in several, each of those pieces is scanned again
    // about twice, not once for every piece before it in its stretch. After each round every
    // boundary is checked again, so that a piece whose predecessor changed is scanned again
    // too: the joined lists are the single scan's.
    void NextRound() noexcept
    {
        std::vector<std::pair<std::size_t, State>> rescans;
        try {
            std::vector<std::size_t> unmatched = Unmatched();
            if (unmatched.empty()) {
                // The boundaries all match: the step the progress held back for them is done.
                if (holdsStep_)
                    progress_.Add(1, 0.0);
                Complete();
                return;
            }
            // The first unmatched piece of each walk.
            std::vector<std::size_t> firsts;
            for (std::size_t k : unmatched)
                if (firsts.empty() || Lane(firsts.back()) != Lane(k))
                    firsts.push_back(k);
            if (allAtOnce_ && rounds_ > 0 && 2 * unmatched.size() > lastUnmatched_) {
                allAtOnce_ = false;
                // From here each piece of a walk from its first unmatched on may have to be
                // scanned again: the total counts them all, and the rest is there at the end.
                for (std::size_t first : firsts)
                    for (std::size_t k = first; k < count_ && Lane(k) == Lane(first); ++k)
                        CountRescan(k);
            }
            lastUnmatched_ = unmatched.size();
            // One piece after another in each walk, the walks side by side.
            if (!allAtOnce_)
                unmatched = std::move(firsts);
            for (std::size_t k : unmatched) {
                CountRescan(k);
                // Taken before any rescan of the round starts, which may change the state a
                // piece before ended in.
                rescans.emplace_back(k, *atEnd_[k - 1]);
            }
        } catch (...) {
            error_ = std::current_exception();
        }
        // Completed once the handler is over: the error is then held by this run alone, and
        // handed over whole.
        if (error_) {
            Complete();
            return;
        }
        ++rounds_;
        {
            std::lock_guard lock(mutex_);
            remaining_ = rescans.size();
        }
        auto self = this->shared_from_this();
        for (auto& [index, state] : rescans)
            SwissEphemerisThreadPool::Post(
                lane_, [self, index, state = std::move(state)] { self->Rescan(index, state); },
                [self](std::exception_ptr error) { self->Finish(std::move(error)); }, stop_.get_token());
    }

    // The days from the piece's first sample to its last.
    double DaysOf(const ScanGrid::Piece& piece) const
    {
        if (piece.Steps == 0)
            return 0.0;
        ScanGrid::Step step = piece.First;
        for (std::size_t i = 1; i < piece.Steps; ++i)
            step = grid_.Next(step);
        return step.To - piece.First.From;
    }

    void Finish(std::exception_ptr error) noexcept
    {
        {
            std::lock_guard lock(mutex_);
            if (error) {
                bool cancel = false;
                try {
                    std::rethrow_exception(error);
                } catch (const OperationCanceledError&) {
                    cancel = true;
                } catch (...) {
                }
                if (cancel) {
                    cancelled_ = true;
                } else if (!error_) {
                    error_ = std::move(error);
                    stop_.request_stop();
                }
            }
            if (--remaining_ > 0)
                return;
        }
        // Every piece of the round is over: nothing else touches the lists now.
        if (error_ || cancelled_) {
            Complete();
            return;
        }
        NextRound();
    }

    // Ends the run's future. A piece's error is moved into it: the run keeps no reference to
    // an error it hands over, so the error is freed where it is taken.
    void Complete() noexcept
    {
        std::exception_ptr failure = std::move(error_);
        if (!failure) {
            try {
                if (cancelled_ || stop_.stop_requested())
                    throw OperationCanceledError();
                // A cancel that comes once the pieces are done ends the run all the same:
                // the join, the clean-up and the sort look at the token as they go, and
                // what they made is not handed on when it came at their very end.
                std::vector<Event> events = search_.Finish(items_, stop_.get_token());
                if (stop_.stop_requested())
                    throw OperationCanceledError();
                result_.set_value(std::move(events));
            } catch (...) {
                failure = std::current_exception();
            }
        }
        try {
            if (failure)
                result_.set_exception(std::move(failure));
        } catch (const std::future_error&) {
            // The future was already ended: nothing is left to tell.
        }
        // What the pieces found and nobody took goes now, not with the last work item.
        std::vector<std::vector<Item>>().swap(items_);
        if (memory_.Bytes() >= ReleaseAfterBytes)
            SystemMemory::ReleaseFreeMemory();
    }

    const ScanGrid grid_;
    // The pieces of one walk; the run's pieces are those of each walk in turn.
    const std::vector<ScanGrid::Piece> pieces_;
    const std::size_t count_;
    const std::vector<std::optional<ScanGrid::Piece>> warmUps_;
    const Search search_;
    const bool holdsStep_;
    SearchProgress progress_;
    std::stop_source stop_;
    std::optional<std::stop_callback<StopPieces>> callerStop_;
    std::uint64_t lane_ = 0;
    std::vector<std::vector<Item>> items_;
    std::vector<Told> told_;
    RunMemoryGuard memory_;
    std::vector<std::optional<State>> atStart_;
    std::vector<std::optional<State>> atEnd_;
    TaskPromise<std::vector<Event>> result_;

    std::mutex mutex_;
    std::size_t remaining_;
    std::exception_ptr error_;
    bool cancelled_ = false;
    // Which pieces' first scans are done, and which pieces have a scan still to come in the
    // progress's total.
    std::vector<bool> scanned_;
    std::vector<bool> counted_;
    // The rounds of rescans so far, how many pieces the last one began with, and whether
    // the rounds still rescan every unmatched piece at once.
    std::size_t rounds_ = 0;
    std::size_t lastUnmatched_ = 0;
    bool allAtOnce_ = true;
};

// The state of a scan whose steps depend on nothing before them.
struct NoScanState {
    bool operator==(const NoScanState&) const = default;
};

// Moves the pieces' lists into one, in the order of the pieces; a stop seen on the way
// raises the cancellation.
template <typename Item>
std::vector<Item> JoinInOrder(std::vector<std::vector<Item>>& pieces, StopCheck stop = {})
{
    std::size_t count = 0;
    for (const auto& piece : pieces)
        count += piece.size();
    std::vector<Item> joined;
    joined.reserve(count);
    for (auto& piece : pieces)
        for (Item& item : piece) {
            stop.Step();
            joined.push_back(std::move(item));
        }
    pieces.clear();
    return joined;
}

// Starts a chained run over the grid of `step` days on [first, last]; a grid that cannot be
// made (a step that is not a positive number of days) fails the returned future.
template <typename Item, typename State>
TaskFuture<std::vector<Event>> StartChainedSearch(double first, double last, double step, const SearchSplit& split,
                                                  typename ChainedSearchRun<Item, State>::Search search,
                                                  std::function<void(int)> progress, std::stop_token token)
{
    std::optional<ScanGrid> grid;
    try {
        grid.emplace(first, last, step);
    } catch (...) {
        return TaskFuture<std::vector<Event>>::Failed(std::current_exception());
    }
    return ChainedSearchRun<Item, State>::Start(*grid, split, std::move(search), std::move(progress),
                                                std::move(token));
}

}  // namespace orbalt
