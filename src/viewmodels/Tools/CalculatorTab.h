#pragma once

// How to use
// ----------
// The core the date calculator's three tabs share: the Receiver switch, the start date and (but
// for Date Add) the end date, which date a single study date replaces, the receiving of study
// dates, and five rows, each with a number and a date. A tab configures the core with its names
// and says what a row computes:
//
//     Date Add, Time Factors: the row's number (a period, a factor) is typed, and its date is
//         computed from the dates and that number (ComputeDate); none where it cannot be.
//     Date Range: the numbers are the results (days, weeks, ...), computed from the two dates
//         (UpdateRows); the rows have no dates.
//
// A change of a date recomputes every row; a change of one row's number recomputes that row
// only. Every property notifies through its own signal and PropertyChanged with the name the tab
// gives it ("Period03", "EndDateTime03", "Years").
//
// While IsReceiverOn, the event a study selects replaces the date of the box that had focus last
// (SetReceivingDate; the end date until one has, the start date in a tab without an end date),
// and a selection of several events sets both dates where the tab has an end date. The view
// creates the tab and disposes it with the calculator window, so the tab takes dates for the
// whole life of its window, whichever tab is shown.

#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include <QString>

#include "base/LocalDateTime.h"
#include "services/CommandManagers/ICalculatorPresetTarget.h"
#include "services/Mvvm/ObservableObject.h"
#include "services/Presets/IPresetManager.h"
#include "viewmodels/PresetCommandSet.h"
#include "viewmodels/Tools/CalculatorReceiver.h"
#include "viewmodels/Tools/CalculatorServices.h"

namespace orbalt {

class IShowMessageDialogService;

class CalculatorTab : public ObservableObject, public ICalculatorPresetTarget {
    Q_OBJECT
    Q_PROPERTY(bool IsReceiverOn READ IsReceiverOn WRITE SetIsReceiverOn NOTIFY IsReceiverOnChanged)

public:
    static constexpr int RowCount = 5;
    using Names = std::array<const char*, RowCount>;

    struct Setup {
        // Without an end date, a single study date replaces the start date and ranges are ignored.
        bool HasEndDate = true;
        // The names the rows' numbers and dates are observed by; no date names, no dates.
        Names NumberNames{};
        Names DateNames{};
        // What a typed row's number is to the user ("Period"), for the reason a row refuses it.
        const char* NumberTitle = nullptr;
    };

    ~CalculatorTab() override;

    bool IsReceiverOn() const { return receiverOn_; }
    void SetIsReceiverOn(bool on);

    const LocalDateTime& StartDateTime() const { return start_; }
    void SetStartDateTime(const LocalDateTime& value);
    const LocalDateTime& EndDateTime() const { return end_; }
    void SetEndDateTime(const LocalDateTime& value);
    bool HasEndDate() const { return setup_.HasEndDate; }

    double Number(int row) const override { return numbers_[static_cast<std::size_t>(row)]; }
    // Stores a typed number and recomputes its row's date.
    void SetNumber(int row, double value) override;
    // The date the row reaches; none when it cannot be computed (and always in Date Range).
    const std::optional<LocalDateTime>& Date(int row) const { return dates_[static_cast<std::size_t>(row)]; }

    // Whether a box holds a text that is refused and that the row counts from (the row's own
    // number, or a date every row counts from): the row then shows nothing computed (no date,
    // and the view leaves a Date Range result empty) rather than the result of the input taken
    // last, which is not what the boxes show. The number and the dates stay as they were.
    bool IsRowRefused(int row) const { return refused_[static_cast<std::size_t>(row)]; }
    void SetRowRefused(int row, bool refused);
    // Why a typed row's number is refused: it reaches no date from the dates the tab holds (a
    // period of 200 nines), which the row's box then says, quoting the number as `shown` (the
    // text the box was given). Empty when the row has its date, when a box's text is refused
    // instead, and in a tab whose rows have no dates.
    QString NumberProblem(int row, const QString& shown) const;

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
    void NumberChanged(int row);
    void DateChanged(int row);

protected:
    CalculatorTab(Setup setup, QObject* parent);

    // The date a row's number reaches from the current dates; none when it cannot be computed.
    virtual std::optional<LocalDateTime> ComputeDate(double number) const;
    // Recomputes every row after a change of the dates or of what the rows count in.
    virtual void UpdateRows();
    // Stores a row's number without recomputing its date (a computed number).
    void StoreNumber(int row, double value);

    // Fills the five numbers from the default preset's values (zeros without one); the rows
    // that cannot be computed are reported, without waiting, in an error dialog that says what
    // was assigned ("periods", "Period").
    void AssignDefaults(const std::array<double, RowCount>* values, IShowMessageDialogService* dialogs,
                        const QString& plural, const QString& singular);

    // Fills the five numbers from the default preset of `presets` (see AssignDefaults) and
    // builds the presets menu's commands over them with a `Manager`; none without a manager.
    template <class Manager, class Preset>
    std::unique_ptr<PresetCommandSet<Preset>> TakePresets(const std::shared_ptr<IPresetManager<Preset>>& presets,
                                                          const CalculatorServices& services,
                                                          const QString& plural, const QString& singular)
    {
        const std::shared_ptr<Preset> preset = presets ? presets->GetDefaultPreset() : nullptr;
        AssignDefaults(preset ? &preset->Values() : nullptr, services.Dialogs.get(), plural, singular);
        if (!presets)
            return nullptr;
        return std::make_unique<PresetCommandSet<Preset>>(presets, std::make_unique<Manager>(*this, presets, services.Windows),
                                                          this);
    }

    // One command of a presets menu's set; null without the set.
    template <class Preset, class Result>
    static Result* FromSet(const std::unique_ptr<PresetCommandSet<Preset>>& set,
                           Result* (PresetCommandSet<Preset>::*get)() const)
    {
        return set ? (set.get()->*get)() : nullptr;
    }

private:
    void UpdateDate(int row);

    Setup setup_;
    std::atomic<bool> receiverOn_ = false;
    LocalDateTime start_;
    LocalDateTime end_;
    std::array<double, RowCount> numbers_{};
    std::array<std::optional<LocalDateTime>, RowCount> dates_{};
    std::array<bool, RowCount> refused_{};
    CalculatorReceiver receiver_;
};

}  // namespace orbalt
