#pragma once

#include <optional>

#include <QDate>
#include <QWidget>

#include "controls/Logic/ControlCommand.h"

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace orbalt {

// The date field: a text box for a nullable date with a drop-down calendar. The text is
// read and written in the short date format (also the placeholder of an empty box); a
// text that is no date, or a box the user emptied, shows the current date again when
// editing ends, so the date never takes a value the user did not type.
class DateBoxPicker : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateBoxPicker)

public:
    explicit DateBoxPicker(QWidget* parent = nullptr);

    std::optional<QDate> DateTime() const { return dateTime_; }
    // Shows a date (none: the empty box with its placeholder); emits nothing.
    void SetDateTime(std::optional<QDate> date);

    QString ShortDateFormat() const { return shortDateFormat_; }
    void SetShortDateFormat(const QString& format);

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    // Run by Enter when it can execute (no parameter); otherwise Enter puts the caret at
    // the end of the text.
    void SetEnterCommand(ControlCommand command) { enterCommand_ = std::move(command); }

    QLineEdit* TextBox() const { return textBox_; }
    QToolButton* CalendarButton() const { return button_; }
    // The drop-down calendar, while it is open (else null).
    QCalendarWidget* Calendar() const { return calendar_; }

    void OpenCalendar();
    void CloseCalendar();

signals:
    // The user typed or picked a different date.
    void DateTimeChanged(std::optional<QDate> date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Commit();
    void Pick(const QDate& date);
    void ShowDate();

    QLineEdit* textBox_;
    QToolButton* button_;
    QWidget* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    std::optional<QDate> dateTime_;
    QString shortDateFormat_;
    bool isLocked_ = false;
    ControlCommand enterCommand_;
};

}  // namespace orbalt
