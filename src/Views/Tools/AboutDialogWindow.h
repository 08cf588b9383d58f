#pragma once

#include <QDialog>

class QPushButton;
class QLabel;

namespace orbalt {

class AboutDialogViewModel;

// The About box: the application's mark, its name and version, and a Close button. A small
// fixed-size window; open it with open() over the main window (modal); it deletes itself when
// it closes.
class AboutDialogWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutDialogWindow)

public:
    // The view model the window shows (owned by the window from here on).
    explicit AboutDialogWindow(AboutDialogViewModel* viewModel, QWidget* parent = nullptr);

    AboutDialogViewModel* ViewModel() const { return viewModel_; }
    QLabel* VersionText() const { return version_; }
    QPushButton* CloseButton() const { return closeButton_; }

private:
    void ApplyTheme();

    AboutDialogViewModel* viewModel_;
    QLabel* version_;
    QPushButton* closeButton_;
};

}  // namespace orbalt
