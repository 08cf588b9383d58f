#pragma once

#include <cstddef>

namespace orbalt {

// Gives the memory of dropped events back to the system. The heap keeps what a large list
// freed, in the arenas of the threads that made the events (the search's workers, the
// workspace's reader), unless told to return it; a list opened or found again later is made
// on other threads and takes fresh memory beside it. Telling takes a moment for a large
// heap, so it runs off the window's thread, once for the drops that came before it ran.
// Used on the window's thread.
class EventMemoryRelease {
public:
    EventMemoryRelease() = delete;

    // From this many events dropped at once (a list, or the lists of a batch) on, the release
    // is worth its moment.
    static constexpr std::size_t AfterEvents = 50000;

    // Tells of `events` just dropped: has the free memory given back on a worker when they
    // are enough, or counts them in the batch that is open.
    static void Dropped(std::size_t events);

    // Holds the release back while several lists go (a workspace's studies, a timeline that
    // shares their events): the last of the drops frees the memory, and the release comes
    // once, after it, for all of them.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace orbalt
