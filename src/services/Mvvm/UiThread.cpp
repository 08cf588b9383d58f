#include "services/Mvvm/UiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtGlobal>

#include "services/Mvvm/ThreadHandOff.h"

namespace orbalt {

bool UiThread::IsCurrent()
{
    QCoreApplication* application = QCoreApplication::instance();
    return application == nullptr || application->thread() == QThread::currentThread();
}

void UiThread::Post(std::function<void()> work)
{
    Post(QCoreApplication::instance(), std::move(work));
}

void UiThread::Post(QObject* context, std::function<void()> work)
{
    if (QCoreApplication::instance() == nullptr) {
        qWarning("UiThread::Post: there is no application to run the work on; it is dropped.");
        return;
    }
    if (context == nullptr)
        return;
    ThreadHandOff::Release();
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

void UiThread::PostDelayed(std::chrono::milliseconds delay, std::function<void()> work)
{
    // The timer must start on the thread whose event loop fires it: the UI thread.
    Post([delay, work = std::move(work)]() mutable {
        QTimer::singleShot(delay, QCoreApplication::instance(), std::move(work));
    });
}

}  // namespace orbalt
