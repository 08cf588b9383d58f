#pragma once

// How to use
// ----------
// A window that closes waits for its own work (a save still writing, an import) to end first,
// without blocking the UI thread:
//
//     QCoro::Task<bool> waited = BusyWait::WhileBusy(this, [this] { return saving_->IsRunning(); });
//     if (!co_await std::move(waited))
//         co_return;   // the object went meanwhile
//
// The test is asked again from the event loop every few milliseconds (a timer, not the work's
// signal, wakes the wait, so that it ends even when the owner goes meanwhile) and never once
// the owner is gone.

#include <functional>

#include <QCoro/QCoroTask>

class QObject;

namespace orbalt {

class BusyWait {
public:
    BusyWait() = delete;

    // Ends when busy() is false or when owner is destroyed: true while owner is still there.
    static QCoro::Task<bool> WhileBusy(QObject* owner, std::function<bool()> busy);
};

}  // namespace orbalt
