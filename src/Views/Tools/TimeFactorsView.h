#pragma once

#include "Views/Tools/CalculatorTabView.h"

namespace orbalt {

class TimeFactorsViewModel;

// The "Time Factors" tab of the date calculator: the Receiver switch, the start and end dates,
// and five factors with the date each reaches (empty where it cannot be computed).
class TimeFactorsView final : public CalculatorTabView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimeFactorsView)

public:
    explicit TimeFactorsView(QWidget* parent = nullptr);

    TimeFactorsViewModel* ViewModel() const { return viewModel_; }
    NumericTextBox* FactorBox(int row) const { return NumberBox(row); }

private:
    TimeFactorsView(TimeFactorsViewModel* viewModel, QWidget* parent);

    TimeFactorsViewModel* viewModel_;
};

}  // namespace orbalt
