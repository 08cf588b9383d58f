/*
 * Keeps one status text and an idle flag that can be set from several threads. Each setter changes
 * the fields under the mutex, leaves the locked block and only then posts its notifications. Idle
 * and transient texts also start a delayed check, which puts back "Ready" if the state still fits
 * when the delay ends. A wait text is laid over the current one, with the covered text and flag
 * remembered until the wait ends.
 */
#include "services/Activity/ActivityReportingService.h"

#include <memory>

#include <QPointer>
#include <QPromise>

#include "services/Mvvm/UiThread.h"

namespace orbalt {

namespace {

// Must stay equal to the initial activityText_ in the class, which spells the text out itself.
const QString ready = QStringLiteral("Ready");

}  // namespace

ActivityReportingService::ActivityReportingService(DelayFunction delay, QObject* parent)
    : IActivityReportingService(parent), delay_(delay ? std::move(delay) : DelayFunction(&UiThread::PostDelayed))
{
}

QString ActivityReportingService::ActivityText() const
{
    std::lock_guard lock(mutex_);
    return activityText_;
}

void ActivityReportingService::SetActivityText(const QString& text)
{
    {
        std::lock_guard lock(mutex_);
        // An unchanged text ends here, so listeners hear nothing.
        if (activityText_ == text)
            return;
        activityText_ = text;
    }
    PostNotifications(TextChanged);
}

bool ActivityReportingService::IsIdle() const
{
    std::lock_guard lock(mutex_);
    return isIdle_;
}

void ActivityReportingService::SetIsIdle(bool idle)
{
    {
        std::lock_guard lock(mutex_);
        if (isIdle_ == idle)
            return;
        isIdle_ = idle;
    }
    PostNotifications(IdleChanged);
}

// Text and flag change under one lock, so no reader can meet the new text with the old flag
// between two separate setter calls.
void ActivityReportingService::ActivityUnderway(const QString& text)
{
    {
        std::lock_guard lock(mutex_);
        activityText_ = text;
        isIdle_ = false;
    }
    PostNotifications(TextChanged | IdleChanged);
}

QFuture<void> ActivityReportingService::SetIdleState(const QString& text)
{
    {
        std::lock_guard lock(mutex_);
        activityText_ = text;
        isIdle_ = true;
    }
    PostNotifications(TextChanged | IdleChanged);

    // Shared because std::function needs a copyable callable and QPromise can only be moved.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> done = promise->future();
    // The service may be destroyed before the delay ends; the pointer is then null and the work
    // leaves the fields alone, but still finishes the promise so that the future completes.
    QPointer<ActivityReportingService> self(this);
    delay_(ResetDelay, [self, promise] {
        if (self) {
            bool reset = false;
            {
                std::lock_guard lock(self->mutex_);
                // A busy text that came in meanwhile stays.
                if (self->isIdle_ && self->activityText_ != ready) {
                    self->activityText_ = ready;
                    reset = true;
                }
            }
            if (reset)
                self->PostNotifications(TextChanged);
        }
        promise->finish();
    });
    return done;
}

QFuture<void> ActivityReportingService::TransientMessage(const QString& text)
{
    {
        std::lock_guard lock(mutex_);
        activityText_ = text;
    }
    PostNotifications(TextChanged);

    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> done = promise->future();
    QPointer<ActivityReportingService> self(this);
    delay_(ResetDelay, [self, promise, text] {
        if (self) {
            bool reset = false;
            {
                // The check is on the text and not on the idle flag, as a transient message may be
                // shown while the program is busy.
                std::lock_guard lock(self->mutex_);
                // Another text that replaced this one stays.
                if (self->activityText_ == text && text != ready) {
                    self->activityText_ = ready;
                    reset = true;
                }
            }
            if (reset)
                self->PostNotifications(TextChanged);
        }
        promise->finish();
    });
    return done;
}

void ActivityReportingService::ShowWait(const QString& text)
{
    {
        std::lock_guard lock(mutex_);
        if (!text.isEmpty()) {
            // Remembers the covered state only when a wait begins or another text has replaced the
            // wait text. With "Saving" shown, waits "A" and then "B" keep "Saving" as the text to
            // restore, not "A".
            if (waitText_.isEmpty() || activityText_ != waitText_) {
                beforeWaitText_ = activityText_;
                beforeWaitIdle_ = isIdle_;
            }
            waitText_ = text;
            activityText_ = text;
            isIdle_ = false;
        } else {
            // Ending a wait that never began changes nothing and notifies no one.
            if (waitText_.isEmpty())
                return;
            // A text shown since the wait began is newer: it stays.
            // An idle text had its moment: the program is ready again.
            if (activityText_ == waitText_) {
                activityText_ = beforeWaitIdle_ ? ready : beforeWaitText_;
                isIdle_ = beforeWaitIdle_;
            }
            waitText_.clear();
        }
    }
    PostNotifications(TextChanged | IdleChanged);
}

// Takes the bits of Notify. Listeners run later and read the values of that moment, so two quick
// changes may both show the last text.
void ActivityReportingService::PostNotifications(int which)
{
    UiThread::Post(this, [this, which] {
        if (which & TextChanged)
            RaisePropertyChanged(&IActivityReportingService::ActivityTextChanged, "ActivityText");
        if (which & IdleChanged)
            RaisePropertyChanged(&IActivityReportingService::IsIdleChanged, "IsIdle");
    });
}

}  // namespace orbalt
