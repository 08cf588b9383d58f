#pragma once

#include <chrono>
#include <functional>
#include <mutex>

#include "services/Activity/IActivityReportingService.h"

namespace orbalt {

// The status text and idle flag, guarded by one lock that is held only to read or write them,
// never while notifying or waiting. Every notification is posted to the UI thread; the 1.5 s
// waits are timers there (a test may hand in its own clock through the delay function).
class ActivityReportingService final : public IActivityReportingService {
    Q_OBJECT

public:
    // Runs the work on the UI thread after the delay.
    using DelayFunction = std::function<void(std::chrono::milliseconds delay, std::function<void()> work)>;

    static constexpr std::chrono::milliseconds ResetDelay{1500};

    explicit ActivityReportingService(DelayFunction delay = {}, QObject* parent = nullptr);

    QString ActivityText() const override;
    void SetActivityText(const QString& text) override;
    bool IsIdle() const override;
    void SetIsIdle(bool idle) override;

    void ActivityUnderway(const QString& text) override;
    QFuture<void> SetIdleState(const QString& text) override;
    QFuture<void> TransientMessage(const QString& text) override;

    // Shows what the program waits for (WaitsUnderway's handler): a text shows it, busy, in the
    // place of what was shown; an empty one ends the wait, and the busy text shown before comes
    // back ("Ready" after an idle one) unless another text was shown meanwhile.
    void ShowWait(const QString& text);

private:
    enum Notify { TextChanged = 1, IdleChanged = 2 };

    void PostNotifications(int which);

    DelayFunction delay_;
    mutable std::mutex mutex_;
    QString activityText_ = QStringLiteral("Ready");
    bool isIdle_ = true;
    // While a wait is shown: its text, and what was shown before it.
    QString waitText_;
    QString beforeWaitText_;
    bool beforeWaitIdle_ = true;
};

}  // namespace orbalt
