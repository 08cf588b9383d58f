#pragma once

#include <array>
#include <optional>

#include <QDateTime>
#include <QTime>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace orbalt {

class TimePickerPresenter;

// The time-of-day field: hours, minutes and seconds as three two-digit parts, and a button
// that opens a 24-hour clock. Two digits typed in the hours or minutes move on to the next
// part; Left and Right cross between parts at their ends; Tab and Shift+Tab leave the
// picker from any part, and Shift+Tab into the picker lands on the hours. Ctrl+V takes a
// whole time ("7:05", "23:59:59"); a copy gives the whole time ("08:15:00"). The edit ends
// (EditingFinished) when the focus leaves the picker, on Enter, when a command asks for it
// (EditHandOver), and with each whole time pasted or chosen on the clock: a binding that
// writes then never sees half-typed parts.
class TimeBoxPicker : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimeBoxPicker)

public:
    explicit TimeBoxPicker(QWidget* parent = nullptr);
    ~TimeBoxPicker() override;

    // 12:00:00 for a new picker; no time shows 00 in every part.
    std::optional<QTime> SelectedTime() const { return selectedTime_; }
    // Writes the parts; emits nothing.
    void SetSelectedTime(std::optional<QTime> time);

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    QLineEdit* HourPart() const { return parts_[0]; }
    QLineEdit* MinutePart() const { return parts_[1]; }
    QLineEdit* SecondPart() const { return parts_[2]; }
    QToolButton* FlyoutButton() const { return flyoutButton_; }
    // The open clock flyout (null while closed).
    TimePickerPresenter* Presenter() const { return presenter_; }

    void OpenFlyout();

signals:
    // The user changed the time (typing, pasting or the clock).
    void SelectedTimeChanged(std::optional<QTime> time);
    // An edit ended: the time shown is the one to keep.
    void EditingFinished();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each part shows its two digits, within its range; the edit ends.
    void FinishEditing();
    int PartIndex(QObject* object) const;
    void UpdateTimeParts();
    void OnPartEdited();
    void SetFromUser(std::optional<QTime> time);
    bool HandleKeyPress(int part, QKeyEvent* event);
    void HandleKeyRelease(int part, QKeyEvent* event);
    void FocusPart(int part, Qt::FocusReason reason);
    void LeavePicker(bool backwards);
    void Paste();
    void Copy();
    void CloseFlyout(bool confirmed);

    std::array<QLineEdit*, 3> parts_{};
    QToolButton* flyoutButton_;
    QWidget* flyout_ = nullptr;
    TimePickerPresenter* presenter_ = nullptr;
    std::optional<QTime> selectedTime_ = QTime(12, 0, 0);
    bool updating_ = false;
    bool isLocked_ = false;
    // For each digit key, the part in which it last went down: a key released in the next
    // part after an advance must not advance again.
    std::array<int, 10> keySources_{};
    int navigationGeneration_ = 0;
    QDateTime lastAdvance_;
};

}  // namespace orbalt
