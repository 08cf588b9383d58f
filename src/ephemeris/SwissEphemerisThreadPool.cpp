#include "ephemeris/SwissEphemerisThreadPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "ephemeris/Ephemeris.h"

namespace orbalt {

namespace {

class PoolState {
public:
    std::mutex startMutex;    // one start or shutdown at a time
    std::mutex libraryMutex;  // path applications and library resets, one worker at a time

    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<std::unique_ptr<SwissEphemerisThreadPool::WorkItem>> queue;
    bool stopping = false;

    std::vector<std::thread> workers;
    std::atomic<bool> initialized{false};
    std::atomic<int> readyCount{0};

    ~PoolState() { SwissEphemerisThreadPool::Shutdown(); }
};

PoolState& State()
{
    static PoolState state;
    return state;
}

thread_local std::string workerName;

void ResetSwissEphemeris()
{
    std::lock_guard lock(State().libraryMutex);
    Ephemeris::ResetThread();
}

void ExecuteWorkItem(SwissEphemerisThreadPool::WorkItem& item)
{
    if (item.Token.stop_requested()) {
        item.Work = nullptr;
        item.Fail(std::make_exception_ptr(OperationCanceledError()));
        return;
    }
    try {
        item.Work();
    } catch (...) {
        item.Fail(std::current_exception());
    }
    item.Work = nullptr;
    ResetSwissEphemeris();
}

void WorkerThreadLoop(int index)
{
    PoolState& state = State();
    workerName = "SwissEphemeris-Worker-" + std::to_string(index);
    {
        std::lock_guard lock(state.libraryMutex);
        Ephemeris::InitializeThread();
    }
    ++state.readyCount;
    for (;;) {
        std::unique_ptr<SwissEphemerisThreadPool::WorkItem> item;
        {
            std::unique_lock lock(state.queueMutex);
            state.queueChanged.wait(lock, [&] { return state.stopping || !state.queue.empty(); });
            if (state.stopping)
                break;
            item = std::move(state.queue.front());
            state.queue.pop_front();
        }
        ExecuteWorkItem(*item);
    }
    // The worker's last act: release the library's state of this thread. Applying the data
    // path again here would open buffers that nothing closes once the thread is gone.
    Ephemeris::CloseThread();
}

}  // namespace

std::future<void> SwissEphemerisThreadPool::InitializeAsync(std::optional<int> workerCount)
{
    PoolState& state = State();
    int count;
    {
        std::lock_guard lock(state.startMutex);
        if (state.initialized)
            throw InvalidOperationError(
                "SwissEphemerisThreadPool has already been initialized. Call Shutdown() first to reinitialize.");
        if (!Ephemeris::EphemeridesPath())
            throw InvalidOperationError(
                "Ephemeris.Initialize() must be called before initializing SwissEphemerisThreadPool.");
        state.readyCount = 0;
        count = workerCount ? *workerCount
                            : std::min(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), 8);
        count = std::max(count, 1);
        {
            std::lock_guard queueLock(state.queueMutex);
            state.stopping = false;
        }
        state.workers.reserve(count);
        for (int i = 0; i < count; ++i)
            state.workers.emplace_back(WorkerThreadLoop, i);
        state.initialized = true;
    }
    return std::async(std::launch::async, [count] {
        PoolState& poolState = State();
        for (int spins = 0; poolState.readyCount.load() < count; ++spins) {
            if (spins < 100)
                std::this_thread::yield();
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

bool SwissEphemerisThreadPool::IsInitialized() { return State().initialized.load(); }

int SwissEphemerisThreadPool::WorkerCount()
{
    PoolState& state = State();
    std::lock_guard lock(state.startMutex);
    return static_cast<int>(state.workers.size());
}

void SwissEphemerisThreadPool::EnsureInitialized()
{
    using namespace std::chrono_literals;
    for (int sleeps = 0; !IsInitialized(); ++sleeps) {
        if (sleeps == 600)
            throw InvalidOperationError(
                "SwissEphemerisThreadPool initialization timed out. Ensure InitializeAsync() is called at startup.");
        std::this_thread::sleep_for(50ms);
    }
}

void SwissEphemerisThreadPool::Enqueue(std::unique_ptr<WorkItem> item)
{
    PoolState& state = State();
    {
        std::lock_guard lock(state.queueMutex);
        if (!state.stopping) {
            state.queue.push_back(std::move(item));
            state.queueChanged.notify_one();
            return;
        }
    }
    // The pool is shutting down (the caller passed the start check just before): no worker
    // would ever take the item, so it fails as the abandoned items do.
    item->Fail(std::make_exception_ptr(OperationCanceledError()));
}

void SwissEphemerisThreadPool::Shutdown()
{
    PoolState& state = State();
    std::lock_guard startLock(state.startMutex);
    std::deque<std::unique_ptr<WorkItem>> abandoned;
    {
        std::lock_guard lock(state.queueMutex);
        state.stopping = true;
        abandoned.swap(state.queue);
    }
    state.queueChanged.notify_all();
    // Their callers learn at once; the workers may still be finishing their current items.
    for (auto& item : abandoned)
        item->Fail(std::make_exception_ptr(OperationCanceledError()));
    for (std::thread& worker : state.workers)
        worker.join();
    state.workers.clear();
    state.initialized = false;
}

const std::string& SwissEphemerisThreadPool::CurrentWorkerName() { return workerName; }

}  // namespace orbalt
