#pragma once

#include <QDialog>

#include "models/OrbRules.h"

class QPushButton;

namespace orbalt {

class DateBoxPicker;
class ICommand;
class DefaultSettingsEditorViewModel;
class DefaultSettingsViewModel;
class Dropdown;
class NumericTextBox;

// The "Default Settings Editor": the application defaults beside the open workspace's, each a
// column of ten fields, with Save and Close. Open it with open() over the main window (modal);
// it closes itself on the view model's CloseRequested, its close box and Escape ask the Close
// command's question, and it deletes itself when it closes. The fields keep the studies' rules:
// an end date not after the start date, or an orb that is not above 0 or is above 360 degrees,
// is refused: the field is marked and the block keeps the value it had. A refused date that a
// change of the other date makes fit is taken as the box shows it. While a box refuses what
// the user typed, Save and every close wait: the refused box takes the keyboard with its
// reason showing, until it is corrected or Escape in it gives it up. A stored value outside
// its rule (a choice that names nothing, an orb of 400, a place at latitude 400, dates out of
// order) is marked with its reason from the start and written back as it was, but it is no
// edit: Save and Close work as without it.
class DefaultSettingsEditorWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DefaultSettingsEditorWindow)

public:
    static constexpr double MaximumOrb = OrbRules::MaximumOrb;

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
    // Hands the edit over; then, when a box refuses a value the user typed, gives it the
    // keyboard and answers true. A refused stored value holds nothing.
    bool FocusRefusedBox();
    // The command, waiting while a box refuses (the window owns the wrapper).
    ICommand* UnlessABoxRefuses(ICommand* command);
    QWidget* BuildBlock(const QString& title, const QString& prefix, DefaultSettingsViewModel* settings);

    DefaultSettingsEditorViewModel* viewModel_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    bool closeAllowed_ = false;
};

}  // namespace orbalt
