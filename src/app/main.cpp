/*
 * Starts the application by handing Program the two functions that make its windows. The main
 * window receives its form factory inside that function, before it is handed over, so its content
 * area can turn a selected study into a form.
 */
#include <memory>

#include "Views/Forms/StudyForms.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/MainWindow/StudyContentArea.h"
#include "Views/StudyDataTemplateSelector.h"
#include "Views/Tools/ShowWindowService.h"
#include "app/Program.h"

namespace {

// The content area builds a new form for every study selected, from the form registered for
// its kind.
orbalt::StudyContentArea::FormFactory StudyFormFactory()
{
    using namespace orbalt;
    // Shared because std::function needs a copyable closure; each copy of the factory keeps the
    // selector and its registered forms alive.
    auto selector = std::make_shared<StudyDataTemplateSelector>();
    StudyForms::Register(*selector);
    return [selector](StudyViewModel& study, QWidget* parent) -> QWidget* { return selector->BuildFor(study, parent); };
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace orbalt;
    AppWindows windows;
    windows.CreateWindowService = [](ServiceRegistry& services, AppWindows::MainWindowFunction mainWindow) {
        return std::make_shared<ShowWindowService>(std::move(mainWindow), services);
    };
    windows.CreateMainWindow = [](MainViewModel& viewModel) {
        auto window = std::make_unique<MainWindow>(viewModel);
        window->ContentArea()->SetFormFactory(StudyFormFactory());
        return window;
    };
    return Program::Run(argc, argv, std::move(windows));
}
