#include "app/Program.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include <QApplication>
#include <QCoro/QCoroTask>

#include "app/App.h"
#include "base/SystemMemory.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "services/Localization/SystemCulture.h"
#include "services/Mvvm/SavesUnderway.h"

namespace orbalt {

int Program::Run(int argc, char** argv, AppWindows windows)
{
    SystemMemory::KeepHeapsLean();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbalt"));
    SystemCulture::Apply();
    int exitCode = 1;
    {
        App app(AppOptions{}, std::move(windows));
        if (std::optional<QString> error = app.Start())
            QCoro::waitFor(app.ShowStartErrorAsync(*error));
        else
            exitCode = QApplication::exec();
        // The user chose to close without the writes still held (another program keeps the
        // file's lock, say): the program ends now, as it would at a crash, which every write
        // leaves its file whole for.
        if (SavesUnderway::LeftUnwritten() && SavesUnderway::Any()) {
            std::fflush(nullptr);
            std::_Exit(exitCode);
        }
    }
    // The workers finish the item in hand and are joined before the library goes away.
    if (SwissEphemerisThreadPool::IsInitialized())
        SwissEphemerisThreadPool::Shutdown();
    return exitCode;
}

}  // namespace orbalt
