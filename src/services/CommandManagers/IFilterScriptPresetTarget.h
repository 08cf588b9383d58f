#pragma once

#include <QString>

namespace orbalt {

// What the filter-script preset commands read from a study and set on it (the event-filter
// study view models implement it). Setting the script is the same as the user typing it.
class IFilterScriptPresetTarget {
public:
    virtual ~IFilterScriptPresetTarget() = default;

    virtual bool IsLocked() const = 0;
    virtual QString FilterScript() const = 0;
    virtual void SetFilterScript(const QString& filterScript) = 0;
};

}  // namespace orbalt
