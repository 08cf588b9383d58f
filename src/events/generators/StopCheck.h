#pragma once

#include <cstddef>
#include <functional>
#include <stop_token>
#include <utility>

#include "base/Errors.h"

namespace orbalt {

// Lets the work that follows a scan (joining the pieces, the clean-up filters, the sort,
// the intervals, the copy into a model) end with the cancellation within a bounded amount
// of work: the loops count their items with Step(), and every Stride items the stop is
// looked at. Millions of events pass in a fraction of a second between two looks, and the
// look itself (an atomic load) is lost among the items' own cost.
//
// A default-made check never stops. A check made from a predicate looks at the predicate
// instead of a token, so that a test can fire the stop at a chosen look.
class StopCheck {
public:
    static constexpr std::size_t Stride = 4096;

    StopCheck() = default;
    explicit StopCheck(std::stop_token token) : token_(std::move(token)) {}
    explicit StopCheck(std::function<bool()> stopRequested) : stopRequested_(std::move(stopRequested)) {}

    // Counts one item of work; every Stride items, looks at the stop.
    void Step()
    {
        if (++steps_ < Stride)
            return;
        steps_ = 0;
        Now();
    }

    // Looks at the stop now: raises an OperationCanceledError when it was requested.
    void Now()
    {
        ++looks_;
        if (stopRequested_ ? stopRequested_() : token_.stop_requested())
            throw OperationCanceledError();
    }

    // How often the stop was looked at.
    std::size_t Looks() const { return looks_; }

private:
    std::stop_token token_;
    std::function<bool()> stopRequested_;
    std::size_t steps_ = 0;
    std::size_t looks_ = 0;
};

}  // namespace orbalt
