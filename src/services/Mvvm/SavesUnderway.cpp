#include "services/Mvvm/SavesUnderway.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace orbalt {

namespace {

struct Holds {
    std::mutex Mutex;
    unsigned long long Next = 0;
    std::vector<std::pair<unsigned long long, QString>> Held;
    std::atomic<bool> LeftUnwritten{false};
};

Holds& State()
{
    static Holds holds;
    return holds;
}

}  // namespace

SavesUnderway::Hold::Hold(QString file)
{
    Holds& holds = State();
    std::lock_guard lock(holds.Mutex);
    id_ = ++holds.Next;
    holds.Held.emplace_back(id_, std::move(file));
}

SavesUnderway::Hold::~Hold()
{
    Holds& holds = State();
    std::lock_guard lock(holds.Mutex);
    for (auto held = holds.Held.begin(); held != holds.Held.end(); ++held)
        if (held->first == id_) {
            holds.Held.erase(held);
            return;
        }
}

bool SavesUnderway::Any()
{
    Holds& holds = State();
    std::lock_guard lock(holds.Mutex);
    return !holds.Held.empty();
}

QStringList SavesUnderway::Files()
{
    Holds& holds = State();
    std::lock_guard lock(holds.Mutex);
    QStringList files;
    for (const auto& held : holds.Held)
        if (!files.contains(held.second))
            files.append(held.second);
    return files;
}

void SavesUnderway::LeaveUnwritten() { State().LeftUnwritten = true; }

bool SavesUnderway::LeftUnwritten() { return State().LeftUnwritten; }

}  // namespace orbalt
