#pragma once

#include <QTime>
#include <QWidget>

class QListWidget;
class QPushButton;

namespace orbalt {

// The 24-hour clock of the time picker's flyout: an hour and a minute column with an
// accept and a dismiss button. Enter accepts, Escape dismisses.
class TimePickerPresenter : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimePickerPresenter)

public:
    explicit TimePickerPresenter(const QTime& time, QWidget* parent = nullptr);

    // The chosen hour and minute (seconds 0).
    QTime Time() const;

    QListWidget* Hours() const { return hours_; }
    QListWidget* Minutes() const { return minutes_; }
    QPushButton* AcceptButton() const { return accept_; }
    QPushButton* DismissButton() const { return dismiss_; }

signals:
    void Confirmed();
    void Dismissed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QListWidget* hours_;
    QListWidget* minutes_;
    QPushButton* accept_;
    QPushButton* dismiss_;
};

}  // namespace orbalt
