#pragma once

#include <optional>

#include <QDate>
#include <QPointer>
#include <QWidget>

#include "controls/DropDownCalendar.h"
#include "controls/Logic/ControlCommand.h"

class QLineEdit;
class QToolButton;

namespace orbalt {

class EditHandOverEvent;

// The date field: a text box for a nullable date with a drop-down calendar. The text is
// written in the short date format (also the placeholder of an empty box) and read the way
// people type dates (DateFieldFormats::ParseShortDate). A box the user emptied shows the
// current date again when editing ends; a text that is no date, or a date outside the days
// the ephemeris covers, stays as typed and puts the box in its error state with the reason
// and the expected form until it is corrected (Escape brings the date back), so the date
// never takes a value the user did not type and a refusal is never silent. A click into
// the box and typing replaces its text: the first key typed after the first click since the
// box took the focus (by that click or by Tab), or since it showed its date again after Enter,
// starts a new date rather than going into the middle of the old one. The date is committed when the edit ends: Enter, the focus leaving,
// or a command asking for it (EditHandOver).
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

    // The days a date may take; by default the ephemeris's (0001-01-01 to 3499-12-31).
    void SetDateRange(const QDate& first, const QDate& last);

    // Whether the text is neither empty nor an allowed date (Run should wait for it).
    bool HasInvalidText() const;
    // A date its owner refuses (an end before the start): the box shows the error state
    // with this reason while its text is a date; empty clears it.
    void SetRefusal(const QString& reason, bool popUp = false);
    QString Refusal() const { return refusal_; }

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    // Run by Enter when it can execute (no parameter); otherwise Enter puts the caret at
    // the end of the text.
    void SetEnterCommand(ControlCommand command) { enterCommand_ = std::move(command); }

    QLineEdit* TextBox() const { return textBox_; }
    QToolButton* CalendarButton() const { return button_; }
    // The drop-down calendar, while it is open (else null).
    DropDownCalendar* Calendar() const { return calendar_; }

    void OpenCalendar();
    void CloseCalendar();

signals:
    // The user typed or picked a different date.
    void DateTimeChanged(std::optional<QDate> date);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Commit();
    void HandOver(EditHandOverEvent& event);
    // The error state from the text and the owner's refusal; `popUp` shows it at once.
    void UpdateError(bool popUp);
    void Pick(const QDate& date);
    void ShowDate();

    QLineEdit* textBox_;
    QToolButton* button_;
    // Guarded: the popup deletes itself on close, and goes with the box's children when the
    // box is destroyed, when no handler of the box may run any more.
    QPointer<QWidget> popup_;
    QPointer<DropDownCalendar> calendar_;
    std::optional<QDate> dateTime_;
    QString shortDateFormat_;
    QDate firstDay_;
    QDate lastDay_;
    QString refusal_;
    // Set by the first click since the focus arrived or the date was shown again: the next
    // typed character replaces the text.
    bool replaceOnType_ = false;
    bool clickedSinceFocus_ = false;
    bool editedSinceFocus_ = false;
    bool isLocked_ = false;
    ControlCommand enterCommand_;
};

}  // namespace orbalt
