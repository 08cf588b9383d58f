#include "services/Mvvm/ThreadHandOff.h"

#include <utility>

#include <QFuture>
#include <QRunnable>
#include <QThreadPool>

#if defined(__SANITIZE_THREAD__)
extern "C" {
void __tsan_acquire(void* address);
void __tsan_release(void* address);
}
#endif

namespace orbalt {

#if defined(__SANITIZE_THREAD__)
void ThreadHandOff::Release(const void* token)
{
    __tsan_release(const_cast<void*>(token));
}

void ThreadHandOff::Acquire(const void* token)
{
    __tsan_acquire(const_cast<void*>(token));
}

const void* ThreadHandOff::TokenOf(const QFuture<void>& future)
{
    // The result store lives in the state the future and its promise share, as long as it
    // does, and no code of the project's changes it.
    return &QFutureInterfaceBase::get(future).resultStoreBase();
}
#else
void ThreadHandOff::Release(const void*) {}
void ThreadHandOff::Acquire(const void*) {}
const void* ThreadHandOff::TokenOf(const QFuture<void>&) { return nullptr; }
#endif

namespace {

class HandedOffTask final : public QRunnable {
public:
    HandedOffTask(QThreadPool& pool, std::function<void()> task) : pool_(pool), task_(std::move(task)) {}

    void run() override
    {
        ThreadHandOff::Acquire(this);
        task_();
        task_ = nullptr;  // what it captured goes before the pool's waiters take over
        ThreadHandOff::Release(&pool_);
    }

private:
    QThreadPool& pool_;
    std::function<void()> task_;
};

}  // namespace

void ThreadHandOff::Start(QThreadPool& pool, std::function<void()> task)
{
    auto* runnable = new HandedOffTask(pool, std::move(task));  // the pool deletes it once run
    Release(runnable);
    pool.start(runnable);
}

bool ThreadHandOff::WaitForDone(QThreadPool& pool, int msecs)
{
    const bool done = pool.waitForDone(msecs);
    Acquire(&pool);
    return done;
}

}  // namespace orbalt
