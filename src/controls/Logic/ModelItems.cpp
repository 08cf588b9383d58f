/*
 * Reads a list model's rows through role names, so callers need no knowledge of the model's type.
 * ObjectOf finds the row's object through ItemRole, and ParameterOf and FlagOf build on it, each
 * with a fallback for rows without one.
 */
#include "controls/Logic/ModelItems.h"

namespace orbalt {

int ModelItems::ItemRole(const QAbstractItemModel& model)
{
    const QHash<int, QByteArray> roles = model.roleNames();
    for (auto it = roles.begin(); it != roles.end(); ++it)
        if (it.value() == "item")
            return it.key();
    return -1;
}

QObject* ModelItems::ObjectOf(const QAbstractItemModel& model, int row)
{
    const int role = ItemRole(model);
    if (role < 0 || row < 0 || row >= model.rowCount())
        return nullptr;
    const QVariant item = model.data(model.index(row, 0), role);
    // A value that does not convert to a QObject pointer counts as no object, which sends
    // ParameterOf to the row number.
    return item.canConvert<QObject*>() ? item.value<QObject*>() : nullptr;
}

QVariant ModelItems::ParameterOf(const QAbstractItemModel& model, int row)
{
    if (QObject* object = ObjectOf(model, row))
        return QVariant::fromValue(object);
    return row;
}

QVariant ModelItems::ParameterOf(const QAbstractItemModel& model, const QList<int>& rows)
{
    QVariantList list;
    // Each row chooses object or number by itself; order and duplicates are kept.
    for (int row : rows)
        list << ParameterOf(model, row);
    return list;
}

bool ModelItems::FlagOf(const QAbstractItemModel& model, int row, const char* name)
{
    if (const QObject* object = ObjectOf(model, row)) {
        const QVariant value = object->property(name);
        // An invalid variant means the object has no such property, so the role is tried next; a
        // valid false ends the search.
        if (value.isValid())
            return value.toBool();
    }
    const QHash<int, QByteArray> roles = model.roleNames();
    for (auto it = roles.begin(); it != roles.end(); ++it)
        if (it.value() == name)
            return model.data(model.index(row, 0), it.key()).toBool();
    return false;
}

}  // namespace orbalt
