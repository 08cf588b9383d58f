#pragma once

#include <cstddef>
#include <functional>
#include <mutex>

namespace orbalt {

// The progress of one search run whose steps are scanned on several workers at once. The
// pieces add the steps they have scanned and the days these covered; the callback hears
// whole percents of the days covered, only growing, called one at a time, and 100 only
// once every step of the run is scanned. A run that finds more work to do once under way
// (pieces to scan again) extends its total, so that it never shows more done than it is.
class SearchProgress {
public:
    SearchProgress(std::function<void(int)> callback, std::size_t totalSteps, double totalDays);
    SearchProgress(const SearchProgress&) = delete;
    SearchProgress& operator=(const SearchProgress&) = delete;

    // From any thread. The callback runs on the caller's thread; its error reaches the caller.
    void Add(std::size_t steps, double days);

    // Adds work found once the run is under way: the percent already heard stays until the
    // done part of the larger total passes it. From any thread.
    void Extend(std::size_t steps, double days);

    // The steps the run was started with (the pieces report in batches of a thousandth).
    std::size_t TotalSteps() const { return totalSteps_; }

private:
    std::function<void(int)> callback_;
    const std::size_t totalSteps_;
    const double totalDays_;

    std::mutex mutex_;
    std::size_t extraSteps_ = 0;
    double extraDays_ = 0.0;
    std::size_t doneSteps_ = 0;
    double doneDays_ = 0.0;
    int lastPercent_ = 0;
};

}  // namespace orbalt
