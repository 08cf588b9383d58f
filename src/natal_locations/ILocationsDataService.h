#pragma once

#include <vector>

#include <QCoro/QCoroTask>
#include <QString>

#include "ephemeris/Location.h"
#include "services/Collections/ObservableCollection.h"

namespace orbalt {

// The shared list of locations that every study draws from, kept in "Locations.json" of the
// shared folder. Call from the UI thread only.
class ILocationsDataService {
public:
    virtual ~ILocationsDataService() = default;

    // The one list, the same object for the life of the service: bind to it.
    virtual ObservableCollection<Location>& Locations() = 0;
    // Fills the list from the file, once per run of the program.
    virtual QCoro::Task<> LoadAsync() = 0;
    // Writes the whole list to the file. Other programs write the file too: what one wrote since
    // it was read here is taken into the list (which then shows it), and the result is a notice
    // for the user naming the file and what was taken in; empty when there is nothing to tell.
    virtual QCoro::Task<QString> SaveAsync() = 0;
    // Replaces the list's content.
    virtual void Assign(std::vector<Location> items) = 0;
};

}  // namespace orbalt
