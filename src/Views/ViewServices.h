#pragma once

// How to use
// ----------
// The application services the study-form controls use, taken from the running
// application's service registry when a control is built (ServiceRegistry::Current()):
//
//     ViewServices services = ViewServices::FromRegistry();
//     if (services.Clipboard) co_await services.Clipboard->SetTextAsync(text);
//
// A service that is not registered is null; a control then does without it (no clipboard:
// nothing is copied; no status bar: nothing is shown). Tests register stand-ins.

#include <memory>

#include <QString>

namespace orbalt {

class IActivityReportingService;
class IAppDataService;
class IClipboardService;
class IShowMessageDialogService;

struct ViewServices {
    std::shared_ptr<IShowMessageDialogService> Dialogs;
    std::shared_ptr<IActivityReportingService> Activity;
    std::shared_ptr<IClipboardService> Clipboard;
    std::shared_ptr<IAppDataService> AppData;

    static ViewServices FromRegistry();

    // The product folder that holds the default grid layouts (empty without the service).
    QString ProductFolder() const;
    // A transient status text, when there is a status bar.
    void Transient(const QString& text) const;
};

}  // namespace orbalt
