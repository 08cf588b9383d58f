#include "Views/ViewsTestServices.h"

#include "services/Activity/ActivityReportingService.h"
#include "services/AppData/AppDataService.h"
#include "services/Dialogs/IClipboardService.h"
#include "services/Dialogs/IShowMessageDialogService.h"

namespace orbalt::test {

ViewsTestServices::ViewsTestServices()
    : Dialogs(std::make_shared<ScriptedDialogService>()),
      Activity(std::make_shared<ActivityReportingService>()),
      previous_(ServiceRegistry::Current())
{
    registry_.AddSingleton<IShowMessageDialogService>(Dialogs);
    // One object serves both interfaces, so a test scripts dialogs and reads the clipboard in one
    // place.
    registry_.AddSingleton<IClipboardService>(Dialogs);
    registry_.AddSingleton<IActivityReportingService>(Activity);
    appData_ = std::make_shared<AppDataService>(QStringLiteral("Orbalt"), QStringLiteral("VexoData"), folder_.path());
    registry_.AddSingleton<IAppDataService>(appData_);
    QObject::connect(Activity.get(), &IActivityReportingService::ActivityTextChanged, Activity.get(), [this] {
        statusTexts_ << Activity->ActivityText();
    });
    // Comes last, so the registry is complete before other code can reach it.
    ServiceRegistry::SetCurrent(&registry_);
}

ViewsTestServices::~ViewsTestServices()
{
    ServiceRegistry::SetCurrent(previous_);
}

QString ViewsTestServices::ProductFolder() const
{
    return appData_->AppFolder();
}

}  // namespace orbalt::test
