/*
 * Builds a small window-modal dialog that shows the application's name and version above a Close
 * button. The constructor lays out three bands from top to bottom, reading the version text from
 * the view model once, so a later change there would not reach the label. Colours and the window
 * icon are set apart, in a method that runs once during construction and again on each theme
 * change. Closing deletes the window, and the view model with it as its child.
 */
#include "Views/Tools/AboutDialogWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "viewmodels/Tools/AboutDialogViewModel.h"
#include "Views/Tools/PathIconView.h"
#include "controls/Dialogs/IconHelper.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {

namespace {

QLabel* NewLabel(const QString& text, int pixelSize, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Only size and weight change on a copy of the label's font, so the family stays the one the
    // label already had.
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

AboutDialogWindow::AboutDialogWindow(AboutDialogViewModel* viewModel, QWidget* parent)
    : QDialog(parent), viewModel_(viewModel)
{
    // The pointer is used here unchecked, so it must not be null; as a child it is deleted with
    // the window, and the caller must not delete it.
    viewModel_->setParent(this);
    setObjectName(QStringLiteral("AboutDialogWindow"));
    setWindowTitle(QStringLiteral("About Dialog"));
    // Close leads to deletion, so the window has to be created with new, and pointers to it go
    // stale once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setFixedSize(327, 225);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(15, 10, 15, 15);
    root->setSpacing(0);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(0);
    auto* mark = new PathIconView("AppIconGeometry", ThemeColor::ControlStrokeColorDefault, this);
    mark->setObjectName(QStringLiteral("AppIcon"));
    mark->setFixedSize(60, 60);
    heading->addWidget(mark, 0, Qt::AlignCenter);
    QLabel* name = NewLabel(QStringLiteral("Orbalt"), 32, true, this);
    name->setContentsMargins(2, 0, 2, 2);
    heading->addSpacing(15);
    heading->addWidget(name, 1, Qt::AlignLeft | Qt::AlignVCenter);
    root->addLayout(heading);

    auto* versionRow = new QGridLayout;
    versionRow->setContentsMargins(0, 10, 0, 0);
    versionRow->setColumnMinimumWidth(0, 100);
    versionRow->setColumnStretch(1, 1);
    versionRow->addWidget(NewLabel(QStringLiteral("Version:"), 16, false, this), 0, 0);
    version_ = NewLabel(viewModel_->VersionNumber(), 16, false, this);
    version_->setObjectName(QStringLiteral("VersionNumber"));
    version_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    versionRow->addWidget(version_, 0, 1, Qt::AlignVCenter);
    root->addLayout(versionRow);
    root->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 20, 0, 0);
    buttons->addStretch(1);
    closeButton_ = new QPushButton(QStringLiteral("Close"), this);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    closeButton_->setProperty("styleClass", QStringLiteral("regularButton"));
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(closeButton_);
    root->addLayout(buttons);

    ApplyTheme();
    // The signal reports only later changes, hence the direct call before it. With the window as
    // receiver, the connection ends when the window is deleted.
    connect(&ThemeManager::Instance(), &ThemeManager::ThemeChanged, this, &AboutDialogWindow::ApplyTheme);
}

void AboutDialogWindow::ApplyTheme()
{
    setWindowIcon(IconHelper::CreateWindowIconFromStreamGeometry(QStringLiteral("InformationDialogGeometry"), 0.1));
    // Starting from the current palette keeps its other roles; only the background and the text
    // colour are replaced.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ThemeManager::CurrentColor(ThemeColor::SystemChromeHighColor));
    palette.setColor(QPalette::WindowText, ThemeManager::CurrentColor(ThemeColor::TextFillColorPrimary));
    setPalette(palette);
    setAutoFillBackground(true);
}

}  // namespace orbalt
