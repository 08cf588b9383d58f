#include "events/generators/SplitSearchRun.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/Errors.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

namespace {

std::size_t StepsOf(const std::vector<ScanGrid::Piece>& pieces)
{
    std::size_t steps = 0;
    for (const ScanGrid::Piece& piece : pieces)
        steps += piece.Steps;
    return steps;
}

}  // namespace

std::future<std::vector<Event>> SplitSearchRun::Start(const ScanGrid& grid, const SearchSplit& split,
                                                      FindPiece findPiece, std::function<void(int)> progress,
                                                      std::stop_token token)
{
    if (token.stop_requested()) {
        std::promise<std::vector<Event>> cancelled;
        cancelled.set_exception(std::make_exception_ptr(OperationCanceledError()));
        return cancelled.get_future();
    }
    const std::size_t workers = static_cast<std::size_t>(std::max(1, SwissEphemerisThreadPool::WorkerCount()));
    std::size_t maxPieces = std::max<std::size_t>(1, split.PiecesPerWorker) * workers;
    if (split.MaxPieces > 0)
        maxPieces = std::min(maxPieces, split.MaxPieces);
    auto run = std::make_shared<SplitSearchRun>(grid, grid.Cut(maxPieces, split.MinStepsPerPiece),
                                                std::move(findPiece), std::move(progress));
    std::future<std::vector<Event>> future = run->result_.get_future();
    run->callerStop_.emplace(token, StopPieces{&run->stop_});

    const std::uint64_t lane = SwissEphemerisThreadPool::NewLane();
    for (std::size_t index = 0; index < run->pieces_.size(); ++index)
        SwissEphemerisThreadPool::Post(
            lane, [run, index] { run->RunPiece(index); },
            [run](std::exception_ptr error) { run->Finish(std::move(error)); }, run->stop_.get_token());
    return future;
}

SplitSearchRun::SplitSearchRun(const ScanGrid& grid, std::vector<ScanGrid::Piece> pieces, FindPiece findPiece,
                               std::function<void(int)> progress)
    : grid_(grid),
      pieces_(std::move(pieces)),
      findPiece_(std::move(findPiece)),
      progress_(std::move(progress), StepsOf(pieces_), grid.Last() - grid.First()),
      events_(pieces_.size()),
      remaining_(pieces_.size())
{
}

void SplitSearchRun::RunPiece(std::size_t index)
{
    std::vector<Event>& events = events_[index];
    events.reserve(64);
    findPiece_(ScanPiece(grid_, pieces_[index], progress_, stop_.get_token()), events);
}

void SplitSearchRun::Finish(std::exception_ptr error) noexcept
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
    Complete();
}

void SplitSearchRun::Complete() noexcept
{
    // Every piece is over: nothing else touches the lists now.
    try {
        if (error_) {
            result_.set_exception(error_);
            return;
        }
        if (cancelled_) {
            result_.set_exception(std::make_exception_ptr(OperationCanceledError()));
            return;
        }
        std::size_t count = 0;
        for (const auto& piece : events_)
            count += piece.size();
        std::vector<Event> events;
        events.reserve(count);
        for (auto& piece : events_)
            std::move(piece.begin(), piece.end(), std::back_inserter(events));
        events_.clear();
        EventGeneratorBase::PostProcessEvents(events);
        result_.set_value(std::move(events));
    } catch (...) {
        try {
            result_.set_exception(std::current_exception());
        } catch (...) {
            // The promise was already satisfied: nothing is left to tell.
        }
    }
}

}  // namespace orbalt
