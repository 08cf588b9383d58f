#include "app/Program.h"

#include <optional>
#include <utility>

#include <QApplication>
#include <QCoro/QCoroTask>

#include "app/App.h"
#include "base/SystemMemory.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "services/Localization/SystemCulture.h"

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
    }
    // The workers finish the item in hand and are joined before the library goes away.
    if (SwissEphemerisThreadPool::IsInitialized())
        SwissEphemerisThreadPool::Shutdown();
    return exitCode;
}

}  // namespace orbalt
