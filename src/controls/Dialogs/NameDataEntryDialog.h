#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace orbalt {

// The "Enter Name" dialog of a new or renamed preset. Save (the default button, enabled
// while there is text) leaves the text without leading and trailing spaces; Cancel, and
// closing the window, leave the empty text, which the callers take as no name.
class NameDataEntryDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameDataEntryDialog)

public:
    static constexpr const char* Title = "Enter Name";

    explicit NameDataEntryDialog(QWidget* parent = nullptr);

    QString Text() const { return text_; }
    // Presets the name (a rename): shown with the caret after its last character.
    void SetText(const QString& text);

    QLineEdit* TextBox() const { return textBox_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* SubmitButton() const { return submitButton_; }

    // Shows the dialog modally and gives the name it ended with.
    QString Ask();

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString text_;
    QLineEdit* textBox_;
    QPushButton* cancelButton_;
    QPushButton* submitButton_;
};

}  // namespace orbalt
