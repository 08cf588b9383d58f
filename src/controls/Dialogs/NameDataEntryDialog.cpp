/*
 * Asks for one name in a modal window and keeps the answer in text_, apart from the text box, so
 * it can be trimmed or emptied without changing what is shown. Edits are copied from the box into
 * text_, then the way the dialog ends settles it: Save trims, Cancel and closing empty it. Ask
 * returns what is left once exec has ended.
 */
#include "controls/Dialogs/NameDataEntryDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "controls/Dialogs/IconHelper.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {

NameDataEntryDialog::NameDataEntryDialog(QWidget* parent)
    : QDialog(parent), textBox_(new QLineEdit(this)), cancelButton_(new QPushButton(tr("Cancel"), this)),
      submitButton_(new QPushButton(tr("Save"), this))
{
    setObjectName(QStringLiteral("NameDataEntryDialogWindow"));
    setWindowTitle(QString::fromLatin1(Title));
    textBox_->setObjectName(QStringLiteral("PART_TextBox"));
    textBox_->setProperty("styleClass", QStringLiteral("regularTextBox"));
    textBox_->setFixedWidth(300);
    textBox_->setMinimumHeight(24);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    submitButton_->setObjectName(QStringLiteral("SaveButton"));
    for (QPushButton* button : {cancelButton_, submitButton_})
        button->setProperty("styleClass", QStringLiteral("regularButton"));
    // A push button in a dialog is auto-default and would take Enter while it has the focus.
    // Turning this off for Cancel leaves Enter to Save.
    cancelButton_->setAutoDefault(false);
    submitButton_->setDefault(true);
    submitButton_->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(15, 15, 15, 15);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(textBox_, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 10, 0, 0);
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(submitButton_);
    grid->addLayout(buttons, 1, 0);

    // The signal also comes from setText, so presetting a name that is not empty enables Save
    // without any typing.
    connect(textBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        text_ = text;
        submitButton_->setEnabled(!text.isEmpty());
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        text_.clear();
        done(QDialog::Rejected);
    });
    connect(submitButton_, &QPushButton::clicked, this, [this] {
        // Trimming waits until here so that blanks inside a half-typed name are not disturbed.
        // Text of blanks alone ends as the empty string, the same answer as Cancel.
        text_ = text_.trimmed();
        done(QDialog::Accepted);
    });
    setWindowIcon(IconHelper::CreateWindowIconFromStreamGeometry(QStringLiteral("EditIconGeometry"), 0.1));
    connect(&ThemeManager::Instance(), &ThemeManager::ThemeChanged, this, [this] {
        setWindowIcon(IconHelper::CreateWindowIconFromStreamGeometry(QStringLiteral("EditIconGeometry"), 0.1));
    });
}

void NameDataEntryDialog::SetText(const QString& text)
{
    textBox_->setText(text);
    // setText sends no textChanged when the box already holds this text. After a cancel the box
    // still shows the old name while text_ is empty, so presetting that name again needs this
    // assignment.
    text_ = text;
}

QString NameDataEntryDialog::Ask()
{
    exec();
    return text_;
}

void NameDataEntryDialog::reject()
{
    // The close box cancels: a name half typed is no name.
    text_.clear();
    done(QDialog::Rejected);
}

void NameDataEntryDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would turn Escape into reject and lose the typed name. Taking the key here keeps the
    // window open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // While the box is empty, Enter stops here and does not reach QDialog's handling of the
    // default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !submitButton_->isEnabled()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void NameDataEntryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    textBox_->setFocus(Qt::OtherFocusReason);
    // After the window's activation, which would select the whole text: a name to rename
    // shows with the caret after its last character.
    QTimer::singleShot(0, textBox_, [box = textBox_] {
        box->deselect();
        box->setCursorPosition(static_cast<int>(box->text().size()));
    });
}


}  // namespace orbalt
