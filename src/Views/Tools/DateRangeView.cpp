#include "Views/Tools/DateRangeView.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "ViewModels/Tools/DateRangeViewModel.h"
#include "Views/Styles/StudyFormStyles.h"
#include "Views/Styles/ThemedStyleSheet.h"
#include "controls/DateBoxPicker.h"
#include "controls/Styles/StyleClass.h"

namespace orbalt {
namespace {

QLabel* Label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    StyleClass::Set(label, QStringLiteral("regularLabel"));
    return label;
}

std::optional<QDate> DateOf(const LocalDateTime& value)
{
    return QDate(value.Year(), value.Month(), value.Day());
}

LocalDateTime FromDate(const QDate& date)
{
    return LocalDateTime::FromFields(date.year(), date.month(), date.day());
}

}  // namespace

DateRangeView::DateRangeView(QWidget* parent)
    : QWidget(parent),
      viewModel_(new DateRangeViewModel(this)),
      receiver_(new QCheckBox(this)),
      startDate_(new DateBoxPicker(this)),
      endDate_(new DateBoxPicker(this))
{
    setObjectName(QStringLiteral("DateRangeViewControl"));
    ThemedStyleSheet::Append(this, StudyFormStyles::CalcResultTextBox());
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 5, 0, 5);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(2);
    grid->setColumnMinimumWidth(0, 70);
    grid->setColumnStretch(1, 1);

    StyleClass::Set(receiver_, QStringLiteral("toggleSwitch"));
    receiver_->setObjectName(QStringLiteral("ReceiverSwitch"));
    grid->addWidget(Label(QStringLiteral("Receiver"), this), 0, 0);
    grid->addWidget(receiver_, 0, 1);
    startDate_->setObjectName(QStringLiteral("StartDateBox"));
    endDate_->setObjectName(QStringLiteral("EndDateBox"));
    StyleClass::Set(startDate_, QStringLiteral("regularCalendarDatePicker"));
    StyleClass::Set(endDate_, QStringLiteral("regularCalendarDatePicker"));
    grid->addWidget(Label(QStringLiteral("Start Date"), this), 1, 0);
    grid->addWidget(startDate_, 1, 1);
    grid->addWidget(Label(QStringLiteral("End Date"), this), 2, 0);
    grid->addWidget(endDate_, 2, 1);
    grid->setRowMinimumHeight(3, 10);
    grid->addWidget(Label(QStringLiteral("Time Periods"), this), 4, 1);
    const QString names[] = {QStringLiteral("Days"), QStringLiteral("Weeks"), QStringLiteral("L. Orbits"),
                             QStringLiteral("Months"), QStringLiteral("Years")};
    for (int row = 0; row < 5; ++row) {
        results_[row] = new QLineEdit(this);
        results_[row]->setReadOnly(true);
        StyleClass::Set(results_[row], QStringLiteral("calcResult"));
        grid->addWidget(Label(names[row], this), 5 + row, 0);
        grid->addWidget(results_[row], 5 + row, 1);
    }

    connect(receiver_, &QCheckBox::toggled, viewModel_, &DateRangeViewModel::SetIsReceiverOn);
    connect(viewModel_, &DateRangeViewModel::IsReceiverOnChanged, this, &DateRangeView::ShowValues);
    connect(startDate_, &DateBoxPicker::DateTimeChanged, this, [this](std::optional<QDate> date) {
        if (date)  // a cleared box leaves the date as it was
            viewModel_->SetStartDateTime(FromDate(*date));
    });
    connect(endDate_, &DateBoxPicker::DateTimeChanged, this, [this](std::optional<QDate> date) {
        if (date)
            viewModel_->SetEndDateTime(FromDate(*date));
    });
    for (auto changed : {&DateRangeViewModel::StartDateTimeChanged, &DateRangeViewModel::EndDateTimeChanged,
                         &DateRangeViewModel::DaysChanged, &DateRangeViewModel::YearsChanged})
        connect(viewModel_, changed, this, &DateRangeView::ShowValues);
    // The date box that had focus last receives a single study date.
    startDate_->installEventFilter(this);
    endDate_->installEventFilter(this);
    for (QWidget* child : startDate_->findChildren<QWidget*>())
        child->installEventFilter(this);
    for (QWidget* child : endDate_->findChildren<QWidget*>())
        child->installEventFilter(this);
    ShowValues();
}

DateRangeView::~DateRangeView()
{
    viewModel_->Dispose();
}

bool DateRangeView::eventFilter(QObject* watched, QEvent* event)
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

void DateRangeView::ShowValues()
{
    {
        const QSignalBlocker blockReceiver(receiver_);
        receiver_->setChecked(viewModel_->IsReceiverOn());
        const QSignalBlocker blockStart(startDate_);
        startDate_->SetDateTime(DateOf(viewModel_->StartDateTime()));
        const QSignalBlocker blockEnd(endDate_);
        endDate_->SetDateTime(DateOf(viewModel_->EndDateTime()));
    }
    const double values[] = {viewModel_->Days(), viewModel_->Weeks(), viewModel_->LunarOrbits(), viewModel_->Months(),
                             viewModel_->Years()};
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (int row = 0; row < 5; ++row)
        results_[row]->setText(locale.toString(values[row], 'f', 3));
}

}  // namespace orbalt
