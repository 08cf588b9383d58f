#pragma once

#include <optional>

#include <QLineEdit>

namespace orbalt {

// The number field: a line edit bound to a nullable double. Only digits, one decimal
// point and a leading minus type; the text is read in the invariant form ('.' the decimal
// point, a group separator refused). Each valid change is committed as it is typed; when
// editing ends (Enter, focus leaving) a text that is no number gives way to the current
// number again, so the number never takes a value the user did not type.
class NumericTextBox : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumericTextBox)

public:
    explicit NumericTextBox(QWidget* parent = nullptr);

    std::optional<double> Number() const { return number_; }
    // Shows the number in its canonical text (empty for none); emits nothing.
    void SetNumber(std::optional<double> number);

    // Whether the text shown is not a number (a box the form should mark).
    bool HasInvalidText() const;

signals:
    // The user typed or committed a different number.
    void NumberChanged(std::optional<double> number);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnTextEdited(const QString& text);
    void EndEdit();
    void UpdateInvalidMark();

    std::optional<double> number_;
};

}  // namespace orbalt
