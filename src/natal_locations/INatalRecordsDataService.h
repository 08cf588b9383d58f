#pragma once

#include <vector>

#include <QCoro/QCoroTask>

#include "ephemeris/NatalRecord.h"
#include "services/Collections/ObservableCollection.h"

namespace orbalt {

// The shared list of natal records that every study draws from, kept in "NatalRecords.json" of the
// shared folder. Call from the UI thread only.
class INatalRecordsDataService {
public:
    virtual ~INatalRecordsDataService() = default;

    // The one list, the same object for the life of the service: bind to it.
    virtual ObservableCollection<NatalRecord>& NatalRecords() = 0;
    // Fills the list from the file, once per run of the program.
    virtual QCoro::Task<> LoadAsync() = 0;
    // Writes the whole list to the file.
    virtual QCoro::Task<> SaveAsync() = 0;
    // Replaces the list's content.
    virtual void Assign(std::vector<NatalRecord> items) = 0;
};

}  // namespace orbalt
