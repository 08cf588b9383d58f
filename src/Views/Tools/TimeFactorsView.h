#pragma once

#include <QWidget>

class QCheckBox;

namespace orbalt {

class DateBoxPicker;
class DateDisplayCopyBox;
class NumericTextBox;
class PresetsFlyoutMenu;
class TimeFactorsViewModel;

// The "Time Factors" tab of the date calculator: the Receiver switch, the start and end dates,
// and five factors with the date each reaches (empty where it cannot be computed). It makes its
// view model and disposes it when the view goes, which stops the receiving of study dates.
class TimeFactorsView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimeFactorsView)

public:
    static constexpr int RowCount = 5;

    explicit TimeFactorsView(QWidget* parent = nullptr);
    ~TimeFactorsView() override;

    TimeFactorsViewModel* ViewModel() const { return viewModel_; }
    QCheckBox* ReceiverSwitch() const { return receiver_; }
    DateBoxPicker* StartDateBox() const { return startDate_; }
    DateBoxPicker* EndDateBox() const { return endDate_; }
    NumericTextBox* FactorBox(int row) const { return factors_[row]; }
    DateDisplayCopyBox* DateBox(int row) const { return dates_[row]; }
    PresetsFlyoutMenu* PresetsMenu() const { return presetsMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowReceiver();
    void ShowDates();
    void ShowFactor(int row);
    void ShowDate(int row);

    TimeFactorsViewModel* viewModel_;
    QCheckBox* receiver_;
    DateBoxPicker* startDate_;
    DateBoxPicker* endDate_;
    PresetsFlyoutMenu* presetsMenu_;
    NumericTextBox* factors_[RowCount] = {};
    DateDisplayCopyBox* dates_[RowCount] = {};
};

}  // namespace orbalt
