#pragma once

// A file that this program reads once and writes back whole, as a copy of the program that
// has saved it once sees it, for the tests of what a save finds another program did to it.

#include <functional>
#include <memory>

#include <QDir>
#include <QString>

#include "TestSupport.h"
#include "natal_locations/LocationsDataService.h"
#include "support/Await.h"

namespace orbalt::test {

// The file's path, and a save of a change that gives the save's notice.
struct SavedOnceFile {
    QString Path;
    std::function<QString()> SaveChange;
    // What keeps the save's objects alive.
    std::shared_ptr<void> Owner;
};

// The test program's one time-zone lookup, as the services take it.
inline std::shared_ptr<const ITimeZoneLookup> SavedFilesLookup()
{
    return std::shared_ptr<const ITimeZoneLookup>(&SharedTimeZoneLookup(), [](const ITimeZoneLookup*) {});
}

// The Locations list saved with Paris; its change adds Tokyo.
inline SavedOnceFile SavedLocations(const QString& root)
{
    auto service = std::make_shared<LocationsDataService>(QDir(root).filePath("VexoData"), SavedFilesLookup());
    Await(service->LoadAsync());
    service->Assign({Location("Paris", "Europe/Paris", 48.8566, 2.3522, 115)});
    Await(service->SaveAsync());
    return {service->FilePath(),
            [service] {
                service->Assign({Location("Paris", "Europe/Paris", 48.8566, 2.3522, 115),
                                 Location("Tokyo", "Asia/Tokyo", 35.68, 139.69, 40)});
                return Await(service->SaveAsync());
            },
            service};
}

}  // namespace orbalt::test
