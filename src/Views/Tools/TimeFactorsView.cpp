#include "Views/Tools/TimeFactorsView.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ViewModels/Tools/CalculatorDates.h"
#include "ViewModels/Tools/TimeFactorsViewModel.h"
#include "Views/Controls/DateDisplayCopyBox.h"
#include "controls/DateBoxPicker.h"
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

using Signal = void (TimeFactorsViewModel::*)();

constexpr Signal FactorChanged[TimeFactorsView::RowCount] = {
    &TimeFactorsViewModel::Factor01Changed, &TimeFactorsViewModel::Factor02Changed,
    &TimeFactorsViewModel::Factor03Changed, &TimeFactorsViewModel::Factor04Changed,
    &TimeFactorsViewModel::Factor05Changed};
constexpr Signal DateTimeChanged[TimeFactorsView::RowCount] = {
    &TimeFactorsViewModel::DateTime01Changed, &TimeFactorsViewModel::DateTime02Changed,
    &TimeFactorsViewModel::DateTime03Changed, &TimeFactorsViewModel::DateTime04Changed,
    &TimeFactorsViewModel::DateTime05Changed};

// The width of the factor column, the presets button included.
constexpr int FactorColumnWidth = 105;
// The space between a factor and the date it reaches.
constexpr int DateColumnGap = 10;

}  // namespace

