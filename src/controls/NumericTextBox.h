#pragma once

#include <optional>

#include <QLineEdit>

namespace orbalt {

class NumberRule;

// The number field: a line edit bound to a nullable double. It reads what was typed the same
// way in every culture ('.' and ',' both the decimal point, an exponent read, a group
// separator never) and shows the number in the culture's own form. Nothing typed is taken
// away: a text that cannot be a number stays as typed and puts the box in its error state,
// with the reason and the expected form in its tooltip, until it is corrected (Escape brings
// the number back). The number typed is committed when the edit ends (Enter, the focus
// leaving, or a command asking for it through EditHandOver), never on the way: "7x" leaves the
// number as it was. A box left empty shows the current number again, so the number never
// takes a value the user did not type.
//
// The owner hears of a committed number (NumberChanged) and refuses it with SetRefusal before
// the signal returns: the box then keeps the text as it was given (200 nines stay 200 nines,
// not the "1E+200" of the number), in its error state with the owner's reason, which quotes
// that text (QuotedText). Only a number the owner takes is shown in the culture's form.
// Escape gives a refused number up: the box goes back to the last number its owner took and
// tells the owner so (NumberChanged), so that the owner's value is that one again.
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
    // Ends the edit as Enter does: a number is committed and shown in the culture's form,
    // an empty box shows the number again, anything else shows its error. True for a number.
    bool CommitText();

    // A number its owner refuses (out of range, already listed): the box shows the error
    // state with this reason while its text is a number; empty clears it. `popUp` shows the
    // reason under the box at once.
    void SetRefusal(const QString& reason, bool popUp = false);
    QString Refusal() const { return refusal_; }

    // The rule of the value the box holds: a text that is no number (or one too large to
    // hold) is refused in its words, the rule first, as the owner refuses a number outside it.
    // Null: a number of no particular rule. The rule outlives the box.
    void SetRule(const NumberRule* rule);

    // What the box holds, as a reason quotes it: the text the user gave, without the spaces
    // around it and cut as a message shows a long text; the number's own form when the box
    // shows no text.
    QString QuotedText() const;

signals:
    // The user committed a different number.
    void NumberChanged(std::optional<double> number);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnTextEdited(const QString& text);
    // The error state from the text and the owner's refusal. A text on its way to a number
    // ("1e", "-") counts as an error only once editing has `ended`.
    void UpdateError(bool popUp, bool ended);
    // Back to the last number the owner took, its text and its state; false when the box
    // holds nothing else (Escape then goes on to the window).
    bool GiveUpEdit();

    std::optional<double> number_;
    // The last number the owner gave the box or took from it: what Escape goes back to.
    std::optional<double> accepted_;
    QString refusal_;
    // Text typed since the last commit: a text on its way to a number is no error yet.
    bool editing_ = false;
    const NumberRule* rule_ = nullptr;
};

}  // namespace orbalt
