/*
 * Collects the services the form controls need from the current registry in one call and wraps two
 * of them so that callers need no null check of their own.
 */
#include "Views/ViewServices.h"

#include "services/Activity/IActivityReportingService.h"
#include "services/AppData/IAppDataService.h"
#include "services/Dialogs/IClipboardService.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/ServiceRegistry.h"

namespace orbalt {

ViewServices ViewServices::FromRegistry()
{
    ViewServices services;
    ServiceRegistry* registry = ServiceRegistry::Current();
    // With no current registry the four pointers stay null, so a control can still be built and
    // simply does less.
    if (registry == nullptr)
        return services;
    services.Dialogs = registry->GetService<IShowMessageDialogService>();
    services.Activity = registry->GetService<IActivityReportingService>();
    services.Clipboard = registry->GetService<IClipboardService>();
    services.AppData = registry->GetService<IAppDataService>();
    return services;
}

QString ViewServices::ProductFolder() const
{
    return AppData ? AppData->AppFolder() : QString();
}

void ViewServices::Transient(const QString& text) const
{
    if (Activity)
        Activity->TransientMessage(text);
}

}  // namespace orbalt
