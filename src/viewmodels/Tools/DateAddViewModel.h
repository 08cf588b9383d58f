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

#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "viewmodels/Tools/CalculatorServices.h"
#include "viewmodels/Tools/CalculatorTab.h"
#include "base/EnumItem.h"
#include "services/CalculatorTimeUnit.h"
#include "services/Presets/DateAddPreset.h"

namespace orbalt {

class DateAddViewModel final : public CalculatorTab {
    Q_OBJECT
    Q_PROPERTY(QString TimeUnitName READ TimeUnitName NOTIFY TimeUnitNameChanged)

public:
    explicit DateAddViewModel(CalculatorServices services = CalculatorServices::FromRegistry(),
                              QObject* parent = nullptr);

    // One item per unit, in value order; the drop-down shows their names.
    const std::vector<EnumItem<CalculatorTimeUnit>>& TimeUnitItems() const { return timeUnitItems_; }
    int SelectedTimeUnitIndex() const { return selectedTimeUnit_; }
    const EnumItem<CalculatorTimeUnit>& SelectedTimeUnitItem() const;
    // An index outside the items is ignored.
    void SetSelectedTimeUnitIndex(int index);
    const QString& TimeUnitName() const { return timeUnitName_; }

    double Period(int row) const { return Number(row); }
    void SetPeriod(int row, double value) { SetNumber(row, value); }
    double Period01() const { return Period(0); }
    double Period02() const { return Period(1); }
    double Period03() const { return Period(2); }
    double Period04() const { return Period(3); }
    double Period05() const { return Period(4); }
    void SetPeriod01(double value) { SetPeriod(0, value); }
    void SetPeriod02(double value) { SetPeriod(1, value); }
    void SetPeriod03(double value) { SetPeriod(2, value); }
    void SetPeriod04(double value) { SetPeriod(3, value); }
    void SetPeriod05(double value) { SetPeriod(4, value); }

    // The date the row's period reaches; none when it cannot be computed.
    const std::optional<LocalDateTime>& EndDateTime(int row) const { return Date(row); }

    // The start date's noon moved by the period in the selected unit.
    std::optional<LocalDateTime> ComputeEndDateTime(double period) const;
    // The same for any start and unit: none when the period is not a number or the date it
    // reaches lies outside the range. A unit that is none of the members is an argument error.
    static std::optional<LocalDateTime> ComputeEndDateTime(const LocalDateTime& start, CalculatorTimeUnit unit,
                                                           double period);

    // The presets menu: the presets of the application's single manager (null without one),
    // and its seven commands.
    const PresetCommandSet<DateAddPreset>* PresetCommands() const { return presetCommands_.get(); }
    IPresetManager<DateAddPreset>* DateAddPresetManager() const { return services_.DateAddPresets.get(); }
    QAbstractItemModel* DateAddPresets() const { return FromSet(presetCommands_, &Commands::Presets); }
    AsyncRelayCommand* NewDateAddPresetCmd() const { return FromSet(presetCommands_, &Commands::NewPresetCmd); }
    AsyncRelayCommand* ClearDefaultDateAddPresetCmd() const { return FromSet(presetCommands_, &Commands::ClearDefaultPresetCmd); }
    RelayCommand* ApplyDateAddPresetCmd() const { return FromSet(presetCommands_, &Commands::ApplyPresetCmd); }
    AsyncRelayCommand* SetDefaultDateAddPresetCmd() const { return FromSet(presetCommands_, &Commands::SetDefaultPresetCmd); }
    AsyncRelayCommand* RenameDateAddPresetCmd() const { return FromSet(presetCommands_, &Commands::RenamePresetCmd); }
    AsyncRelayCommand* ReplaceDateAddPresetCmd() const { return FromSet(presetCommands_, &Commands::ReplacePresetCmd); }
    AsyncRelayCommand* DeleteDateAddPresetCmd() const { return FromSet(presetCommands_, &Commands::DeletePresetCmd); }

signals:
    void SelectedTimeUnitItemChanged();
    void TimeUnitNameChanged();

protected:
    std::optional<LocalDateTime> ComputeDate(double period) const override { return ComputeEndDateTime(period); }

private:
    using Commands = PresetCommandSet<DateAddPreset>;

    CalculatorServices services_;
    std::vector<EnumItem<CalculatorTimeUnit>> timeUnitItems_;
    int selectedTimeUnit_ = 0;
    QString timeUnitName_;
    std::unique_ptr<Commands> presetCommands_;
};

}  // namespace orbalt
