#include "Views/Tools/CalculatorTabView.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include "Views/Controls/DateDisplayCopyBox.h"
#include "Views/FormWidgets.h"
#include "Views/Styles/StudyFormStyles.h"
#include "Views/Styles/ThemedStyleSheet.h"
#include "controls/DateBoxPicker.h"
#include "controls/InputError.h"
#include "controls/InputErrorSignal.h"
#include "controls/NumericTextBox.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/RefusalLine.h"
#include "controls/Styles/StyleClass.h"
#include "viewmodels/Tools/CalculatorDates.h"
#include "viewmodels/Tools/CalculatorTab.h"

namespace orbalt {
namespace {

// The label column of the receiver and the dates (and of the results).
constexpr int LabelColumnWidth = 70;
// The width of the number column, the presets button included.
constexpr int NumberColumnWidth = 105;
// The space between a number and the date it reaches.
constexpr int DateColumnGap = 10;
constexpr int TypedRowSpacing = 10;
constexpr int ResultRowSpacing = 2;

QString RowName(const QString& pattern, int row)
{
    return pattern.arg(row + 1, 2, 10, QLatin1Char('0'));
}

DateBoxPicker* NewDateBox(const QString& name, QWidget* parent)
{
    return FormWidgets::Named(new DateBoxPicker(parent), name, QStringLiteral("regularCalendarDatePicker"));
}

}  // namespace

CalculatorTabView::CalculatorTabView(CalculatorTab* tab, const Setup& setup, QWidget* parent)
    : QWidget(parent), tab_(tab), settings_(new QGridLayout), receiver_(new QCheckBox(this)),
      startDate_(NewDateBox(setup.StartDateName, this))
{
    tab_->setParent(this);
    setObjectName(setup.RootName);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 5, 0, 5);
    column->setSpacing(0);

    // The receiver and the dates.
    settings_->setHorizontalSpacing(0);
    settings_->setVerticalSpacing(10);
    settings_->setColumnMinimumWidth(0, LabelColumnWidth);
    settings_->setColumnStretch(1, 1);
    FormWidgets::Named(receiver_, setup.ReceiverName, QStringLiteral("toggleSwitch"));
    AddSettingRow(QStringLiteral("Receiver"), receiver_);
    AddSettingRow(QStringLiteral("Start Date"), startDate_);
    if (tab_->HasEndDate()) {
        endDate_ = NewDateBox(setup.EndDateName, this);
        AddSettingRow(QStringLiteral("End Date"), endDate_);
    }
    column->addLayout(settings_);
    column->addSpacing(10);
    if (setup.NumberHeading.isEmpty())
        AddResultRows(column, setup);
    else
        AddTypedRows(column, setup);
    // Why a date or a number is refused, under the rows. The narrow window wraps a reason into
    // three lines, and keeps their room while nothing is refused: a reason that comes or goes
    // neither grows nor shrinks the window.
    refusal_ = new RefusalLine(this);
    refusal_->SetLines(3);
    column->addWidget(refusal_);

