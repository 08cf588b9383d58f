#pragma once

#include <QObject>
#include <QString>

#include "ephemeris/Body.h"

namespace orbalt {

// One row of a body list: a body the study may use and whether it is ticked. Rows match
// saved selections by body number.
class SelectableBody : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectableBody)
    Q_PROPERTY(QString Name READ Name CONSTANT)
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected NOTIFY IsSelectedChanged)

public:
    explicit SelectableBody(const orbalt::Body& body, QObject* parent = nullptr);

    QString Name() const { return name_; }
    const orbalt::Body& Body() const { return body_; }

    bool IsSelected() const { return isSelected_; }
    // Notifies only when the tick changes.
    void SetIsSelected(bool selected);

signals:
    void IsSelectedChanged(bool selected);

private:
    QString name_;
    orbalt::Body body_;
    bool isSelected_ = false;
};

}  // namespace orbalt
