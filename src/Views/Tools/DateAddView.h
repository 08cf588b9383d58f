#pragma once

#include <QWidget>

class QCheckBox;
class QStringListModel;

namespace orbalt {

class DateAddViewModel;
class DateBoxPicker;
class DateDisplayCopyBox;
class Dropdown;
class NumericTextBox;
class PresetsFlyoutMenu;

// The "Date Add" tab of the date calculator: the Receiver switch, the start date, the time
// unit, and five periods with the end date each reaches (empty where it cannot be computed).
// It makes its view model and disposes it when the view goes, which stops the receiving of
// study dates.
class DateAddView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateAddView)

public:
    static constexpr int RowCount = 5;

    explicit DateAddView(QWidget* parent = nullptr);
    ~DateAddView() override;

    DateAddViewModel* ViewModel() const { return viewModel_; }
    QCheckBox* ReceiverSwitch() const { return receiver_; }
    DateBoxPicker* StartDateBox() const { return startDate_; }
    Dropdown* TimeUnitDropdown() const { return timeUnit_; }
    NumericTextBox* PeriodBox(int row) const { return periods_[row]; }
    DateDisplayCopyBox* EndDateBox(int row) const { return endDates_[row]; }
    PresetsFlyoutMenu* PresetsMenu() const { return presetsMenu_; }

private:
    void ShowReceiver();
    void ShowStartDate();
    void ShowTimeUnit();
    void ShowPeriod(int row);
    void ShowEndDate(int row);

    DateAddViewModel* viewModel_;
    QStringListModel* timeUnitNames_;
    QCheckBox* receiver_;
    DateBoxPicker* startDate_;
    Dropdown* timeUnit_;
    PresetsFlyoutMenu* presetsMenu_;
    NumericTextBox* periods_[RowCount] = {};
    DateDisplayCopyBox* endDates_[RowCount] = {};
};

}  // namespace orbalt
