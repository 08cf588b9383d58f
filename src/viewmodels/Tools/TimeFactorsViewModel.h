#pragma once

// How to use
// ----------
// The "Time Factors" tab of the date calculator: five dates placed by proportion. Each row adds
// its factor times the span between the start date's noon and the end date's noon to the start
// date's noon (0.5 the midpoint, 1 the end date, negative factors before the start). Every row
// is computed on its own: a row that reaches outside 0001-01-01 to 9999-12-31 is left without a
// date (the form shows it empty) and the other rows are computed as usual. A change of either
// date recomputes every row; a change of one factor recomputes its row only.
//
//     TimeFactorsViewModel tab;                      // services from the running application
//     tab.SetStartDateTime(first); tab.SetEndDateTime(last); tab.SetFactor01(0.5);
//     std::optional<LocalDateTime> midpoint = tab.DateTime(0);
//
// The factors come from the default preset when the tab is built. While IsReceiverOn, the
// event a study selects replaces the date of the box that had focus last (SetReceivingDate; the
// end date until one has), a selection of several events sets both dates. The view creates it
// and disposes it with the calculator window, so the tab takes dates for the whole life of its
// window, whichever tab is shown.

#include <memory>
#include <optional>

#include "viewmodels/Tools/CalculatorServices.h"
#include "viewmodels/Tools/CalculatorTab.h"
#include "services/Presets/TimeFactorsPreset.h"

namespace orbalt {

class TimeFactorsViewModel final : public CalculatorTab {
    Q_OBJECT

public:
    // The most days a factor may reach from the start: the width of the whole range of dates.
    static constexpr double MaxDays = 3'652'058.0;

    explicit TimeFactorsViewModel(CalculatorServices services = CalculatorServices::FromRegistry(),
                                  QObject* parent = nullptr);

    double Factor(int row) const { return Number(row); }
    void SetFactor(int row, double value) { SetNumber(row, value); }
    double Factor01() const { return Factor(0); }
    double Factor02() const { return Factor(1); }
    double Factor03() const { return Factor(2); }
    double Factor04() const { return Factor(3); }
    double Factor05() const { return Factor(4); }
    void SetFactor01(double value) { SetFactor(0, value); }
    void SetFactor02(double value) { SetFactor(1, value); }
    void SetFactor03(double value) { SetFactor(2, value); }
    void SetFactor04(double value) { SetFactor(3, value); }
    void SetFactor05(double value) { SetFactor(4, value); }

    // The date the row's factor reaches; none when it cannot be computed.
    const std::optional<LocalDateTime>& DateTime(int row) const { return Date(row); }

    // The start date's noon moved by the factor times the span between the two noons.
    std::optional<LocalDateTime> ComputeDateTime(double factor) const;
    // The same for any two dates: none when the factor is not a number, reaches more than
    // MaxDays, or reaches outside the range.
    static std::optional<LocalDateTime> ComputeDateTime(const LocalDateTime& start, const LocalDateTime& end,
                                                        double factor);

    // The presets menu: the presets of the application's single manager (null without one),
    // and its seven commands.
    const PresetCommandSet<TimeFactorsPreset>* PresetCommands() const { return presetCommands_.get(); }
    IPresetManager<TimeFactorsPreset>* TimeFactorsPresetManager() const { return services_.TimeFactorsPresets.get(); }
    QAbstractItemModel* TimeFactorsPresets() const { return FromSet(presetCommands_, &Commands::Presets); }
    AsyncRelayCommand* NewTimeFactorsPresetCmd() const { return FromSet(presetCommands_, &Commands::NewPresetCmd); }
    AsyncRelayCommand* ClearDefaultTimeFactorsPresetCmd() const { return FromSet(presetCommands_, &Commands::ClearDefaultPresetCmd); }
    RelayCommand* ApplyTimeFactorsPresetCmd() const { return FromSet(presetCommands_, &Commands::ApplyPresetCmd); }
    AsyncRelayCommand* SetDefaultTimeFactorsPresetCmd() const { return FromSet(presetCommands_, &Commands::SetDefaultPresetCmd); }
    AsyncRelayCommand* RenameTimeFactorsPresetCmd() const { return FromSet(presetCommands_, &Commands::RenamePresetCmd); }
    AsyncRelayCommand* ReplaceTimeFactorsPresetCmd() const { return FromSet(presetCommands_, &Commands::ReplacePresetCmd); }
    AsyncRelayCommand* DeleteTimeFactorsPresetCmd() const { return FromSet(presetCommands_, &Commands::DeletePresetCmd); }

protected:
    std::optional<LocalDateTime> ComputeDate(double factor) const override { return ComputeDateTime(factor); }

private:
    using Commands = PresetCommandSet<TimeFactorsPreset>;

    CalculatorServices services_;
    std::unique_ptr<Commands> presetCommands_;
};

}  // namespace orbalt
