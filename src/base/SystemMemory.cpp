#include "base/SystemMemory.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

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

// The value of `key` in a file of "key value" lines (memory.stat of a control group).
std::optional<std::uint64_t> ReadStat(const std::string& path, std::string_view key)
{
    std::ifstream file(path);
    std::string name;
    std::uint64_t value = 0;
    while (file >> name >> value) {
        if (name == key)
            return value;
    }
    return std::nullopt;
}

// "MemAvailable" of /proc/meminfo: free memory plus the caches the kernel can drop.
std::optional<std::uint64_t> MachineAvailable(const std::string& root)
{
    std::ifstream file(root + "/proc/meminfo");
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

// The files of a group's memory under one version of the control groups.
struct GroupFiles {
    const char* Limit;
    const char* Usage;
    // The keys of memory.stat, in the order asked (an empty one is none), that give the
    // group's inactive file pages with those of the groups below it.
    std::array<std::string_view, 2> InactiveFile;
};

constexpr GroupFiles UnifiedFiles{"memory.max", "memory.current", {"inactive_file"}};
// Version 1 gives the group's own pages as "inactive_file" and the whole subtree's as
// "total_inactive_file", next to a usage of the whole subtree.
constexpr GroupFiles LegacyFiles{"memory.limit_in_bytes", "memory.usage_in_bytes",
                                 {"total_inactive_file", "inactive_file"}};

// The room left under the limits of the process's control group and of the groups above
// it, the smallest of them (version 2 and version 1 files, where they are mounted). A
// group's usage includes the cache of the files its processes wrote and read, which the
// kernel frees when the group reaches its limit; the inactive part of it is left out, as
// container tools leave it out of a group's working set.
std::optional<std::uint64_t> GroupAvailable(const std::string& root)
{
    std::optional<std::uint64_t> smallest;
    const auto consider = [&](const std::string& folder, const GroupFiles& files) {
        const auto limit = ReadNumber(folder + "/" + files.Limit);
        const auto usage = ReadNumber(folder + "/" + files.Usage);
        // Version 1 writes "no limit" as a number near the largest one.
        if (!limit || !usage || *limit >= (Unlimited >> 2))
            return;
        std::uint64_t inactive = 0;
        for (const std::string_view key : files.InactiveFile) {
            if (key.empty())
                continue;
            if (const auto value = ReadStat(folder + "/memory.stat", key)) {
                inactive = *value;
                break;
            }
        }
        // The two files are read one after the other: the cache may have grown between them.
        const std::uint64_t held = *usage > inactive ? *usage - inactive : 0;
        const std::uint64_t room = *limit > held ? *limit - held : 0;
        smallest = smallest ? std::min(*smallest, room) : room;
    };
    std::ifstream file(root + "/proc/self/cgroup");
    const std::string groups = root + "/sys/fs/cgroup";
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
                consider(groups + path, UnifiedFiles);
                consider(groups + "/unified" + path, UnifiedFiles);
            } else {
                consider(groups + "/memory" + path, LegacyFiles);
            }
            const auto slash = path.find_last_of('/');
            if (slash == std::string::npos || path == "/")
                break;
            path = slash == 0 ? "/" : path.substr(0, slash);
        }
    }
    return smallest;
}

std::uint64_t ReadAvailable(const std::string& root)
{
    std::uint64_t available = MachineAvailable(root).value_or(Unlimited);
    if (const auto group = GroupAvailable(root))
        available = std::min(available, *group);
    return available;
}

class MemoryState {
public:
    std::mutex sourceMutex;
    std::function<std::uint64_t()> source;
    std::atomic<bool> hasSource{false};

    std::mutex releaseMutex;
    std::function<void()> release;
    std::atomic<bool> hasRelease{false};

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
            state.lastValue = ReadAvailable("");
            state.lastReadTicks = now;
        }
    }
    return state.lastValue.load();
}

std::uint64_t SystemMemory::AvailableBytesUnder(const std::string& root)
{
    // The paths are joined as "<root>/proc/...": the machine's own root is the empty prefix.
    return ReadAvailable(root == "/" ? std::string() : root);
}

void SystemMemory::SetAvailableBytesSource(std::function<std::uint64_t()> source)
{
    MemoryState& state = Memory();
    std::lock_guard lock(state.sourceMutex);
    state.hasSource = static_cast<bool>(source);
    state.source = std::move(source);
}

void SystemMemory::SetReleaseAction(std::function<void()> action)
{
    MemoryState& state = Memory();
    std::lock_guard lock(state.releaseMutex);
    state.hasRelease = static_cast<bool>(action);
    state.release = std::move(action);
}

void SystemMemory::KeepHeapsLean()
{
#if defined(__GLIBC__)
    // Either setting also stops the heap from moving the bounds by itself.
    ::mallopt(M_MMAP_THRESHOLD, 4 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 1 << 20);
#endif
}

void SystemMemory::ReleaseFreeMemory()
{
    MemoryState& state = Memory();
    if (state.hasRelease.load()) {
        std::lock_guard lock(state.releaseMutex);
        if (state.release) {
            state.release();
            return;
        }
    }
#if defined(__GLIBC__)
    // Every arena's free pages, the worker threads' too, not only the main heap's top.
    ::malloc_trim(0);
#endif
}

}  // namespace orbalt
