#include "services/Mvvm/WaitsUnderway.h"

#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace orbalt {

namespace {

struct Waits {
    // Held while the handler runs too, so that it hears the waits in the order they came.
    std::recursive_mutex Mutex;
    unsigned long long Next = 0;
    std::vector<std::pair<unsigned long long, QString>> Held;
    WaitsUnderway::Handler Handler;
};

Waits& State()
{
    static Waits waits;
    return waits;
}

void Tell(Waits& waits)
{
    if (waits.Handler)
        waits.Handler(waits.Held.empty() ? QString() : waits.Held.back().second);
}

}  // namespace

WaitsUnderway::Wait::Wait(QString text)
{
    Waits& waits = State();
    std::lock_guard lock(waits.Mutex);
    id_ = ++waits.Next;
    waits.Held.emplace_back(id_, std::move(text));
    Tell(waits);
}

WaitsUnderway::Wait::~Wait()
{
    Waits& waits = State();
    std::lock_guard lock(waits.Mutex);
    for (auto held = waits.Held.begin(); held != waits.Held.end(); ++held)
        if (held->first == id_) {
            const bool shown = std::next(held) == waits.Held.end();
            waits.Held.erase(held);
            if (shown)
                Tell(waits);
            return;
        }
}

WaitsUnderway::Handler WaitsUnderway::SetHandler(Handler handler)
{
    Waits& waits = State();
    std::lock_guard lock(waits.Mutex);
    std::swap(waits.Handler, handler);
    return handler;
}

}  // namespace orbalt