    connect(receiver_, &QCheckBox::toggled, tab_, &CalculatorTab::SetIsReceiverOn);
    connect(tab_, &CalculatorTab::IsReceiverOnChanged, this, &CalculatorTabView::ShowReceiver);
    // A cleared date box leaves the date as it was; the time of a received date stays.
    connect(startDate_, &DateBoxPicker::DateTimeChanged, this, [this](std::optional<QDate> date) {
        if (date)
            tab_->SetStartDateTime(CalculatorDates::FromDate(*date, tab_->StartDateTime()));
    });
    connect(tab_, &CalculatorTab::StartDateTimeChanged, this, &CalculatorTabView::ShowDates);
    if (endDate_ != nullptr) {
        connect(endDate_, &DateBoxPicker::DateTimeChanged, this, [this](std::optional<QDate> date) {
            if (date)
                tab_->SetEndDateTime(CalculatorDates::FromDate(*date, tab_->EndDateTime()));
        });
        connect(tab_, &CalculatorTab::EndDateTimeChanged, this, &CalculatorTabView::ShowDates);
        // The date box that had focus last receives a single study date.
        for (DateBoxPicker* box : {startDate_, endDate_}) {
            box->installEventFilter(this);
            for (QWidget* child : box->findChildren<QWidget*>())
                child->installEventFilter(this);
        }
    }
    connect(tab_, &CalculatorTab::NumberChanged, this, &CalculatorTabView::ShowNumber);
    // A box that refuses its text leaves the rows that count from it without a result.
    connect(&InputErrorSignal::Instance(), &InputErrorSignal::Changed, this, [this](QWidget* box) {
        if (box != nullptr && isAncestorOf(box))
            ShowRefusedRows();
    });
    connect(tab_, &CalculatorTab::DateChanged, this, &CalculatorTabView::ShowDate);
    // A date moved may make a row's number reach a date, or reach none any more.
    connect(tab_, &CalculatorTab::DateChanged, this, &CalculatorTabView::ShowNumberRefusal);

    ShowReceiver();
    ShowDates();
    for (int row = 0; row < RowCount; ++row) {
        ShowNumber(row);
        ShowDate(row);
        ShowNumberRefusal(row);
    }
}

CalculatorTabView::~CalculatorTabView()
{
    tab_->Dispose();
}

QLabel* CalculatorTabView::RefusalText() const
{
    return refusal_;
}

void CalculatorTabView::AddSettingRow(const QString& label, QWidget* control)
{
    settings_->addWidget(FormWidgets::Label(label, this), settingRows_, 0);
    settings_->addWidget(control, settingRows_, 1);
    ++settingRows_;
}

void CalculatorTabView::AddTypedRows(QLayout* column, const Setup& setup)
{
    auto* columnLayout = static_cast<QVBoxLayout*>(column);
    auto* headings = new QHBoxLayout;
    headings->setSpacing(DateColumnGap);
    QLabel* numberHeading = FormWidgets::Label(setup.NumberHeading, this);
    numberHeading->setFixedWidth(NumberColumnWidth);
    headings->addWidget(numberHeading);
    headings->addWidget(FormWidgets::Label(setup.DateHeading, this), 1);
    columnLayout->addLayout(headings);
    columnLayout->addSpacing(2);
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(DateColumnGap);
    rows->setVerticalSpacing(TypedRowSpacing);
    rows->setColumnStretch(1, 1);
    presetsMenu_ = new PresetsFlyoutMenu(this);
    presetsMenu_->setObjectName(setup.PresetsMenuName);
    presetsMenu_->SetItemsSource(setup.Presets);
    presetsMenu_->SetCommands(setup.PresetsCommands);
    for (int row = 0; row < RowCount; ++row) {
        auto* number = new NumericTextBox(this);
        number->setObjectName(RowName(setup.NumberBoxName, row));
        numbers_[static_cast<std::size_t>(row)] = number;
        auto* date = new DateDisplayCopyBox(this);
        date->setObjectName(RowName(setup.DateBoxName, row));
        dates_[static_cast<std::size_t>(row)] = date;
        if (row == 0) {
            // The presets button shares the first number's cell.
            auto* cell = new QWidget(this);
            cell->setFixedWidth(NumberColumnWidth);
            auto* cellLayout = new QHBoxLayout(cell);
            cellLayout->setContentsMargins(0, 0, 0, 0);
            cellLayout->setSpacing(0);
            cellLayout->addWidget(number, 1);
            cellLayout->addWidget(presetsMenu_);
            rows->addWidget(cell, row, 0);
        } else {
            number->setFixedWidth(NumberColumnWidth);
            rows->addWidget(number, row, 0);
        }
        rows->addWidget(date, row, 1);
        // An emptied box, or text that is no number, leaves the number as it was. A number that
        // reaches no date is refused before the box decides what it shows.
        connect(number, &NumericTextBox::NumberChanged, this, [this, row](std::optional<double> value) {
            if (!value)
                return;
            tab_->SetNumber(row, *value);
            ShowNumberRefusal(row);
        });
    }
    columnLayout->addLayout(rows);
}

