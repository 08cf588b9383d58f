#include "base/SystemMemory.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orbalt {

namespace {

constexpr std::uint64_t Unlimited = std::numeric_limits<std::uint64_t>::max();

std::optional<std::uint64_t> ReadNumber(const std::string& path)
{
    std::ifstream file(path);
    std::string text;
    if (!(file >> text) || text == "max")
        return std::nullopt;
    try {
        return std::stoull(text);
    } catch (...) {
        return std::nullopt;
    }
}

// "MemAvailable" of /proc/meminfo: free memory plus the caches the kernel can drop.
std::optional<std::uint64_t> MachineAvailable()
{
    std::ifstream file("/proc/meminfo");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("MemAvailable:", 0) != 0)
            continue;
        std::istringstream fields(line.substr(13));
        std::uint64_t kilobytes = 0;
        if (fields >> kilobytes)
            return kilobytes * 1024;
    }
    return std::nullopt;
}

// The room left under the limits of the process's control group and of the groups above
// it, the smallest of them (version 2 and version 1 files, where they are mounted).
std::optional<std::uint64_t> GroupAvailable()
{
    std::optional<std::uint64_t> smallest;
    const auto consider = [&](const std::string& folder, const char* limitFile, const char* usageFile) {
        const auto limit = ReadNumber(folder + "/" + limitFile);
        const auto usage = ReadNumber(folder + "/" + usageFile);
        // Version 1 writes "no limit" as a number near the largest one.
        if (!limit || !usage || *limit >= (Unlimited >> 2))
            return;
        const std::uint64_t room = *limit > *usage ? *limit - *usage : 0;
        smallest = smallest ? std::min(*smallest, room) : room;
    };
    std::ifstream file("/proc/self/cgroup");
    std::string line;
    while (std::getline(file, line)) {
        const auto colon = line.find(':');
        const auto second = colon == std::string::npos ? colon : line.find(':', colon + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(colon + 1, second - colon - 1);
        std::string path = line.substr(second + 1);
        const bool unified = controllers.empty();
        if (!unified && ("," + controllers + ",").find(",memory,") == std::string::npos)
            continue;
        for (;;) {
            if (unified) {
                consider("/sys/fs/cgroup" + path, "memory.max", "memory.current");
                consider("/sys/fs/cgroup/unified" + path, "memory.max", "memory.current");
            } else {
                consider("/sys/fs/cgroup/memory" + path, "memory.limit_in_bytes", "memory.usage_in_bytes");
            }
            const auto slash = path.find_last_of('/');
            if (slash == std::string::npos || path == "/")
                break;
            path = slash == 0 ? "/" : path.substr(0, slash);
        }
    }
    return smallest;
}

std::uint64_t ReadAvailable()
{
    std::uint64_t available = MachineAvailable().value_or(Unlimited);
    if (const auto group = GroupAvailable())
        available = std::min(available, *group);
    return available;
}

class MemoryState {
public:
    std::mutex sourceMutex;
    std::function<std::uint64_t()> source;
    std::atomic<bool> hasSource{false};

    std::mutex readMutex;
    std::atomic<std::uint64_t> lastValue{Unlimited};
    std::atomic<std::int64_t> lastReadTicks{0};
};

MemoryState& Memory()
{
    static MemoryState state;
    return state;
}

}  // namespace

std::uint64_t SystemMemory::AvailableBytes()
{
    using Clock = std::chrono::steady_clock;
    MemoryState& state = Memory();
    if (state.hasSource.load()) {
        std::lock_guard lock(state.sourceMutex);
        if (state.source)
            return state.source();
    }
    // The runs ask at every batch of their steps: one of them reads the files now and then,
    // the others take the last value.
    constexpr std::int64_t refreshTicks = std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(20)).count();
    const std::int64_t now = Clock::now().time_since_epoch().count();
    if (now - state.lastReadTicks.load() >= refreshTicks) {
        std::unique_lock lock(state.readMutex, std::try_to_lock);
        if (lock.owns_lock() && now - state.lastReadTicks.load() >= refreshTicks) {
            state.lastValue = ReadAvailable();
            state.lastReadTicks = now;
        }
    }
    return state.lastValue.load();
}

void SystemMemory::SetAvailableBytesSource(std::function<std::uint64_t()> source)
{
    MemoryState& state = Memory();
    std::lock_guard lock(state.sourceMutex);
    state.hasSource = static_cast<bool>(source);
    state.source = std::move(source);
}

void SystemMemory::ReleaseFreeMemory()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

}  // namespace orbalt
