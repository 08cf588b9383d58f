/*
 * Polls the test between 20 ms timer pauses, checking a weak pointer to the owner first, since the
 * test may use the owner.
 */
#include "services/Mvvm/BusyWait.h"

#include <chrono>
#include <utility>

#include <QCoro/QCoroTimer>
#include <QPointer>

namespace orbalt {

QCoro::Task<bool> BusyWait::WhileBusy(QObject* owner, std::function<bool()> busy)
{
    const QPointer<QObject> alive(owner);
    while (alive && busy()) {
        QCoro::Task<> pause = QCoro::sleepFor(std::chrono::milliseconds(20));
        co_await std::move(pause);
    }
    // A null owner gives false without busy being asked once.
    co_return !alive.isNull();
}

}  // namespace orbalt
