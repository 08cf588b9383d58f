#include "viewmodels/Tools/CalculatorTab.h"

#include <QStringList>

#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "viewmodels/Tools/CalculatorDates.h"

namespace orbalt {

CalculatorTab::CalculatorTab(Setup setup, QObject* parent)
    : ObservableObject(parent),
      setup_(setup),
      start_(CalculatorDates::TodayAtNoon()),
      end_(start_),
      receiver_(this, {[this] { return IsReceiverOn(); },
                       [this](LocalDateTime value, CalculatorReceiver::Target target) {
                           if (!setup_.HasEndDate || target == CalculatorReceiver::Target::StartDate)
                               SetStartDateTime(value);
                           else
                               SetEndDateTime(value);
                       },
                       setup.HasEndDate ? std::function<void(LocalDateTime, LocalDateTime)>(
                                              [this](LocalDateTime first, LocalDateTime last) {
                                                  SetStartDateTime(first);
                                                  SetEndDateTime(last);
                                              })
                                        : nullptr})
{
}

CalculatorTab::~CalculatorTab()
{
    Dispose();
}

void CalculatorTab::SetIsReceiverOn(bool on)
{
    if (receiverOn_.exchange(on) != on)
        RaisePropertyChanged(&CalculatorTab::IsReceiverOnChanged, "IsReceiverOn");
}

void CalculatorTab::SetStartDateTime(const LocalDateTime& value)
{
    SetProperty(start_, value, &CalculatorTab::StartDateTimeChanged, "StartDateTime");
    UpdateRows();
}

void CalculatorTab::SetEndDateTime(const LocalDateTime& value)
{
    SetProperty(end_, value, &CalculatorTab::EndDateTimeChanged, "EndDateTime");
    UpdateRows();
}

void CalculatorTab::SetNumber(int row, double value)
{
    StoreNumber(row, value);
    UpdateDate(row);
}

void CalculatorTab::SetRowRefused(int row, bool refused)
{
    bool& held = refused_[static_cast<std::size_t>(row)];
    if (held == refused)
        return;
    held = refused;
    UpdateDate(row);
    // A computed number (Date Range) is shown or left empty by the view.
    emit NumberChanged(row);
}

QString CalculatorTab::NumberProblem(int row, const QString& shown) const
{
    if (setup_.DateNames[static_cast<std::size_t>(row)] == nullptr || setup_.NumberTitle == nullptr ||
        IsRowRefused(row) || Date(row))
        return {};
    // The quote last: one of 200 digits cuts nothing of the reason in the narrow window.
    return QStringLiteral("%1 %2 reaches a date outside 0001-01-01 to 9999-12-31: %3.")
        .arg(QString::fromLatin1(setup_.NumberTitle))
        .arg(row + 1)
        .arg(shown);
}

std::optional<LocalDateTime> CalculatorTab::ComputeDate(double) const
{
    return std::nullopt;
}

void CalculatorTab::UpdateRows()
{
    for (int row = 0; row < RowCount; ++row)
        UpdateDate(row);
}

void CalculatorTab::StoreNumber(int row, double value)
{
    double& number = numbers_[static_cast<std::size_t>(row)];
    if (ObservableEquals(number, value))
        return;
    number = value;
    emit NumberChanged(row);
    emit PropertyChanged(QString::fromLatin1(setup_.NumberNames[static_cast<std::size_t>(row)]));
}

void CalculatorTab::UpdateDate(int row)
{
    const char* name = setup_.DateNames[static_cast<std::size_t>(row)];
    if (name == nullptr)
        return;
    // A row that cannot be computed, or whose input is refused, shows no date rather than one
    // computed from other inputs.
    std::optional<LocalDateTime> reached =
        refused_[static_cast<std::size_t>(row)] ? std::nullopt : ComputeDate(Number(row));
    std::optional<LocalDateTime>& date = dates_[static_cast<std::size_t>(row)];
    if (date == reached)
        return;
    date = std::move(reached);
    emit DateChanged(row);
    emit PropertyChanged(QString::fromLatin1(name));
}

void CalculatorTab::AssignDefaults(const std::array<double, RowCount>* values, IShowMessageDialogService* dialogs,
                                   const QString& plural, const QString& singular)
{
    QStringList failures;
    for (int row = 0; row < RowCount; ++row) {
        SetNumber(row, values != nullptr ? (*values)[static_cast<std::size_t>(row)] : 0.0);
        if (!Date(row))
            failures << QStringLiteral("%1 %2 reaches a date outside 0001-01-01 to 9999-12-31.").arg(singular).arg(row + 1);
    }
    if (failures.isEmpty() || dialogs == nullptr)
        return;
    ApplicationErrorSink::RunDetached(dialogs->ShowErrorDialogAsync(
        QStringLiteral("Error"), QStringLiteral("An error occurred while assigning the %1 from the default preset:\r\n")
                                         .arg(plural) +
                                     failures.join(QStringLiteral("\r\n"))));
}

}  // namespace orbalt
