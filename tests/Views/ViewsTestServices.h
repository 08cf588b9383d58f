#pragma once

// The services the study-form controls take from the registry, as stand-ins: scripted
// dialogs and clipboard, a real status line (with a zero delay) and a product folder in a
// temporary directory. The fixture makes its registry the current one while it lives.
//
//     test::ViewsTestServices services;
//     ... a control copies ...
//     EXPECT_EQ(services.Dialogs->ClipboardText(), "...");
//     EXPECT_EQ(services.StatusTexts().back(), "Events Copied");

#include <memory>

#include <QStringList>
#include <QTemporaryDir>

#include "services/Mvvm/ServiceRegistry.h"
#include "support/ScriptedDialogService.h"

namespace orbalt {
class ActivityReportingService;
class AppDataService;
}  // namespace orbalt

namespace orbalt::test {

class ViewsTestServices {
public:
    ViewsTestServices();
    ~ViewsTestServices();
    ViewsTestServices(const ViewsTestServices&) = delete;
    ViewsTestServices& operator=(const ViewsTestServices&) = delete;

    // Every status text shown, in order.
    const QStringList& StatusTexts() const { return statusTexts_; }
    QString ProductFolder() const;

    std::shared_ptr<ScriptedDialogService> Dialogs;
    std::shared_ptr<ActivityReportingService> Activity;

private:
    QTemporaryDir folder_;
    std::shared_ptr<AppDataService> appData_;
    ServiceRegistry registry_;
    ServiceRegistry* previous_;
    QStringList statusTexts_;
};

}  // namespace orbalt::test
