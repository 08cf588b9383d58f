#pragma once

// How to use
// ----------
// The "Date Range" tab of the date calculator: the span from the start date's noon to the end
// date's noon in days, weeks, lunar orbits, months and years. Every change of a date recomputes
// the five results at once. While IsReceiverOn, dates selected in a study's events grid arrive
// through the messenger: one selected event replaces the date of the box that last had focus
// (SetReceivingDate; the end date until a box has had focus), a selection of several replaces
// both. The view creates it, owns it and calls Dispose when the calculator window goes, so a
// tab takes dates for the whole life of its window, whichever tab is shown.

#include <atomic>

#include "ViewModels/Tools/CalculatorReceiver.h"
#include "base/LocalDateTime.h"
#include "services/Mvvm/ObservableObject.h"

namespace orbalt {

class DateRangeViewModel final : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(bool IsReceiverOn READ IsReceiverOn WRITE SetIsReceiverOn NOTIFY IsReceiverOnChanged)
    Q_PROPERTY(double Days READ Days NOTIFY DaysChanged)
    Q_PROPERTY(double Weeks READ Weeks NOTIFY WeeksChanged)
    Q_PROPERTY(double LunarOrbits READ LunarOrbits NOTIFY LunarOrbitsChanged)
    Q_PROPERTY(double Months READ Months NOTIFY MonthsChanged)
    Q_PROPERTY(double Years READ Years NOTIFY YearsChanged)

public:
    // The lengths this tab divides by, in days.
    static constexpr double DaysPerWeek = 7.0;
    static constexpr double DaysPerLunarOrbit = 27.32158;
    static constexpr double DaysPerMonth = 30.43685;
    static constexpr double DaysPerYear = 365.24219;

    explicit DateRangeViewModel(QObject* parent = nullptr);
    ~DateRangeViewModel() override;

    bool IsReceiverOn() const { return receiverOn_; }
    void SetIsReceiverOn(bool on);

    const LocalDateTime& StartDateTime() const { return start_; }
    void SetStartDateTime(const LocalDateTime& value);
    const LocalDateTime& EndDateTime() const { return end_; }
    void SetEndDateTime(const LocalDateTime& value);

    double Days() const { return days_; }
    double Weeks() const { return weeks_; }
    double LunarOrbits() const { return lunarOrbits_; }
    double Months() const { return months_; }
    double Years() const { return years_; }

    // Which date a single received event replaces: the box that had focus last.
    CalculatorReceiver::Target ReceivingDate() const { return receiver_.ReceivingDate(); }
    void SetReceivingDate(CalculatorReceiver::Target target) { receiver_.SetReceivingDate(target); }

    // Where the studies' dates arrive (from the messenger, on the sender's thread).
    CalculatorReceiver& Receiver() { return receiver_; }

    // Stops taking dates from the studies; a second call does nothing.
    void Dispose() { receiver_.Dispose(); }
    bool IsDisposed() const { return receiver_.IsDisposed(); }

signals:
    void IsReceiverOnChanged();
    void StartDateTimeChanged();
    void EndDateTimeChanged();
    void DaysChanged();
    void WeeksChanged();
    void LunarOrbitsChanged();
    void MonthsChanged();
    void YearsChanged();

private:
    void UpdateTimePeriods();

    std::atomic<bool> receiverOn_ = false;
    LocalDateTime start_;
    LocalDateTime end_;
    double days_ = 0.0;
    double weeks_ = 0.0;
    double lunarOrbits_ = 0.0;
    double months_ = 0.0;
    double years_ = 0.0;
    CalculatorReceiver receiver_;
};

}  // namespace orbalt
