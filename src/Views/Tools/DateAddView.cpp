#include "Views/Tools/DateAddView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringListModel>
#include <QVBoxLayout>

#include "ViewModels/Tools/CalculatorDates.h"
#include "ViewModels/Tools/DateAddViewModel.h"
#include "Views/Controls/DateDisplayCopyBox.h"
#include "controls/DateBoxPicker.h"
#include "controls/Dropdown.h"
#include "controls/NumericTextBox.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/Styles/StyleClass.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"

namespace orbalt {
namespace {

QLabel* Label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    StyleClass::Set(label, QStringLiteral("regularLabel"));
    return label;
}

using Signal = void (DateAddViewModel::*)();

constexpr Signal PeriodChanged[DateAddView::RowCount] = {
    &DateAddViewModel::Period01Changed, &DateAddViewModel::Period02Changed, &DateAddViewModel::Period03Changed,
    &DateAddViewModel::Period04Changed, &DateAddViewModel::Period05Changed};
constexpr Signal EndDateTimeChanged[DateAddView::RowCount] = {
    &DateAddViewModel::EndDateTime01Changed, &DateAddViewModel::EndDateTime02Changed,
    &DateAddViewModel::EndDateTime03Changed, &DateAddViewModel::EndDateTime04Changed,
    &DateAddViewModel::EndDateTime05Changed};

// The width of the period column, the presets button included.
constexpr int PeriodColumnWidth = 105;
// The space between a period and the date it reaches.
constexpr int DateColumnGap = 10;

}  // namespace

