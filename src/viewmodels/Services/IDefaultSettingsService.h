#pragma once

#include <QCoro/QCoroTask>

#include "models/DefaultSettingsModel.h"

namespace orbalt {

// The application defaults: the one DefaultSettingsModel kept in "DefaultSettings.json"
// of the product folder, from which every new workspace starts.
class IDefaultSettingsService {
public:
    virtual ~IDefaultSettingsService() = default;

    // The one shared instance: read from the file at the first call (the built-in defaults
    // when there is no file, or none that can be used), the same instance afterwards.
    virtual DefaultSettingsModel& GetSettings() = 0;

    // Writes the shared instance to the file. When the write fails the instance takes back
    // the values the file holds (memory and disk agree) and the task ends with the error.
    virtual QCoro::Task<> SaveAsync() = 0;
};

}  // namespace orbalt
