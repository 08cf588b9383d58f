/*
 * Configures the shared calculator form to show the span between two dates as five read-only
 * results.
 */
#include "Views/Tools/DateRangeView.h"

#include "viewmodels/Tools/DateRangeViewModel.h"

namespace orbalt {
namespace {

CalculatorTabView::Setup DateRangeSetup()
{
    CalculatorTabView::Setup setup;
    setup.RootName = QStringLiteral("DateRangeViewControl");
    setup.ReceiverName = QStringLiteral("ReceiverSwitch");
    setup.StartDateName = QStringLiteral("StartDateBox");
    setup.EndDateName = QStringLiteral("EndDateBox");
    setup.ResultsHeading = QStringLiteral("Time Periods");
    // The order matters: the base shows the tab's number for row 2 beside the label at index 2,
    // "L. Orbits". NumberHeading stays empty, which is what selects result rows.
    setup.ResultLabels = {QStringLiteral("Days"), QStringLiteral("Weeks"), QStringLiteral("L. Orbits"),
                          QStringLiteral("Months"), QStringLiteral("Years")};
    return setup;
}

}  // namespace

DateRangeView::DateRangeView(QWidget* parent) : DateRangeView(new DateRangeViewModel, parent) {}

// The base makes the view model its child, so the pointer kept here owns nothing.
DateRangeView::DateRangeView(DateRangeViewModel* viewModel, QWidget* parent)
    : CalculatorTabView(viewModel, DateRangeSetup(), parent), viewModel_(viewModel)
{
}

}  // namespace orbalt
