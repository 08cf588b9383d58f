#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace orbalt {

// The progress of a running study: a bar filled from 0 to 100 with the whole percentage
// written over it, or "Waiting for a free core" while the run waits its turn. It fades in (0.3 s) while IsRunning and out when it stops, keeping its
// place in the layout.
class ProgressIndicator : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressIndicator)

public:
    static constexpr int FadeMs = 300;

    explicit ProgressIndicator(QWidget* parent = nullptr);

    bool IsRunning() const { return isRunning_; }
    void SetIsRunning(bool running);

    // The number shown as given; the bar stops at 0 and 100.
    int PercentComplete() const { return percent_; }
    void SetPercentComplete(int percent);

    // The run waits for a free core: said in place of the percentage.
    bool IsWaiting() const { return isWaiting_; }
    void SetIsWaiting(bool waiting);
    // What is written over the bar.
    QString Text() const;

    // The opacity the indicator is fading to (0 or 1).
    double TargetOpacity() const { return isRunning_ ? 1.0 : 0.0; }

    QSize sizeHint() const override { return {165, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isRunning_ = false;
    int percent_ = 0;
    bool isWaiting_ = false;
    QGraphicsOpacityEffect* opacity_;
    QPropertyAnimation* fade_;
};

}  // namespace orbalt
