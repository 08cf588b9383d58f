#include "ephemeris/SwissEphemerisThreadPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <unordered_map>
#include <vector>

#include "ephemeris/Ephemeris.h"

namespace orbalt {

namespace {

struct QueuedItem;

// Runs on the thread that fires an item's token: takes the item out of the queue when it
// is still waiting there, for the completion thread to finish.
struct WithdrawItem {
    QueuedItem* Queued;
    void operator()() const noexcept;
};

// An item in the queue, with the watch on its token; the watch goes before the item runs.
struct QueuedItem {
    std::unique_ptr<SwissEphemerisThreadPool::WorkItem> Item;
    std::optional<std::stop_callback<WithdrawItem>> Watch;
};

class PoolState {
public:
    std::mutex startMutex;    // one start or shutdown at a time
    std::mutex libraryMutex;  // path applications and library resets, one worker at a time

    using Item = std::unique_ptr<QueuedItem>;
    std::mutex queueMutex;
    std::condition_variable queueChanged;
    // The waiting items by lane, and the lanes that have any in the order they take turns.
    std::unordered_map<std::uint64_t, std::deque<Item>> lanes;
    std::deque<std::uint64_t> turns;
    // The items whose token fired while they waited, for the completion thread.
    std::vector<Item> withdrawn;
    std::condition_variable withdrawnChanged;
    bool stopping = false;
    std::atomic<std::uint64_t> nextLane{1};

    // Under queueMutex.
    void Push(Item item)
    {
        auto [lane, added] = lanes.try_emplace(item->Item->Lane);
        lane->second.push_back(std::move(item));
        if (added)
            turns.push_back(lane->first);
    }
    // Under queueMutex, with an item waiting: the first item of the lane whose turn it is;
    // the lane, if it has more, goes to the back of the turns.
    Item Take()
    {
        const std::uint64_t id = turns.front();
        turns.pop_front();
        auto lane = lanes.find(id);
        Item item = std::move(lane->second.front());
        lane->second.pop_front();
        if (lane->second.empty())
            lanes.erase(lane);
        else
            turns.push_back(id);
        return item;
    }
    // Under queueMutex: the item taken out of its lane, or null when it is not waiting (a
    // worker has taken it, or it was never queued).
    Item Remove(const QueuedItem* queued)
    {
        auto lane = lanes.find(queued->Item->Lane);
        if (lane == lanes.end())
            return nullptr;
        std::deque<Item>& items = lane->second;
        auto at = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.get() == queued; });
        if (at == items.end())
            return nullptr;
        Item item = std::move(*at);
        items.erase(at);
        if (items.empty()) {
            turns.erase(std::find(turns.begin(), turns.end(), lane->first));
            lanes.erase(lane);
        }
        return item;
    }
    // Under queueMutex: every waiting item, in turn order.
    std::vector<Item> TakeAll()
    {
        std::vector<Item> items;
        while (!turns.empty())
            items.push_back(Take());
        return items;
    }

    std::vector<std::thread> workers;
    std::thread completer;
    std::atomic<bool> initialized{false};
    std::mutex observerMutex;
    std::function<void()> startWaitObserver;
    std::atomic<int> readyCount{0};

    ~PoolState() { SwissEphemerisThreadPool::Shutdown(); }
};

PoolState& State()
{
    static PoolState state;
    return state;
}

thread_local std::string workerName;

void WithdrawItem::operator()() const noexcept
{
    PoolState& state = State();
    {
        std::lock_guard lock(state.queueMutex);
        PoolState::Item item = state.Remove(Queued);
        if (!item)
            return;
        state.withdrawn.push_back(std::move(item));
    }
    state.withdrawnChanged.notify_one();
}

// Completes the withdrawn items as cancelled, off the thread that fired their tokens: that
// thread may hold locks of its own that the completions take.
void CompletionThreadLoop()
{
    PoolState& state = State();
    for (;;) {
        std::vector<PoolState::Item> items;
        {
            std::unique_lock lock(state.queueMutex);
            state.withdrawnChanged.wait(lock, [&] { return state.stopping || !state.withdrawn.empty(); });
            if (state.withdrawn.empty())
                break;
            items.swap(state.withdrawn);
        }
        for (PoolState::Item& item : items) {
            item->Watch.reset();
            item->Item->Work = nullptr;
            item->Item->Done(std::make_exception_ptr(OperationCanceledError()));
            item.reset();
        }
    }
}

void ResetSwissEphemeris()
{
    std::lock_guard lock(State().libraryMutex);
    Ephemeris::ResetThread();
}

