#pragma once

#include "Views/Tools/CalculatorTabView.h"

class QStringListModel;

namespace orbalt {

class DateAddViewModel;
class Dropdown;

// The "Date Add" tab of the date calculator: the Receiver switch, the start date, the time
// unit, and five periods with the end date each reaches (empty where it cannot be computed).
class DateAddView final : public CalculatorTabView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateAddView)

public:
    explicit DateAddView(QWidget* parent = nullptr);

    DateAddViewModel* ViewModel() const { return viewModel_; }
    Dropdown* TimeUnitDropdown() const { return timeUnit_; }
    NumericTextBox* PeriodBox(int row) const { return NumberBox(row); }
    DateDisplayCopyBox* EndDateBox(int row) const { return DateBox(row); }

private:
    DateAddView(DateAddViewModel* viewModel, QWidget* parent);
    void ShowTimeUnit();

    DateAddViewModel* viewModel_;
    QStringListModel* timeUnitNames_;
    Dropdown* timeUnit_;
};

}  // namespace orbalt