TimeFactorsView::TimeFactorsView(QWidget* parent)
    : QWidget(parent),
      viewModel_(new TimeFactorsViewModel(CalculatorServices::FromRegistry(), this)),
      receiver_(new QCheckBox(this)),
      startDate_(new DateBoxPicker(this)),
      endDate_(new DateBoxPicker(this)),
      presetsMenu_(new PresetsFlyoutMenu(this))
{
    setObjectName(QStringLiteral("TimeFactorsViewControl"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 5, 0, 5);
    column->setSpacing(0);

    // The receiver and the two dates.
    auto* settings = new QGridLayout;
    settings->setHorizontalSpacing(0);
    settings->setVerticalSpacing(10);
    settings->setColumnMinimumWidth(0, 70);
    settings->setColumnStretch(1, 1);
    StyleClass::Set(receiver_, QStringLiteral("toggleSwitch"));
    receiver_->setObjectName(QStringLiteral("ReceiverSwitch"));
    startDate_->setObjectName(QStringLiteral("StartDateBox"));
    startDate_->setAccessibleName(QStringLiteral("StartDateBox"));
    endDate_->setObjectName(QStringLiteral("EndDateBox"));
    endDate_->setAccessibleName(QStringLiteral("EndDateBox"));
    StyleClass::Set(startDate_, QStringLiteral("regularCalendarDatePicker"));
    StyleClass::Set(endDate_, QStringLiteral("regularCalendarDatePicker"));
    settings->addWidget(Label(QStringLiteral("Receiver"), this), 0, 0);
    settings->addWidget(receiver_, 0, 1);
    settings->addWidget(Label(QStringLiteral("Start Date"), this), 1, 0);
    settings->addWidget(startDate_, 1, 1);
    settings->addWidget(Label(QStringLiteral("End Date"), this), 2, 0);
    settings->addWidget(endDate_, 2, 1);
    column->addLayout(settings);

    // The five factors and the dates they reach.
    column->addSpacing(10);
    auto* headings = new QHBoxLayout;
    headings->setSpacing(DateColumnGap);
    QLabel* factorHeading = Label(QStringLiteral("Factor"), this);
    factorHeading->setFixedWidth(FactorColumnWidth);
    headings->addWidget(factorHeading);
    headings->addWidget(Label(QStringLiteral("Date"), this), 1);
    column->addLayout(headings);
    column->addSpacing(2);
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(DateColumnGap);
    rows->setVerticalSpacing(10);
    rows->setColumnStretch(1, 1);
    for (int row = 0; row < RowCount; ++row) {
        const QString number = QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0'));
        factors_[row] = new NumericTextBox(this);
        factors_[row]->setObjectName(QStringLiteral("Factor") + number + QStringLiteral("Box"));
        dates_[row] = new DateDisplayCopyBox(this);
        dates_[row]->setObjectName(QStringLiteral("DateTime") + number + QStringLiteral("Box"));
        if (row == 0) {
            // The presets button shares the first factor's cell.
            presetsMenu_->setObjectName(QStringLiteral("TimeFactorsPresetsMenu"));
            auto* cell = new QWidget(this);
            cell->setFixedWidth(FactorColumnWidth);
            auto* cellLayout = new QHBoxLayout(cell);
            cellLayout->setContentsMargins(0, 0, 0, 0);
            cellLayout->setSpacing(0);
            cellLayout->addWidget(factors_[row], 1);
            cellLayout->addWidget(presetsMenu_);
            rows->addWidget(cell, row, 0);
        } else {
            factors_[row]->setFixedWidth(FactorColumnWidth);
            rows->addWidget(factors_[row], row, 0);
        }
        rows->addWidget(dates_[row], row, 1);
    }
    column->addLayout(rows);

    presetsMenu_->SetItemsSource(viewModel_->TimeFactorsPresets());
    presetsMenu_->SetCommands({ControlCommand::From(viewModel_->NewTimeFactorsPresetCmd()),
                               ControlCommand::From(viewModel_->ApplyTimeFactorsPresetCmd()),
                               ControlCommand::From(viewModel_->SetDefaultTimeFactorsPresetCmd()),
                               ControlCommand::From(viewModel_->ClearDefaultTimeFactorsPresetCmd()),
                               ControlCommand::From(viewModel_->RenameTimeFactorsPresetCmd()),
                               ControlCommand::From(viewModel_->ReplaceTimeFactorsPresetCmd()),
                               ControlCommand::From(viewModel_->DeleteTimeFactorsPresetCmd())});

    connect(receiver_, &QCheckBox::toggled, viewModel_, &TimeFactorsViewModel::SetIsReceiverOn);
    connect(viewModel_, &TimeFactorsViewModel::IsReceiverOnChanged, this, &TimeFactorsView::ShowReceiver);
    connect(startDate_, &DateBoxPicker::DateTimeChanged, this, [this](std::optional<QDate> date) {
        if (date)  // a cleared box leaves the date as it was
            viewModel_->SetStartDateTime(CalculatorDates::FromDate(*date, viewModel_->StartDateTime()));
    });
    connect(endDate_, &DateBoxPicker::DateTimeChanged, this, [this](std::optional<QDate> date) {
        if (date)
            viewModel_->SetEndDateTime(CalculatorDates::FromDate(*date, viewModel_->EndDateTime()));
    });
    connect(viewModel_, &TimeFactorsViewModel::StartDateTimeChanged, this, &TimeFactorsView::ShowDates);
    connect(viewModel_, &TimeFactorsViewModel::EndDateTimeChanged, this, &TimeFactorsView::ShowDates);
    for (int row = 0; row < RowCount; ++row) {
        connect(factors_[row], &NumericTextBox::NumberChanged, this, [this, row](std::optional<double> number) {
            if (number)  // an emptied box leaves the factor as it was
                viewModel_->SetFactor(row, *number);
        });
        connect(viewModel_, FactorChanged[row], this, [this, row] { ShowFactor(row); });
        connect(viewModel_, DateTimeChanged[row], this, [this, row] { ShowDate(row); });
    }
    // The date box that had focus last receives a single study date.
    for (DateBoxPicker* box : {startDate_, endDate_}) {
        box->installEventFilter(this);
        for (QWidget* child : box->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    ShowReceiver();
    ShowDates();
    for (int row = 0; row < RowCount; ++row) {
        ShowFactor(row);
        ShowDate(row);
    }
}

TimeFactorsView::~TimeFactorsView()
{
    viewModel_->Dispose();
}

bool TimeFactorsView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == startDate_ || startDate_->isAncestorOf(widget))
            viewModel_->SetReceivingDate(CalculatorReceiver::Target::StartDate);
        else if (widget == endDate_ || endDate_->isAncestorOf(widget))
            viewModel_->SetReceivingDate(CalculatorReceiver::Target::EndDate);
    }
    return QWidget::eventFilter(watched, event);
}

void TimeFactorsView::ShowReceiver()
{
    const QSignalBlocker blocker(receiver_);
    receiver_->setChecked(viewModel_->IsReceiverOn());
}

void TimeFactorsView::ShowDates()
{
    const QSignalBlocker blockStart(startDate_);
    startDate_->SetDateTime(CalculatorDates::ToDate(viewModel_->StartDateTime()));
    const QSignalBlocker blockEnd(endDate_);
    endDate_->SetDateTime(CalculatorDates::ToDate(viewModel_->EndDateTime()));
}

void TimeFactorsView::ShowFactor(int row)
{
    if (factors_[row]->Number() != viewModel_->Factor(row))
        factors_[row]->SetNumber(viewModel_->Factor(row));
}

void TimeFactorsView::ShowDate(int row)
{
    const std::optional<LocalDateTime>& reached = viewModel_->DateTime(row);
    dates_[row]->SetDateTime(reached ? std::optional<QDate>(CalculatorDates::ToDate(*reached)) : std::nullopt);
}

}  // namespace orbalt
