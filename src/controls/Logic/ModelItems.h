#pragma once

#include <QAbstractItemModel>
#include <QVariant>

namespace orbalt {

// What the controls hand to commands for a row of a list model: the row's object when the
// model offers one under the role named "item" (the observable collections do), else the
// row number. Commands read either through CommandParameter.
class ModelItems {
public:
    // The role named "item", or -1.
    static int ItemRole(const QAbstractItemModel& model);
    // The row's object, or null.
    static QObject* ObjectOf(const QAbstractItemModel& model, int row);
    // The row's object as a parameter, or the row number where the model has no objects.
    static QVariant ParameterOf(const QAbstractItemModel& model, int row);
    // A list of rows as one parameter (a QVariantList of the rows' parameters).
    static QVariant ParameterOf(const QAbstractItemModel& model, const QList<int>& rows);
    // A flag of a row: the property of its object, else the role of that name.
    static bool FlagOf(const QAbstractItemModel& model, int row, const char* name);
};

}  // namespace orbalt
