#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stop_token>
#include <utility>

#include "base/Errors.h"
#include "events/generators/ScanGrid.h"
#include "events/generators/SearchProgress.h"

namespace orbalt {

// The part of a search run's sample grid that one work item scans: whole steps of the
// grid, from the instant First() on. A search takes its bodies' positions at First() and
// scans the piece's steps; the pieces of a run together sample exactly the instants a scan
// of the whole window samples.
class ScanPiece {
public:
    // `checkpoint`, when given, is called after every batch of steps the progress hears of
    // (the run looks there at what the piece has found so far); its error ends the scan.
    // `lane` is the walk of a run that holds several side by side the piece belongs to.
    ScanPiece(const ScanGrid& grid, ScanGrid::Piece piece, SearchProgress& progress, std::stop_token token,
              std::function<void()> checkpoint = {}, std::size_t lane = 0)
        : grid_(grid),
          piece_(piece),
          progress_(progress),
          token_(std::move(token)),
          checkpoint_(std::move(checkpoint)),
          lane_(lane)
    {
    }

    // The instant of the piece's first sample, where its scan starts from.
    double First() const { return piece_.First.From; }
    // The instant of the piece's last sample (First() when the piece has no steps).
    double Last() const
    {
        if (piece_.Steps == 0)
            return First();
        ScanGrid::Step step = piece_.First;
        for (std::size_t i = 1; i < piece_.Steps; ++i)
            step = grid_.Next(step);
        return step.To;
    }
    const std::stop_token& Token() const { return token_; }
    // Which of the run's walks the piece belongs to (see ChainedSearchRun's Lanes).
    std::size_t Lane() const { return lane_; }
    // Raises an OperationCanceledError when the token has fired: every step of a run looks
    // here, the steps of a walk that finds a piece's state at its start too.
    void ThrowIfStopped() const
    {
        if (token_.stop_requested())
            throw OperationCanceledError();
    }

    // Calls sample(previous t, t) for each step of the piece; after each sample raises an
    // OperationCanceledError when the token has fired, and adds the step to the progress.
    template <typename Sample>
    void Scan(Sample&& sample) const;

private:
    const ScanGrid& grid_;
    ScanGrid::Piece piece_;
    SearchProgress& progress_;
    std::stop_token token_;
    std::function<void()> checkpoint_;
    std::size_t lane_;
};

template <typename Sample>
void ScanPiece::Scan(Sample&& sample) const
{
    // The progress hears of the steps in batches of about a thousandth of the run: a
    // report per step would have the pieces queue on its lock.
    const std::size_t batch = std::max<std::size_t>(1, progress_.TotalSteps() / 1000);
    std::size_t pendingSteps = 0;
    double pendingDays = 0.0;
    ScanGrid::Step step = piece_.First;
    for (std::size_t i = 0; i < piece_.Steps; ++i, step = grid_.Next(step)) {
        sample(step.From, step.To);
        ThrowIfStopped();
        ++pendingSteps;
        pendingDays += step.To - step.From;
        if (pendingSteps == batch || i + 1 == piece_.Steps) {
            progress_.Add(pendingSteps, pendingDays);
            pendingSteps = 0;
            pendingDays = 0.0;
            if (checkpoint_)
                checkpoint_();
        }
    }
}

}  // namespace orbalt
