#pragma once

#include <QDialog>

#include "services/Dialogs/MessageDialogResponse.h"
#include "services/Dialogs/MessageDialogType.h"

class QHBoxLayout;
class QPushButton;
class QTextEdit;

namespace orbalt {

class DialogIcon;

// The one window that reports errors, gives notices and asks questions. Its type chooses
// the icon, the buttons (left to right, the first the default that Enter activates) and
// the answer when the window is closed by its close box:
//   Error, Ok: "Ok" (closed: Ok); OkCancel: "Ok", "Cancel" (closed: Cancel);
//   YesNo: "Yes", "No" (closed: No); YesNoCancel: "Yes", "No", "Cancel" (closed: Cancel).
// Escape activates no button.
class MessageDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessageDialog)

public:
    // A type outside the five is refused with an argument-out-of-range error.
    MessageDialog(const QString& title, const QString& message, MessageDialogType type, QWidget* parent = nullptr);

    MessageDialogType Type() const { return type_; }
    MessageDialogResponse Response() const { return response_; }
    QString DialogTitle() const { return windowTitle(); }
    // The message as given; the window shows at most 100,000 characters of it, 10,000 in a line.
    QString Message() const;

    // The buttons, left to right.
    QList<QPushButton*> Buttons() const { return buttons_; }
    QPushButton* Button(const QString& text) const;

    // Shows the dialog modally over its parent and gives its answer.
    MessageDialogResponse Ask();

    // The geometry key of a type's icon ("ErrorDialogGeometry" and the like).
    static QString GeometryKey(MessageDialogType type);

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddButton(const QString& text, MessageDialogResponse response, bool isDefault);
    void OnThemeChanged();

    MessageDialogType type_;
    MessageDialogResponse response_;
    QString message_;
    DialogIcon* icon_;
    QTextEdit* text_;
    QHBoxLayout* buttonsPanel_;
    QList<QPushButton*> buttons_;
};

}  // namespace orbalt
