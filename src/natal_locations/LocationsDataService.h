#pragma once

#include <memory>

#include <QString>

#include "natal_locations/ILocationsDataService.h"
#include "natal_locations/SharedListJson.h"
#include "natal_locations/SharedRecordList.h"
#include "services/JsonConverters/LocationJsonConverter.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

class LocationsDataService final : public ILocationsDataService {
public:
    static constexpr const char* FileName = "Locations.json";

    // sharedFolder: the shared data folder ("VexoData", IAppDataService::SharedFolder()),
    // created here when missing (an IOError when it cannot be). The lookup gives the zone of a
    // stored record that has none.
    LocationsDataService(const QString& sharedFolder, std::shared_ptr<const ITimeZoneLookup> lookup)
        : list_(sharedFolder, QString::fromLatin1(FileName), std::move(lookup))
    {
    }

    ObservableCollection<Location>& Locations() override { return list_.Items(); }
    QCoro::Task<> LoadAsync() override { return list_.LoadAsync(); }
    QCoro::Task<QString> SaveAsync() override { return list_.SaveAsync(); }
    void Assign(std::vector<Location> items) override { list_.Assign(std::move(items)); }

    const QString& FilePath() const { return list_.Path(); }

private:
    SharedRecordList<Location, SharedListJson<Location, LocationJsonConverter>> list_;
};

}  // namespace orbalt