void ExecuteWorkItem(SwissEphemerisThreadPool::WorkItem& item)
{
    if (item.Token.stop_requested()) {
        item.Work = nullptr;
        item.Done(std::make_exception_ptr(OperationCanceledError()));
        return;
    }
    std::exception_ptr error;
    try {
        item.Work();
    } catch (...) {
        error = std::current_exception();
    }
    item.Work = nullptr;
    ResetSwissEphemeris();
    item.Done(std::move(error));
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
        PoolState::Item item;
        {
            std::unique_lock lock(state.queueMutex);
            state.queueChanged.wait(lock, [&] { return state.stopping || !state.turns.empty(); });
            if (state.stopping)
                break;
            item = state.Take();
        }
        // Out of the queue, the item no longer needs its watch: a cancel from now on reaches
        // the work through its token.
        item->Watch.reset();
        ExecuteWorkItem(*item->Item);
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
        state.completer = std::thread(CompletionThreadLoop);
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

void SwissEphemerisThreadPool::SetStartWaitObserver(std::function<void()> observer)
{
    PoolState& state = State();
    std::lock_guard lock(state.observerMutex);
    state.startWaitObserver = std::move(observer);
}

void SwissEphemerisThreadPool::EnsureInitialized()
{
    using namespace std::chrono_literals;
    if (IsInitialized())
        return;
    std::function<void()> observer;
    {
        PoolState& state = State();
        std::lock_guard lock(state.observerMutex);
        observer = state.startWaitObserver;
    }
    if (observer)
        observer();
    for (int sleeps = 0; !IsInitialized(); ++sleeps) {
        if (sleeps == 600)
            throw InvalidOperationError(
                "SwissEphemerisThreadPool initialization timed out. Ensure InitializeAsync() is called at startup.");
        std::this_thread::sleep_for(50ms);
    }
}

std::uint64_t SwissEphemerisThreadPool::NewLane() { return State().nextLane.fetch_add(1); }

void SwissEphemerisThreadPool::Post(std::uint64_t lane, std::function<void()> work,
                                    std::function<void(std::exception_ptr)> done, std::stop_token token)
{
    EnsureInitialized();
    auto item = std::make_unique<WorkItem>();
    item->Work = std::move(work);
    item->Done = std::move(done);
    item->Token = std::move(token);
    item->Lane = lane;
    if (item->Token.stop_requested()) {
        item->Done(std::make_exception_ptr(OperationCanceledError()));
        return;
    }
    Enqueue(std::move(item));
}

void SwissEphemerisThreadPool::Enqueue(std::unique_ptr<WorkItem> item)
{
    PoolState& state = State();
    auto queued = std::make_unique<QueuedItem>();
    queued->Item = std::move(item);
    // Watched before it is queued, so that no worker can have taken it yet. A token that
    // fires before the item is in the queue finds nothing to withdraw; the test under the
    // lock below then keeps the item out.
    if (queued->Item->Token.stop_possible())
        queued->Watch.emplace(queued->Item->Token, WithdrawItem{queued.get()});
    {
        std::lock_guard lock(state.queueMutex);
        if (!state.stopping && !queued->Item->Token.stop_requested()) {
            state.Push(std::move(queued));
            state.queueChanged.notify_one();
            return;
        }
    }
    // Cancelled just now, or the pool is shutting down (the caller passed the start check
    // just before): no worker would ever take the item, so it fails as the abandoned items do.
    queued->Watch.reset();
    queued->Item->Work = nullptr;
    queued->Item->Done(std::make_exception_ptr(OperationCanceledError()));
}

void SwissEphemerisThreadPool::Shutdown()
{
    PoolState& state = State();
    std::lock_guard startLock(state.startMutex);
    std::vector<PoolState::Item> abandoned;
    {
        std::lock_guard lock(state.queueMutex);
        state.stopping = true;
        abandoned = state.TakeAll();
    }
    state.queueChanged.notify_all();
    state.withdrawnChanged.notify_all();
    // Their callers learn at once; the workers may still be finishing their current items.
    for (auto& item : abandoned) {
        item->Watch.reset();
        item->Item->Work = nullptr;
        item->Item->Done(std::make_exception_ptr(OperationCanceledError()));
        item.reset();
    }
    for (std::thread& worker : state.workers)
        worker.join();
    state.workers.clear();
    // The completion thread finishes what was withdrawn before the queue was taken.
    if (state.completer.joinable())
        state.completer.join();
    state.initialized = false;
}

const std::string& SwissEphemerisThreadPool::CurrentWorkerName() { return workerName; }

}  // namespace orbalt
