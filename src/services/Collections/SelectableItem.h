#pragma once

#include <QString>

#include "services/Mvvm/ObservableObject.h"

namespace orbalt {

// An entry of a check-box list: its display name and whether it is ticked. The body lists, the
// timeline's source studies and the eclipse-type and moon-phase lists derive their entries
// from it, so one pair of Select and Deselect commands serves them all.
class SelectableItem : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name CONSTANT)
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected NOTIFY IsSelectedChanged)

public:
    explicit SelectableItem(QString name, bool isSelected = false, QObject* parent = nullptr)
        : ObservableObject(parent), name_(std::move(name)), isSelected_(isSelected)
    {
    }

    const QString& Name() const { return name_; }

    bool IsSelected() const { return isSelected_; }
    // Notifies only when the tick changes.
    void SetIsSelected(bool isSelected)
    {
        SetProperty(isSelected_, isSelected, &SelectableItem::IsSelectedChanged, "IsSelected");
    }

signals:
    void IsSelectedChanged();

private:
    QString name_;
    bool isSelected_;
};

}  // namespace orbalt
