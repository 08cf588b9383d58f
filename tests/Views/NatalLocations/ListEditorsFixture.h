#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Views/DialogAnswerer.h"
#include "controls/Dialogs/ShowMessageDialogService.h"
#include "controls/WidgetTestWindow.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/NatalLocationsTestSupport.h"
#include "natal_locations/NatalRecordsDataService.h"

namespace orbalt::test {

// What a list editor window stands on: the main window that owns it, the shared lists in a
// folder of their own, and the real dialogs over the main window with their answerer.
class ListEditorsFixture : public testing::Test {
protected:
    WidgetTestWindow mainWindow_;
    QTemporaryDir folder_;
    std::shared_ptr<LocationsDataService> locations_ =
        std::make_shared<LocationsDataService>(folder_.filePath("VexoData"), Lookup());
    std::shared_ptr<NatalRecordsDataService> natalRecords_ =
        std::make_shared<NatalRecordsDataService>(folder_.filePath("VexoData"), Lookup());
    std::shared_ptr<ShowMessageDialogService> dialogs_ =
        std::make_shared<ShowMessageDialogService>([this] { return &mainWindow_; });
    DialogAnswerer answers_;
};

}  // namespace orbalt::test
