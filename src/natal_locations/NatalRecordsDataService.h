#pragma once

#include <memory>

#include <QString>

#include "natal_locations/INatalRecordsDataService.h"
#include "natal_locations/SharedListJson.h"
#include "natal_locations/SharedRecordList.h"
#include "services/JsonConverters/NatalRecordJsonConverter.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

class NatalRecordsDataService final : public INatalRecordsDataService {
public:
    static constexpr const char* FileName = "NatalRecords.json";

    // sharedFolder: the shared data folder ("VexoData", IAppDataService::SharedFolder()),
    // created here when missing (an IOError when it cannot be). The lookup gives the zone of a
    // stored record that has none.
    NatalRecordsDataService(const QString& sharedFolder, std::shared_ptr<const ITimeZoneLookup> lookup)
        : list_(sharedFolder, QString::fromLatin1(FileName), std::move(lookup))
    {
    }

    ObservableCollection<NatalRecord>& NatalRecords() override { return list_.Items(); }
    QCoro::Task<> LoadAsync() override { return list_.LoadAsync(); }
    QCoro::Task<QString> SaveAsync() override { return list_.SaveAsync(); }
    void Assign(std::vector<NatalRecord> items) override { list_.Assign(std::move(items)); }

    const QString& FilePath() const { return list_.Path(); }

private:
    SharedRecordList<NatalRecord, SharedListJson<NatalRecord, NatalRecordJsonConverter>> list_;
};

}  // namespace orbalt
