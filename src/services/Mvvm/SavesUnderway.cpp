/*
 * Keeps one process-wide list of running saves behind a mutex: a Hold adds its file when built and
 * removes it by id when destroyed. The flag for leaving saves unwritten sits beside the list.
 */
#include "services/Mvvm/SavesUnderway.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "services/Mvvm/HeldEntries.h"

namespace orbalt {

namespace {

struct Holds {
    std::mutex Mutex;
    HeldEntries Held;
    // Atomic because it is read and written without taking Mutex; nothing here sets it back to
    // false.
    std::atomic<bool> LeftUnwritten{false};
};

Holds& SavesState()
{
    // Built on the first call, which C++ makes safe between threads.
    static Holds holds;
    return holds;
}

}  // namespace

SavesUnderway::Hold::Hold(QString file)
{
    Holds& holds = SavesState();
    std::lock_guard lock(holds.Mutex);
    id_ = holds.Held.Add(std::move(file));
}

SavesUnderway::Hold::~Hold()
{
    Holds& holds = SavesState();
    std::lock_guard lock(holds.Mutex);
    holds.Held.Remove(id_);
}

bool SavesUnderway::Any()
{
    Holds& holds = SavesState();
    std::lock_guard lock(holds.Mutex);
    return !holds.Held.Empty();
}

QStringList SavesUnderway::Files()
{
    Holds& holds = SavesState();
    std::lock_guard lock(holds.Mutex);
    return holds.Held.Texts();
}

void SavesUnderway::LeaveUnwritten() { SavesState().LeftUnwritten = true; }

bool SavesUnderway::LeftUnwritten() { return SavesState().LeftUnwritten; }

}  // namespace orbalt
