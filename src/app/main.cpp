#include <memory>

#include "Views/MainWindow/MainWindow.h"
#include "Views/Tools/ShowWindowService.h"
#include "app/Program.h"

int main(int argc, char** argv)
{
    using namespace orbalt;
    AppWindows windows;
    windows.CreateWindowService = [](ServiceRegistry& services, AppWindows::MainWindowFunction mainWindow) {
        return std::make_shared<ShowWindowService>(std::move(mainWindow), services);
    };
    windows.CreateMainWindow = [](MainViewModel& viewModel) { return std::make_unique<MainWindow>(viewModel); };
    return Program::Run(argc, argv, std::move(windows));
}
