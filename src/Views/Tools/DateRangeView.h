#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace orbalt {

class DateBoxPicker;
class DateRangeViewModel;

// The "Date Range" tab of the date calculator: the Receiver switch, the start and end dates,
// and the span between them in days, weeks, lunar orbits, months and years. It makes its view
// model and disposes it when the tab goes, which stops the receiving of study dates.
class DateRangeView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateRangeView)

public:
    explicit DateRangeView(QWidget* parent = nullptr);
    ~DateRangeView() override;

    DateRangeViewModel* ViewModel() const { return viewModel_; }
    DateBoxPicker* StartDateBox() const { return startDate_; }
    DateBoxPicker* EndDateBox() const { return endDate_; }
    QCheckBox* ReceiverSwitch() const { return receiver_; }
    // Days, Weeks, L. Orbits, Months, Years.
    QLineEdit* Result(int row) const { return results_[row]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowValues();

    DateRangeViewModel* viewModel_;
    QCheckBox* receiver_;
    DateBoxPicker* startDate_;
    DateBoxPicker* endDate_;
    QLineEdit* results_[5] = {};
};

}  // namespace orbalt