void CalculatorTabView::AddResultRows(QLayout* column, const Setup& setup)
{
    auto* columnLayout = static_cast<QVBoxLayout*>(column);
    ThemedStyleSheet::Append(this, StudyFormStyles::CalcResultTextBox());
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(0);
    rows->setVerticalSpacing(ResultRowSpacing);
    rows->setColumnMinimumWidth(0, LabelColumnWidth);
    rows->setColumnStretch(1, 1);
    rows->addWidget(FormWidgets::Label(setup.ResultsHeading, this), 0, 1);
    for (int row = 0; row < RowCount; ++row) {
        auto* result = new QLineEdit(this);
        result->setReadOnly(true);
        StyleClass::Set(result, QStringLiteral("calcResult"));
        results_[static_cast<std::size_t>(row)] = result;
        rows->addWidget(FormWidgets::Label(setup.ResultLabels[static_cast<std::size_t>(row)], this), row + 1, 0);
        rows->addWidget(result, row + 1, 1);
    }
    columnLayout->addLayout(rows);
}

bool CalculatorTabView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == startDate_ || startDate_->isAncestorOf(widget))
            tab_->SetReceivingDate(CalculatorReceiver::Target::StartDate);
        else if (widget == endDate_ || endDate_->isAncestorOf(widget))
            tab_->SetReceivingDate(CalculatorReceiver::Target::EndDate);
    }
    return QWidget::eventFilter(watched, event);
}

void CalculatorTabView::ShowReceiver()
{
    const QSignalBlocker blocker(receiver_);
    receiver_->setChecked(tab_->IsReceiverOn());
}

void CalculatorTabView::ShowDates()
{
    const QSignalBlocker blockStart(startDate_);
    startDate_->SetDateTime(CalculatorDates::ToDate(tab_->StartDateTime()));
    if (endDate_ != nullptr) {
        const QSignalBlocker blockEnd(endDate_);
        endDate_->SetDateTime(CalculatorDates::ToDate(tab_->EndDateTime()));
    }
}

void CalculatorTabView::ShowNumber(int row)
{
    const double number = tab_->Number(row);
    if (NumericTextBox* box = NumberBox(row)) {
        // The box the user types in keeps its own text while the number is the same.
        if (box->Number() != number)
            box->SetNumber(number);
    } else if (QLineEdit* result = Result(row)) {
        if (tab_->IsRowRefused(row)) {
            result->clear();
            return;
        }
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        result->setText(locale.toString(number, 'f', 3));
    }
}

void CalculatorTabView::ShowRefusedRows()
{
    const bool datesRefused = InputError::Has(startDate_) || InputError::Has(endDate_);
    for (int row = 0; row < RowCount; ++row) {
        // A box refusing the number it holds (one that reaches no date) still shows that the
        // row reaches none; a box whose text is no number leaves its row without a result.
        const NumericTextBox* box = NumberBox(row);
        const bool textRefused = box != nullptr && InputError::Has(box) && box->HasInvalidText();
        const bool wasRefused = tab_->IsRowRefused(row);
        tab_->SetRowRefused(row, datesRefused || textRefused);
        // A row that counts again may reach no date, one refused no longer says so.
        if (tab_->IsRowRefused(row) != wasRefused)
            ShowNumberRefusal(row);
    }
}

void CalculatorTabView::ShowNumberRefusal(int row)
{
    if (NumericTextBox* box = NumberBox(row))
        box->SetRefusal(tab_->NumberProblem(row, box->QuotedText()));
}

void CalculatorTabView::ShowDate(int row)
{
    if (DateDisplayCopyBox* box = DateBox(row)) {
        const std::optional<LocalDateTime>& reached = tab_->Date(row);
        box->SetDateTime(reached ? std::optional<QDate>(CalculatorDates::ToDate(*reached)) : std::nullopt);
    }
}

}  // namespace orbalt
