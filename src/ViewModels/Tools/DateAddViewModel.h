#pragma once

// How to use
// ----------
// The "Date Add" tab of the date calculator: five periods, all in one chosen time unit, each
// added to the start date's noon. Every row is computed on its own: a period that reaches
// outside 0001-01-01 to 9999-12-31 leaves its row without a date (the form shows it empty) and
// the other rows are computed as usual. A change of the start date or of the unit recomputes
// every row; a change of one period recomputes its row only.
//
//     DateAddViewModel tab;                          // services from the running application
//     tab.SetSelectedTimeUnitIndex(static_cast<int>(CalculatorTimeUnit::Years));
//     tab.SetPeriod01(1);
//     std::optional<LocalDateTime> reached = tab.EndDateTime(0);
//
// The periods come from the default preset when the tab is built. While IsReceiverOn, the event
// a study selects becomes the start date (a selection of several events is not taken). The view
// creates it and disposes it with the calculator window, so the tab takes dates for the whole
// life of its window, whichever tab is shown.

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "ViewModels/Tools/CalculatorReceiver.h"
#include "ViewModels/Tools/CalculatorServices.h"
#include "base/EnumItem.h"
#include "base/LocalDateTime.h"
#include "services/CalculatorTimeUnit.h"
#include "services/CommandManagers/IDateAddPresetTarget.h"
#include "services/Mvvm/ObservableObject.h"

class QAbstractItemModel;

namespace orbalt {

class AsyncRelayCommand;
class DateAddPreset;
class RelayCommand;
template <typename T>
class PresetCommandSet;

class DateAddViewModel final : public ObservableObject, public IDateAddPresetTarget {
    Q_OBJECT
    Q_PROPERTY(bool IsReceiverOn READ IsReceiverOn WRITE SetIsReceiverOn NOTIFY IsReceiverOnChanged)
    Q_PROPERTY(QString TimeUnitName READ TimeUnitName NOTIFY TimeUnitNameChanged)
    Q_PROPERTY(double Period01 READ Period01 WRITE SetPeriod01 NOTIFY Period01Changed)
    Q_PROPERTY(double Period02 READ Period02 WRITE SetPeriod02 NOTIFY Period02Changed)
    Q_PROPERTY(double Period03 READ Period03 WRITE SetPeriod03 NOTIFY Period03Changed)
    Q_PROPERTY(double Period04 READ Period04 WRITE SetPeriod04 NOTIFY Period04Changed)
    Q_PROPERTY(double Period05 READ Period05 WRITE SetPeriod05 NOTIFY Period05Changed)

public:
    static constexpr int RowCount = 5;

    explicit DateAddViewModel(CalculatorServices services = CalculatorServices::FromRegistry(),
                              QObject* parent = nullptr);
    ~DateAddViewModel() override;

    bool IsReceiverOn() const { return receiverOn_; }
    void SetIsReceiverOn(bool on);

    const LocalDateTime& StartDateTime() const { return start_; }
    void SetStartDateTime(const LocalDateTime& value);

    // One item per unit, in value order; the drop-down shows their names.
    const std::vector<EnumItem<CalculatorTimeUnit>>& TimeUnitItems() const { return timeUnitItems_; }
    int SelectedTimeUnitIndex() const { return selectedTimeUnit_; }
    const EnumItem<CalculatorTimeUnit>& SelectedTimeUnitItem() const;
    // An index outside the items is ignored.
    void SetSelectedTimeUnitIndex(int index);
    const QString& TimeUnitName() const { return timeUnitName_; }

    double Period(int row) const { return periods_[static_cast<std::size_t>(row)]; }
    void SetPeriod(int row, double value);
    double Period01() const override { return Period(0); }
    double Period02() const override { return Period(1); }
    double Period03() const override { return Period(2); }
    double Period04() const override { return Period(3); }
    double Period05() const override { return Period(4); }
    void SetPeriod01(double value) override { SetPeriod(0, value); }
    void SetPeriod02(double value) override { SetPeriod(1, value); }
    void SetPeriod03(double value) override { SetPeriod(2, value); }
    void SetPeriod04(double value) override { SetPeriod(3, value); }
    void SetPeriod05(double value) override { SetPeriod(4, value); }

    // The date the row's period reaches; none when it cannot be computed.
    const std::optional<LocalDateTime>& EndDateTime(int row) const { return endDates_[static_cast<std::size_t>(row)]; }

    // The start date's noon moved by the period in the selected unit.
    std::optional<LocalDateTime> ComputeEndDateTime(double period) const;
    // The same for any start and unit: none when the period is not a number or the date it
    // reaches lies outside the range. A unit that is none of the members is an argument error.
    static std::optional<LocalDateTime> ComputeEndDateTime(const LocalDateTime& start, CalculatorTimeUnit unit,
                                                           double period);

    // The presets menu: the presets of the application's single manager (null without one),
    // and its seven commands.
    IPresetManager<DateAddPreset>* DateAddPresetManager() const;
    QAbstractItemModel* DateAddPresets() const;
    AsyncRelayCommand* NewDateAddPresetCmd() const;
    AsyncRelayCommand* ClearDefaultDateAddPresetCmd() const;
    RelayCommand* ApplyDateAddPresetCmd() const;
    AsyncRelayCommand* SetDefaultDateAddPresetCmd() const;
    AsyncRelayCommand* RenameDateAddPresetCmd() const;
    AsyncRelayCommand* ReplaceDateAddPresetCmd() const;
    AsyncRelayCommand* DeleteDateAddPresetCmd() const;

    // Where the studies' dates arrive (from the messenger, on the sender's thread).
    CalculatorReceiver& Receiver() { return receiver_; }

    // Stops taking dates from the studies; a second call does nothing.
    void Dispose() { receiver_.Dispose(); }
    bool IsDisposed() const { return receiver_.IsDisposed(); }

signals:
    void IsReceiverOnChanged();
    void StartDateTimeChanged();
    void SelectedTimeUnitItemChanged();
    void TimeUnitNameChanged();
    void Period01Changed();
    void Period02Changed();
    void Period03Changed();
    void Period04Changed();
    void Period05Changed();
    void EndDateTime01Changed();
    void EndDateTime02Changed();
    void EndDateTime03Changed();
    void EndDateTime04Changed();
    void EndDateTime05Changed();

private:
    // Recomputes one row; false when it cannot be computed.
    bool UpdateEndDateTime(int row);
    void UpdateEndDateTimes();
    void AssignDefaultTimePeriods();

    CalculatorServices services_;
    std::atomic<bool> receiverOn_ = false;
    LocalDateTime start_;
    std::vector<EnumItem<CalculatorTimeUnit>> timeUnitItems_;
    int selectedTimeUnit_ = 0;
    QString timeUnitName_;
    std::array<double, RowCount> periods_{};
    std::array<std::optional<LocalDateTime>, RowCount> endDates_{};
    std::unique_ptr<PresetCommandSet<DateAddPreset>> presetCommands_;
    CalculatorReceiver receiver_;
};

}  // namespace orbalt
