#include "events/generators/SearchProgress.h"

#include <algorithm>
#include <utility>

#include "base/NumberFormat.h"

namespace orbalt {

SearchProgress::SearchProgress(std::function<void(int)> callback, std::size_t totalSteps, double totalDays)
    : callback_(std::move(callback)), totalSteps_(totalSteps), totalDays_(totalDays)
{
}

void SearchProgress::Add(std::size_t steps, double days)
{
    std::lock_guard lock(mutex_);
    doneSteps_ += steps;
    doneDays_ += days;
    // The days add up in another order than they were scanned, so the sum may come out a
    // hair either side of the window's length: only the count of steps says the run is done.
    const int percent =
        doneSteps_ >= totalSteps_ + extraSteps_
            ? 100
            : std::min(99, Rounding::ToInt32Saturating(doneDays_ * 100.0 / (totalDays_ + extraDays_)));
    if (percent <= lastPercent_)
        return;
    lastPercent_ = percent;
    if (callback_)
        callback_(percent);
}

void SearchProgress::Extend(std::size_t steps, double days)
{
    std::lock_guard lock(mutex_);
    extraSteps_ += steps;
    extraDays_ += days;
}

}  // namespace orbalt
