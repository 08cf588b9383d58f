#pragma once

// The Qt side of every observable collection: a list model that a view (a list, a menu, a
// grid) shows, and a CollectionChanged signal for view models that only need to know that the
// list changed. ObservableCollection<T> is the typed list; see there.

#include <QAbstractListModel>
#include <QHash>
#include <QObject>

namespace orbalt {

class ObservableObject;

class ObservableListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum class Action { Add, Remove, Replace, Move, Reset };
    Q_ENUM(Action)

    // Besides Qt::DisplayRole (the item's "Name" property, or its text): the item itself, as a
    // QObject pointer for items that are objects.
    static constexpr int ItemRole = Qt::UserRole + 1;

    explicit ObservableListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    Q_DISABLE_COPY_MOVE(ObservableListModel)

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // After every change of the list: the kind of change, as the notifications of an
    // observable collection name it.
    void CollectionChanged(orbalt::ObservableListModel::Action action);

protected:
    virtual int Count() const = 0;
    virtual QVariant ItemData(int row, int role) const = 0;

    // Follows the property changes of an item that is an observable object: a view shows the
    // change of its row.
    void Watch(ObservableObject* item);
    void Unwatch(ObservableObject* item);
    virtual int RowOf(const QObject* item) const = 0;

private:
    void ItemPropertyChanged(int row);
};

}  // namespace orbalt
