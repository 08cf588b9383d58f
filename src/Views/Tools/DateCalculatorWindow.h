#pragma once

#include <QWidget>

class QTabWidget;

namespace orbalt {

class DateAddView;
class DateRangeView;
class TimeFactorsView;

// The date calculator: a small tool window that is not modal (several may be open at once),
// owned by the main window so that it stays above it, of fixed width, its tabs made with it. It deletes itself when it closes; each tab disposes
// its view model then, which stops its receiving of study dates.
class DateCalculatorWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateCalculatorWindow)

public:
    explicit DateCalculatorWindow(QWidget* owner = nullptr);

    QTabWidget* Tabs() const { return tabs_; }
    DateRangeView* DateRange() const { return dateRange_; }
    DateAddView* DateAdd() const { return dateAdd_; }
    TimeFactorsView* TimeFactors() const { return timeFactors_; }

protected:
    // The first showing centres the window on its owner.
    void showEvent(QShowEvent* event) override;

private:
    void UpdateWindowIcon();

    bool placed_ = false;
    QTabWidget* tabs_;
    DateRangeView* dateRange_;
    DateAddView* dateAdd_;
    TimeFactorsView* timeFactors_;
};

}  // namespace orbalt
