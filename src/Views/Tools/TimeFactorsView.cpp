#include "Views/Tools/TimeFactorsView.h"

#include "Views/PresetMenuCommands.h"
#include "controls/PresetsFlyoutMenu.h"
#include "viewmodels/Tools/TimeFactorsViewModel.h"

namespace orbalt {
namespace {

CalculatorTabView::Setup TimeFactorsSetup()
{
    CalculatorTabView::Setup setup;
    setup.RootName = QStringLiteral("TimeFactorsViewControl");
    setup.ReceiverName = QStringLiteral("ReceiverSwitch");
    setup.StartDateName = QStringLiteral("StartDateBox");
    setup.EndDateName = QStringLiteral("EndDateBox");
    setup.NumberHeading = QStringLiteral("Factor");
    setup.DateHeading = QStringLiteral("Date");
    setup.NumberBoxName = QStringLiteral("Factor%1Box");
    setup.DateBoxName = QStringLiteral("DateTime%1Box");
    setup.PresetsMenuName = QStringLiteral("TimeFactorsPresetsMenu");
    return setup;
}

}  // namespace

TimeFactorsView::TimeFactorsView(QWidget* parent)
    : TimeFactorsView(new TimeFactorsViewModel(CalculatorServices::FromRegistry()), parent)
{
}

TimeFactorsView::TimeFactorsView(TimeFactorsViewModel* viewModel, QWidget* parent)
    : CalculatorTabView(viewModel, TimeFactorsSetup(), parent), viewModel_(viewModel)
{
    PresetsMenu()->SetItemsSource(PresetMenuCommands::Presets(viewModel_->PresetCommands()));
    PresetsMenu()->SetCommands(PresetMenuCommands::Of(viewModel_->PresetCommands()));
}

}  // namespace orbalt
