/*
 * Fits the shared calculator tab out for factors: object names, headings and the preset menu go
 * into one Setup, which the base class receives along with the view model.
 */
#include "Views/Tools/TimeFactorsView.h"

#include "Views/PresetMenuCommands.h"
#include "viewmodels/Tools/TimeFactorsViewModel.h"

namespace orbalt {
namespace {

CalculatorTabView::Setup TimeFactorsSetup(const TimeFactorsViewModel* viewModel)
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
    setup.Presets = PresetMenuCommands::Presets(viewModel->PresetCommands());
    setup.PresetsCommands = PresetMenuCommands::Of(viewModel->PresetCommands());
    return setup;
}

}  // namespace

// Delegates so that one new view model reaches the base, the setup and the member alike.
TimeFactorsView::TimeFactorsView(QWidget* parent)
    : TimeFactorsView(new TimeFactorsViewModel(CalculatorServices::FromRegistry()), parent)
{
}

// The base is initialised before viewModel_, so the setup must read the parameter, not the member.
// The pointer must not be null.
TimeFactorsView::TimeFactorsView(TimeFactorsViewModel* viewModel, QWidget* parent)
    : CalculatorTabView(viewModel, TimeFactorsSetup(viewModel), parent), viewModel_(viewModel)
{
}

}  // namespace orbalt
