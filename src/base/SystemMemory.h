#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orbalt {

// What the system can still give this process, and handing freed memory back to it.
class SystemMemory {
public:
    // The bytes this process can still take before the system runs out: the smaller of the
    // machine's available memory and what is left under the process's control-group limit,
    // when it has one. Read anew at most every few milliseconds; the largest value when the
    // system says nothing.
    static std::uint64_t AvailableBytes();

    // The same, read now from the system's files as they lie under `root` ("/" for this
    // machine's: proc/meminfo, proc/self/cgroup and the groups' files under sys/fs/cgroup).
    // What a group holds counts only as far as it cannot be freed: the file pages the kernel
    // has not touched of late (the cache of files written or read once) go back on demand
    // and count as room, as they do for the machine's available memory.
    static std::uint64_t AvailableBytesUnder(const std::string& root);

    // Replaces what the system says by `source`, read at every call (a test's small machine);
    // an empty function gives the system its say again.
    static void SetAvailableBytesSource(std::function<std::uint64_t()> source);

    // Has the heap give large blocks back as they are freed: a block of some megabytes is
    // mapped and unmapped on its own, and a heap's free end beyond a megabyte goes back at
    // once. Left alone, the heap raises both bounds after every large free, up to tens of
    // megabytes, and then keeps that much in the heap of every thread that made large lists
    // (the search's workers), where ReleaseFreeMemory does not reach it: the program grew by
    // that with every run. Called once, before the program starts its threads.
    static void KeepHeapsLean();

    // Returns the heap's free pages to the system. Freed memory otherwise stays with the
    // process, in the heaps of the threads that used it, after a large run has gone.
    static void ReleaseFreeMemory();

    // Replaces the release by `action` (a test counts the releases asked for); an empty
    // function gives the heap its own again.
    static void SetReleaseAction(std::function<void()> action);
};

}  // namespace orbalt
