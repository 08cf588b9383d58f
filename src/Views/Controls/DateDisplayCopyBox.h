#pragma once

#include <optional>

#include <QDate>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace orbalt {

// One computed date shown read-only in the culture's long date format, with a copy button
// that puts the date on the clipboard in the culture's short date format (never the time).
// The text box takes no focus and no mouse: the button is the only way to copy.
class DateDisplayCopyBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateDisplayCopyBox)

public:
    explicit DateDisplayCopyBox(QWidget* parent = nullptr);

    std::optional<QDate> DateTime() const { return dateTime_; }
    void SetDateTime(std::optional<QDate> date);

    // The text the copy puts on the clipboard (empty without a date).
    QString CopyText() const;

    QLineEdit* TextBox() const { return textBox_; }
    QToolButton* CopyButton() const { return copyButton_; }

    // The copy the button runs; returns at once, the clipboard takes the text later.
    void CopyDateTime();

private:
    QLineEdit* textBox_;
    QToolButton* copyButton_;
    std::optional<QDate> dateTime_;
};

}  // namespace orbalt
