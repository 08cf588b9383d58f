#include "services/Presets/IPreset.h"

namespace orbalt {

void IPreset::SetName(const QString& name)
{
    // A missing name and an empty one are different names.
    if (name_ == name && name_.isNull() == name.isNull())
        return;
    name_ = name;
    RaisePropertyChanged(&IPreset::NameChanged, "Name");
}

bool IPreset::IsSamePresetNamed(const QString& name, const IPreset& other) const
{
    return name.isNull() == other.name_.isNull() && name == other.name_ && IsSameGroup(other);
}

bool IPreset::IsSameGroup(const IPreset&) const { return true; }

}  // namespace orbalt
