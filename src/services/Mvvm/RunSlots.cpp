#include "services/Mvvm/RunSlots.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include <QThread>

#include "base/Errors.h"
#include "services/Mvvm/HandedPromise.h"

namespace orbalt {

struct RunSlots::Entry {
    std::function<void()> Work;
    std::function<void()> Started;
    HandedPromise<void> Promise;
    // Drops the run while it waits; reset by the thread that takes it, before it runs.
    std::optional<std::stop_callback<std::function<void()>>> OnStop;

    void EndCanceled() { Promise.Fail(std::make_exception_ptr(OperationCanceledError())); }
};

RunSlots::RunSlots(int count) : slots_(std::max(1, count)) {}

RunSlots::~RunSlots()
{
    std::deque<std::shared_ptr<Entry>> dropped;
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        dropped.swap(waiting_);
    }
    changed_.notify_all();
    for (const std::shared_ptr<Entry>& entry : dropped) {
        entry->OnStop.reset();
        entry->EndCanceled();
    }
    for (std::thread& thread : threads_)
        thread.join();
}

RunSlots::Ticket RunSlots::Run(std::function<void()> work, std::stop_token token, std::function<void()> started)
{
    auto entry = std::make_shared<Entry>();
    entry->Work = std::move(work);
    entry->Started = std::move(started);
    Ticket ticket{entry->Promise.Future(), false};
    // Watching before the run is queued: a stop from another thread that comes once the run
    // is queued waits for the lock and then finds it; one that came before is seen under the lock.
    const Entry* key = entry.get();
    entry->OnStop.emplace(token, std::function<void()>([this, key] { Drop(key); }));
    {
        std::lock_guard lock(mutex_);
        if (!token.stop_requested()) {
            ticket.Waiting = running_ + static_cast<int>(waiting_.size()) >= slots_;
            waiting_.push_back(entry);
            AddThreads();
            changed_.notify_all();
            return ticket;
        }
    }
    entry->OnStop.reset();
    entry->EndCanceled();
    return ticket;
}

void RunSlots::Drop(const Entry* entry)
{
    std::shared_ptr<Entry> taken;
    {
        std::lock_guard lock(mutex_);
        auto found = std::find_if(waiting_.begin(), waiting_.end(),
                                  [entry](const std::shared_ptr<Entry>& held) { return held.get() == entry; });
        if (found == waiting_.end())
            return;
        taken = std::move(*found);
        waiting_.erase(found);
    }
    taken->EndCanceled();
}

void RunSlots::Serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || (!waiting_.empty() && running_ < slots_); });
        if (closing_)
            return;
        std::shared_ptr<Entry> entry = std::move(waiting_.front());
        waiting_.pop_front();
        --idle_;
        ++running_;
        lock.unlock();
        // A stop from now on is the work's own to see. (A drop that looks meanwhile finds the
        // run gone from the queue; the reset waits for it.)
        entry->OnStop.reset();
        if (entry->Started)
            entry->Started();
        entry->Promise.Complete(entry->Work);
        entry.reset();
        lock.lock();
        --running_;
        ++idle_;
        changed_.notify_all();
    }
}

void RunSlots::AddThreads()
{
    // A thread for each slot, made when a run first needs it; a thread counts as idle from
    // the moment it is made, so that runs asked for before it starts make no more.
    const int runnable = std::min(slots_ - running_, static_cast<int>(waiting_.size()));
    while (idle_ < runnable && static_cast<int>(threads_.size()) < slots_) {
        ++idle_;
        threads_.emplace_back([this] { Serve(); });
    }
}

int RunSlots::Slots() const
{
    std::lock_guard lock(mutex_);
    return slots_;
}

void RunSlots::SetSlots(int count)
{
    {
        std::lock_guard lock(mutex_);
        slots_ = std::max(1, count);
        AddThreads();
    }
    changed_.notify_all();
}

RunSlots& RunSlots::Studies()
{
    static RunSlots studies(QThread::idealThreadCount());
    return studies;
}

}  // namespace orbalt
