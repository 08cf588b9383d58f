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

#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include "ViewModels/Tools/CalculatorReceiver.h"
#include "ViewModels/Tools/CalculatorServices.h"
#include "base/LocalDateTime.h"
#include "services/CommandManagers/ITimeFactorsPresetTarget.h"
#include "services/Mvvm/ObservableObject.h"

class QAbstractItemModel;

namespace orbalt {

class AsyncRelayCommand;
class RelayCommand;
class TimeFactorsPreset;
template <typename T>
class PresetCommandSet;

class TimeFactorsViewModel final : public ObservableObject, public ITimeFactorsPresetTarget {
    Q_OBJECT
    Q_PROPERTY(bool IsReceiverOn READ IsReceiverOn WRITE SetIsReceiverOn NOTIFY IsReceiverOnChanged)
    Q_PROPERTY(double Factor01 READ Factor01 WRITE SetFactor01 NOTIFY Factor01Changed)
    Q_PROPERTY(double Factor02 READ Factor02 WRITE SetFactor02 NOTIFY Factor02Changed)
    Q_PROPERTY(double Factor03 READ Factor03 WRITE SetFactor03 NOTIFY Factor03Changed)
    Q_PROPERTY(double Factor04 READ Factor04 WRITE SetFactor04 NOTIFY Factor04Changed)
    Q_PROPERTY(double Factor05 READ Factor05 WRITE SetFactor05 NOTIFY Factor05Changed)

public:
    static constexpr int RowCount = 5;
    // The most days a factor may reach from the start: the width of the whole range of dates.
    static constexpr double MaxDays = 3'652'058.0;

    explicit TimeFactorsViewModel(CalculatorServices services = CalculatorServices::FromRegistry(),
                                  QObject* parent = nullptr);
    ~TimeFactorsViewModel() override;

    bool IsReceiverOn() const { return receiverOn_; }
    void SetIsReceiverOn(bool on);

    const LocalDateTime& StartDateTime() const { return start_; }
    void SetStartDateTime(const LocalDateTime& value);
    const LocalDateTime& EndDateTime() const { return end_; }
    void SetEndDateTime(const LocalDateTime& value);

    double Factor(int row) const { return factors_[static_cast<std::size_t>(row)]; }
    void SetFactor(int row, double value);
    double Factor01() const override { return Factor(0); }
    double Factor02() const override { return Factor(1); }
    double Factor03() const override { return Factor(2); }
    double Factor04() const override { return Factor(3); }
    double Factor05() const override { return Factor(4); }
    void SetFactor01(double value) override { SetFactor(0, value); }
    void SetFactor02(double value) override { SetFactor(1, value); }
    void SetFactor03(double value) override { SetFactor(2, value); }
    void SetFactor04(double value) override { SetFactor(3, value); }
    void SetFactor05(double value) override { SetFactor(4, value); }

    // The date the row's factor reaches; none when it cannot be computed.
    const std::optional<LocalDateTime>& DateTime(int row) const { return dates_[static_cast<std::size_t>(row)]; }

    // The start date's noon moved by the factor times the span between the two noons.
    std::optional<LocalDateTime> ComputeDateTime(double factor) const;
    // The same for any two dates: none when the factor is not a number, reaches more than
    // MaxDays, or reaches outside the range.
    static std::optional<LocalDateTime> ComputeDateTime(const LocalDateTime& start, const LocalDateTime& end,
                                                        double factor);

    // Which date a single received event replaces: the box that had focus last.
    CalculatorReceiver::Target ReceivingDate() const { return receiver_.ReceivingDate(); }
    void SetReceivingDate(CalculatorReceiver::Target target) { receiver_.SetReceivingDate(target); }

    // The presets menu: the presets of the application's single manager (null without one),
    // and its seven commands.
    IPresetManager<TimeFactorsPreset>* TimeFactorsPresetManager() const;
    QAbstractItemModel* TimeFactorsPresets() const;
    AsyncRelayCommand* NewTimeFactorsPresetCmd() const;
    AsyncRelayCommand* ClearDefaultTimeFactorsPresetCmd() const;
    RelayCommand* ApplyTimeFactorsPresetCmd() const;
    AsyncRelayCommand* SetDefaultTimeFactorsPresetCmd() const;
    AsyncRelayCommand* RenameTimeFactorsPresetCmd() const;
    AsyncRelayCommand* ReplaceTimeFactorsPresetCmd() const;
    AsyncRelayCommand* DeleteTimeFactorsPresetCmd() const;

    // Where the studies' dates arrive (from the messenger, on the sender's thread).
    CalculatorReceiver& Receiver() { return receiver_; }

    // Stops taking dates from the studies; a second call does nothing.
    void Dispose() { receiver_.Dispose(); }
    bool IsDisposed() const { return receiver_.IsDisposed(); }

signals:
    void IsReceiverOnChanged();
    void StartDateTimeChanged();
    void EndDateTimeChanged();
    void Factor01Changed();
    void Factor02Changed();
    void Factor03Changed();
    void Factor04Changed();
    void Factor05Changed();
    void DateTime01Changed();
    void DateTime02Changed();
    void DateTime03Changed();
    void DateTime04Changed();
    void DateTime05Changed();

private:
    // Recomputes one row; false when it cannot be computed.
    bool UpdateDateTime(int row);
    void UpdateDateTimes();
    void AssignDefaultTimeFactors();

    CalculatorServices services_;
    std::atomic<bool> receiverOn_ = false;
    LocalDateTime start_;
    LocalDateTime end_;
    std::array<double, RowCount> factors_{};
    std::array<std::optional<LocalDateTime>, RowCount> dates_{};
    std::unique_ptr<PresetCommandSet<TimeFactorsPreset>> presetCommands_;
    CalculatorReceiver receiver_;
};

}  // namespace orbalt
