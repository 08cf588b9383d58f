#pragma once

#include <QDialog>

class QPushButton;

namespace orbalt {

class DateBoxPicker;
class DefaultSettingsEditorViewModel;
class DefaultSettingsViewModel;
class Dropdown;
class NumericTextBox;

// The "Default Settings Editor": the application defaults beside the open workspace's, each a
// column of ten fields, with Save and Close. Open it with open() over the main window (modal);
// it closes itself on the view model's CloseRequested, its close box and Escape ask the Close
// command's question, and it deletes itself when it closes. An end date before the start
// date, or an orb outside 0 to 360 degrees, is refused: the field is marked and the block
// keeps the value it had. A refused date that a change of the other date makes fit is taken
// as the box shows it.
class DefaultSettingsEditorWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DefaultSettingsEditorWindow)

public:
    static constexpr double MaximumOrb = 360.0;

    // Makes its view model through `makeViewModel(window)` (the window is the owner of its
    // questions) and owns it from then on.
    explicit DefaultSettingsEditorWindow(
        const std::function<DefaultSettingsEditorViewModel*(QWidget* window)>& makeViewModel, QWidget* parent = nullptr);

    DefaultSettingsEditorViewModel* ViewModel() const { return viewModel_; }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CloseButton() const { return closeButton_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QWidget* BuildBlock(const QString& title, const QString& prefix, DefaultSettingsViewModel* settings);

    DefaultSettingsEditorViewModel* viewModel_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    bool closeAllowed_ = false;
};

}  // namespace orbalt
