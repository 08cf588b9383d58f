#pragma once

#include <QCoro/QCoroTask>
#include <QString>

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
    // Another copy of the program may have saved the file since it was read here: a setting
    // it changed and this one did not is then taken into the instance and written too, and
    // the result is a notice for the user naming the file and those settings (and any both
    // changed, where this instance's value is kept); empty when there is nothing to tell.
    virtual QCoro::Task<QString> SaveAsync() = 0;
};

}  // namespace orbalt
