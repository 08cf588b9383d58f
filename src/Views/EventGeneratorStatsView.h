#pragma once

#include <vector>

#include <QWidget>

class QFrame;
class QLabel;

namespace orbalt {

// The one-line statistics strip under a study's events grid: after a run, the number of
// events and the average, least and greatest interval between consecutive events in days.
// It computes nothing: the texts arrive written by the study view model and are shown as
// they arrive. The framed strip is always there; the figures only while IsRunComplete. The
// strip is as wide as its form makes it and never widens the form, so that the end of a run
// moves nothing beside the form. Every figure shows whole at every width: where the names in
// full do not leave room for all on one line, the strip shortens them (its tooltip gives them
// in full), and where that is not enough it puts the figures on as many lines as they need.
class EventGeneratorStatsView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EventGeneratorStatsView)

public:
    explicit EventGeneratorStatsView(QWidget* parent = nullptr);

    bool IsRunComplete() const { return isRunComplete_; }
    void SetIsRunComplete(bool complete);

    QString EventCount() const;
    void SetEventCount(const QString& text);
    QString AvgEventInterval() const;
    void SetAvgEventInterval(const QString& text);
    QString MinEventInterval() const;
    void SetMinEventInterval(const QString& text);
    QString MaxEventInterval() const;
    void SetMaxEventInterval(const QString& text);

    // The row of labels and figures (shown while IsRunComplete).
    QWidget* Figures() const { return figures_; }

    // The lines of figures the strip holds at its width (1 where they all fit on one).
    int Lines() const { return lines_; }
    // Whether the strip shows the figures' names shortened.
    bool ShortNames() const { return shortNames_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Places every figure whole, left to right and line after line, and gives the strip the
    // height of those lines.
    void PlaceFigures();
    // The width of a figure with its name (shortened or not) and unit; reserved: with the room
    // of a long value.
    int GroupWidth(std::size_t group, bool shortName, bool reserved) const;

    QFrame* frame_;
    QWidget* figures_;
    QLabel* count_;
    QLabel* average_;
    QLabel* minimum_;
    QLabel* maximum_;
    // Each figure's labels: its name, its value and, for an interval, its unit.
    std::vector<std::vector<QLabel*>> groups_;
    bool isRunComplete_ = false;
    int lines_ = 1;
    bool shortNames_ = false;
};

}  // namespace orbalt
