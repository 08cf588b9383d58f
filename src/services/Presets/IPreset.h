#pragma once

#include <memory>

#include <QString>

#include "services/Mvvm/ObservableObject.h"

namespace orbalt {

// The base of the eight preset records: a name and whether the preset is the default of its
// kind, both observable (the presets menus show them). Presets are shared objects: the
// managers, the menus and the commands hold them through std::shared_ptr, and SharedFrom turns
// the pointer a command receives back into one.
class IPreset : public ObservableObject, public std::enable_shared_from_this<IPreset> {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(bool IsDefault READ IsDefault WRITE SetIsDefault NOTIFY IsDefaultChanged)

public:
    // A name read from a file may be missing (null), which differs from an empty name.
    explicit IPreset(QString name) : name_(std::move(name)) {}

    const QString& Name() const { return name_; }
    void SetName(const QString& name);
    bool IsDefault() const { return isDefault_; }
    void SetIsDefault(bool isDefault) { SetProperty(isDefault_, isDefault, &IPreset::IsDefaultChanged, "IsDefault"); }

    // Whether other stands for the same preset of the kind: names equal by ordinal,
    // case-sensitive comparison (a missing name equals only a missing name), and, for body-list
    // presets, the same category.
    bool IsSamePreset(const IPreset& other) const { return IsSamePresetNamed(name_, other); }
    // Whether other would be the same preset as this one if this one were named name.
    bool IsSamePresetNamed(const QString& name, const IPreset& other) const;

    template <typename T>
    static std::shared_ptr<T> SharedFrom(T* preset)
    {
        return preset == nullptr ? nullptr : std::static_pointer_cast<T>(preset->shared_from_this());
    }

signals:
    void NameChanged();
    void IsDefaultChanged();

protected:
    // Whether other belongs to the same group of the kind (body-list presets: the same
    // category); true for the kinds without groups.
    virtual bool IsSameGroup(const IPreset& other) const;

private:
    QString name_;
    bool isDefault_ = false;
};

}  // namespace orbalt
