/*
 * Adds a time unit drop-down to the shared calculator form and configures that form for typed
 * periods, each beside the date it reaches. The setup is built from the view model before the base
 * class is constructed, and the base then makes the rows and takes the view model as its child.
 * The drop-down works both ways: a pick goes to the view model, whose change signals refresh the
 * box.
 */
#include "Views/Tools/DateAddView.h"

#include <QStringListModel>

#include "Views/PresetMenuCommands.h"
#include "controls/Dropdown.h"
#include "viewmodels/Tools/DateAddViewModel.h"

namespace orbalt {
namespace {

CalculatorTabView::Setup DateAddSetup(const DateAddViewModel* viewModel)
{
    CalculatorTabView::Setup setup;
    setup.RootName = QStringLiteral("DateAddViewControl");
    setup.ReceiverName = QStringLiteral("DateAddReceiverToggle");
    setup.StartDateName = QStringLiteral("DateAddStartDatePicker");
    // A heading that is not empty makes the base build number boxes instead of read-only results.
    setup.NumberHeading = QStringLiteral("Period");
    setup.DateHeading = QStringLiteral("End Date");
    // The base replaces %1 with the row number in two digits: row 0 gives DateAddPeriodInput01.
    setup.NumberBoxName = QStringLiteral("DateAddPeriodInput%1");
    setup.DateBoxName = QStringLiteral("DateAddEndDate%1");
    setup.PresetsMenuName = QStringLiteral("DateAddPresetsMenu");
    setup.Presets = PresetMenuCommands::Presets(viewModel->PresetCommands());
    setup.PresetsCommands = PresetMenuCommands::Of(viewModel->PresetCommands());
    return setup;
}

}  // namespace

// Delegating lets one new view model serve both the base class and this class's own pointer.
DateAddView::DateAddView(QWidget* parent)
    : DateAddView(new DateAddViewModel(CalculatorServices::FromRegistry()), parent)
{
}

DateAddView::DateAddView(DateAddViewModel* viewModel, QWidget* parent)
    : CalculatorTabView(viewModel, DateAddSetup(viewModel), parent),
      viewModel_(viewModel),
      timeUnitNames_(new QStringListModel(this)),
      timeUnit_(new Dropdown(this))
{
    setAccessibleName(QStringLiteral("DateAddView"));
    timeUnit_->setObjectName(QStringLiteral("DateAddTimeUnitDropdown"));
    AddSettingRow(QStringLiteral("Time Unit"), timeUnit_);
    QStringList names;
    for (const auto& item : viewModel_->TimeUnitItems())
        names << QString::fromStdString(item.Name());
    timeUnitNames_->setStringList(names);
    // The list is filled before the connections below, so nothing the box signals meanwhile can
    // overwrite the view model's unit.
    timeUnit_->SetItemsSource(timeUnitNames_);

    connect(timeUnit_, &Dropdown::SelectedIndexChanged, viewModel_, &DateAddViewModel::SetSelectedTimeUnitIndex);
    connect(viewModel_, &DateAddViewModel::SelectedTimeUnitItemChanged, this, &DateAddView::ShowTimeUnit);
    connect(viewModel_, &DateAddViewModel::TimeUnitNameChanged, this, &DateAddView::ShowTimeUnit);
    ShowTimeUnit();
}

void DateAddView::ShowTimeUnit()
{
    // Without the blocker, showing the view model's index could send it back as if the user had
    // picked it.
    const QSignalBlocker blocker(timeUnit_);
    timeUnit_->SetSelectedIndex(viewModel_->SelectedTimeUnitIndex());
    timeUnit_->SetText(viewModel_->TimeUnitName());
}

}  // namespace orbalt
