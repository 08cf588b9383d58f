#include "services/Mvvm/WaitsUnderway.h"

#include <mutex>
#include <utility>

#include "services/Mvvm/HeldEntries.h"

namespace orbalt {

namespace {

struct Waits {
    // Held while the handler runs too, so that it hears the waits in the order they came.
    std::recursive_mutex Mutex;
    HeldEntries Held;
    WaitsUnderway::Handler Handler;
};

Waits& WaitsState()
{
    static Waits waits;
    return waits;
}

void Tell(Waits& waits)
{
    if (waits.Handler)
        waits.Handler(waits.Held.Last());
}

}  // namespace

WaitsUnderway::Wait::Wait(QString text)
{
    Waits& waits = WaitsState();
    std::lock_guard lock(waits.Mutex);
    id_ = waits.Held.Add(std::move(text));
    Tell(waits);
}

WaitsUnderway::Wait::~Wait()
{
    Waits& waits = WaitsState();
    std::lock_guard lock(waits.Mutex);
    // Only the wait shown changes what is said.
    if (waits.Held.Remove(id_))
        Tell(waits);
}

WaitsUnderway::Handler WaitsUnderway::SetHandler(Handler handler)
{
    Waits& waits = WaitsState();
    std::lock_guard lock(waits.Mutex);
    std::swap(waits.Handler, handler);
    return handler;
}

}  // namespace orbalt
