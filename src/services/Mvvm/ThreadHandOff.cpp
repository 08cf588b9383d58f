#include "services/Mvvm/ThreadHandOff.h"

#include <utility>

#include <QRunnable>
#include <QThreadPool>

#if defined(__SANITIZE_THREAD__)
#include <mutex>

#include <QtGlobal>

extern "C" {
void __tsan_acquire(void* address);
void __tsan_release(void* address);
}
#endif

namespace orbalt {

#if defined(__SANITIZE_THREAD__)
namespace {

// One mark for every hand-over: a thread that takes over is ordered after every hand-over
// made before, which is at most as strict as Qt's queues themselves.
char handOffMark;

bool AcquireBeforeEvent(void**)
{
    __tsan_acquire(&handOffMark);
    return false;  // the event goes on to its receiver
}

void WatchEvents()
{
    static std::once_flag registered;
    std::call_once(registered, [] { QInternal::registerCallback(QInternal::EventNotifyCallback, AcquireBeforeEvent); });
}

}  // namespace

void ThreadHandOff::Release()
{
    WatchEvents();
    __tsan_release(&handOffMark);
}

void ThreadHandOff::Acquire()
{
    WatchEvents();
    __tsan_acquire(&handOffMark);
}
#else
void ThreadHandOff::Release() {}
void ThreadHandOff::Acquire() {}
#endif

namespace {

class HandedOffTask final : public QRunnable {
public:
    explicit HandedOffTask(std::function<void()> task) : task_(std::move(task)) {}

    void run() override
    {
        ThreadHandOff::Acquire();
        task_();
    }

private:
    std::function<void()> task_;
};

}  // namespace

void ThreadHandOff::Start(QThreadPool& pool, std::function<void()> task)
{
    auto* runnable = new HandedOffTask(std::move(task));  // the pool deletes it once run
    Release();
    pool.start(runnable);
}

}  // namespace orbalt
