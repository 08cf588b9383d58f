#pragma once

// How to use
// ----------
// How a tab of the date calculator takes dates from the studies. A study sends the selected
// event's date-time (and an events grid the first and last of several selected events) on the
// messenger, on the sender's thread; the receiver tests the tab's switch there and hands the
// dates to the tab on the UI thread:
//
//     receiver_(this, {[this] { return IsReceiverOn(); },
//                      [this](LocalDateTime value, CalculatorReceiver::Target target) { Take(value, target); },
//                      [this](LocalDateTime first, LocalDateTime last) { TakeRange(first, last); }})
//
// A tab without a range handler ignores selections of several events. The single date goes to
// the target of the date box that had focus last (the end date until one has), read when the
// dates are applied. Dispose stops the receiving for good.

#include <atomic>
#include <functional>

#include "base/LocalDateTime.h"

class QObject;

namespace orbalt {

class CalculatorReceiver {
public:
    enum class Target { StartDate = 0, EndDate = 1 };

    struct Handlers {
        // Whether the tab takes dates now; asked on the sender's thread.
        std::function<bool()> IsOn;
        std::function<void(LocalDateTime value, Target target)> TakeDate;
        // None: the tab does not take ranges.
        std::function<void(LocalDateTime first, LocalDateTime last)> TakeRange;
    };

    // owner: the tab's view model, the recipient of the messages; the receiver lives inside it.
    CalculatorReceiver(QObject* owner, Handlers handlers);
    ~CalculatorReceiver();
    CalculatorReceiver(const CalculatorReceiver&) = delete;
    CalculatorReceiver& operator=(const CalculatorReceiver&) = delete;

    Target ReceivingDate() const { return receivingDate_; }
    void SetReceivingDate(Target target) { receivingDate_ = target; }

    // What the messages carry; callable from any thread.
    void ReceiveEventDateTime(const LocalDateTime& value);
    void ReceiveEventRange(const LocalDateTime& first, const LocalDateTime& last);

    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    QObject* owner_;
    Handlers handlers_;
    std::atomic<Target> receivingDate_ = Target::EndDate;
    std::atomic<bool> disposed_ = false;
};

}  // namespace orbalt
