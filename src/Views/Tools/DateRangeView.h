#pragma once

#include "Views/Tools/CalculatorTabView.h"

namespace orbalt {

class DateRangeViewModel;

// The "Date Range" tab of the date calculator: the Receiver switch, the start and end dates,
// and the span between them in days, weeks, lunar orbits, months and years.
class DateRangeView final : public CalculatorTabView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateRangeView)

public:
    explicit DateRangeView(QWidget* parent = nullptr);

    DateRangeViewModel* ViewModel() const { return viewModel_; }

private:
    DateRangeView(DateRangeViewModel* viewModel, QWidget* parent);

    DateRangeViewModel* viewModel_;
};

}  // namespace orbalt