DateAddView::DateAddView(QWidget* parent)
    : QWidget(parent),
      viewModel_(new DateAddViewModel(CalculatorServices::FromRegistry(), this)),
      timeUnitNames_(new QStringListModel(this)),
      receiver_(new QCheckBox(this)),
      startDate_(new DateBoxPicker(this)),
      timeUnit_(new Dropdown(this)),
      presetsMenu_(new PresetsFlyoutMenu(this))
{
    setObjectName(QStringLiteral("DateAddViewControl"));
    setAccessibleName(QStringLiteral("DateAddView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 5, 0, 5);
    column->setSpacing(0);

    // The receiver, the start date and the unit.
    auto* settings = new QGridLayout;
    settings->setHorizontalSpacing(0);
    settings->setVerticalSpacing(10);
    settings->setColumnMinimumWidth(0, 70);
    settings->setColumnStretch(1, 1);
    StyleClass::Set(receiver_, QStringLiteral("toggleSwitch"));
    receiver_->setObjectName(QStringLiteral("DateAddReceiverToggle"));
    startDate_->setObjectName(QStringLiteral("DateAddStartDatePicker"));
    StyleClass::Set(startDate_, QStringLiteral("regularCalendarDatePicker"));
    timeUnit_->setObjectName(QStringLiteral("DateAddTimeUnitDropdown"));
    settings->addWidget(Label(QStringLiteral("Receiver"), this), 0, 0);
    settings->addWidget(receiver_, 0, 1);
    settings->addWidget(Label(QStringLiteral("Start Date"), this), 1, 0);
    settings->addWidget(startDate_, 1, 1);
    settings->addWidget(Label(QStringLiteral("Time Unit"), this), 2, 0);
    settings->addWidget(timeUnit_, 2, 1);
    column->addLayout(settings);

    // The five periods and the dates they reach.
    column->addSpacing(10);
    auto* headings = new QHBoxLayout;
    headings->setSpacing(DateColumnGap);
    QLabel* periodHeading = Label(QStringLiteral("Period"), this);
    periodHeading->setFixedWidth(PeriodColumnWidth);
    headings->addWidget(periodHeading);
    headings->addWidget(Label(QStringLiteral("End Date"), this), 1);
    column->addLayout(headings);
    column->addSpacing(2);
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(DateColumnGap);
    rows->setVerticalSpacing(10);
    rows->setColumnStretch(1, 1);
    for (int row = 0; row < RowCount; ++row) {
        periods_[row] = new NumericTextBox(this);
        endDates_[row] = new DateDisplayCopyBox(this);
        if (row == 0) {
            // The presets button shares the first period's cell.
            periods_[row]->setObjectName(QStringLiteral("DateAddPeriodInput01"));
            presetsMenu_->setObjectName(QStringLiteral("DateAddPresetsMenu"));
            auto* cell = new QWidget(this);
            cell->setFixedWidth(PeriodColumnWidth);
            auto* cellLayout = new QHBoxLayout(cell);
            cellLayout->setContentsMargins(0, 0, 0, 0);
            cellLayout->setSpacing(0);
            cellLayout->addWidget(periods_[row], 1);
            cellLayout->addWidget(presetsMenu_);
            rows->addWidget(cell, row, 0);
        } else {
            periods_[row]->setObjectName(QStringLiteral("DateAddPeriodInput%1").arg(row + 1, 2, 10, QLatin1Char('0')));
            periods_[row]->setFixedWidth(PeriodColumnWidth);
            rows->addWidget(periods_[row], row, 0);
        }
        endDates_[row]->setObjectName(QStringLiteral("DateAddEndDate%1").arg(row + 1, 2, 10, QLatin1Char('0')));
        rows->addWidget(endDates_[row], row, 1);
    }
    column->addLayout(rows);

    QStringList names;
    for (const auto& item : viewModel_->TimeUnitItems())
        names << QString::fromStdString(item.Name());
    timeUnitNames_->setStringList(names);
    timeUnit_->SetItemsSource(timeUnitNames_);

    presetsMenu_->SetItemsSource(viewModel_->DateAddPresets());
    presetsMenu_->SetCommands({ControlCommand::From(viewModel_->NewDateAddPresetCmd()),
                               ControlCommand::From(viewModel_->ApplyDateAddPresetCmd()),
                               ControlCommand::From(viewModel_->SetDefaultDateAddPresetCmd()),
                               ControlCommand::From(viewModel_->ClearDefaultDateAddPresetCmd()),
                               ControlCommand::From(viewModel_->RenameDateAddPresetCmd()),
                               ControlCommand::From(viewModel_->ReplaceDateAddPresetCmd()),
                               ControlCommand::From(viewModel_->DeleteDateAddPresetCmd())});

    connect(receiver_, &QCheckBox::toggled, viewModel_, &DateAddViewModel::SetIsReceiverOn);
    connect(viewModel_, &DateAddViewModel::IsReceiverOnChanged, this, &DateAddView::ShowReceiver);
    connect(startDate_, &DateBoxPicker::DateTimeChanged, this, [this](std::optional<QDate> date) {
        if (date)  // a cleared box leaves the date as it was
            viewModel_->SetStartDateTime(CalculatorDates::FromDate(*date, viewModel_->StartDateTime()));
    });
    connect(viewModel_, &DateAddViewModel::StartDateTimeChanged, this, &DateAddView::ShowStartDate);
    connect(timeUnit_, &Dropdown::SelectedIndexChanged, viewModel_, &DateAddViewModel::SetSelectedTimeUnitIndex);
    connect(viewModel_, &DateAddViewModel::SelectedTimeUnitItemChanged, this, &DateAddView::ShowTimeUnit);
    connect(viewModel_, &DateAddViewModel::TimeUnitNameChanged, this, &DateAddView::ShowTimeUnit);
    for (int row = 0; row < RowCount; ++row) {
        connect(periods_[row], &NumericTextBox::NumberChanged, this, [this, row](std::optional<double> number) {
            if (number)  // an emptied box leaves the period as it was
                viewModel_->SetPeriod(row, *number);
        });
        connect(viewModel_, PeriodChanged[row], this, [this, row] { ShowPeriod(row); });
        connect(viewModel_, EndDateTimeChanged[row], this, [this, row] { ShowEndDate(row); });
    }

    ShowReceiver();
    ShowStartDate();
    ShowTimeUnit();
    for (int row = 0; row < RowCount; ++row) {
        ShowPeriod(row);
        ShowEndDate(row);
    }
}

DateAddView::~DateAddView()
{
    viewModel_->Dispose();
}

void DateAddView::ShowReceiver()
{
    const QSignalBlocker blocker(receiver_);
    receiver_->setChecked(viewModel_->IsReceiverOn());
}

void DateAddView::ShowStartDate()
{
    const QSignalBlocker blocker(startDate_);
    startDate_->SetDateTime(CalculatorDates::ToDate(viewModel_->StartDateTime()));
}

void DateAddView::ShowTimeUnit()
{
    const QSignalBlocker blocker(timeUnit_);
    timeUnit_->SetSelectedIndex(viewModel_->SelectedTimeUnitIndex());
    timeUnit_->SetText(viewModel_->TimeUnitName());
}

void DateAddView::ShowPeriod(int row)
{
    // The box the user types in keeps its own text while the number is the same.
    if (periods_[row]->Number() != viewModel_->Period(row))
        periods_[row]->SetNumber(viewModel_->Period(row));
}

void DateAddView::ShowEndDate(int row)
{
    const std::optional<LocalDateTime>& reached = viewModel_->EndDateTime(row);
    endDates_[row]->SetDateTime(reached ? std::optional<QDate>(CalculatorDates::ToDate(*reached)) : std::nullopt);
}

}  // namespace orbalt
