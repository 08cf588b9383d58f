#include "services/Mvvm/UiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtGlobal>

#include <utility>

#include "services/Mvvm/ThreadHandOff.h"

namespace orbalt {

namespace {

// The posted function, as Qt holds it: Qt frees it on whichever thread lets go of it last,
// the poster on its way out of the post when the UI thread has run it already, and the count
// that decides that lives in Qt, out of ThreadSanitizer's sight. The object itself is the
// token of its delivery: its last move, into the object Qt queues, hands it over; the run
// takes it over and hands it back once it is done with it; and its free takes it over first,
// so that the free (what it captured included) is ordered after the run wherever it happens,
// and the run after the function was made. What the poster writes after the post is ordered
// before nothing.
class PostedWork {
public:
    explicit PostedWork(std::function<void()> work) : work_(std::move(work)) {}
    PostedWork(PostedWork&& other) noexcept : work_(std::move(other.work_)) { ThreadHandOff::Release(this); }
    PostedWork& operator=(PostedWork&&) = delete;
    PostedWork(const PostedWork&) = delete;
    PostedWork& operator=(const PostedWork&) = delete;
    ~PostedWork() { ThreadHandOff::Acquire(this); }

    void operator()()
    {
        ThreadHandOff::Acquire(this);
        work_();
        ThreadHandOff::Release(this);
    }

private:
    std::function<void()> work_;
};

}  // namespace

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
    QMetaObject::invokeMethod(context, PostedWork(std::move(work)), Qt::QueuedConnection);
}

void UiThread::PostDelayed(std::chrono::milliseconds delay, std::function<void()> work)
{
    // The timer must start on the thread whose event loop fires it: the UI thread.
    Post([delay, work = std::move(work)]() mutable {
        QTimer::singleShot(delay, QCoreApplication::instance(), std::move(work));
    });
}

}  // namespace orbalt
