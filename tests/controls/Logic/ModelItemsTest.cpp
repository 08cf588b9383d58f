/*
 * Checks how ModelItems reads a row from two kinds of model. Where the model has a role named
 * "item", the parameter of a row is the object found there, and a flag is read from that object's
 * property. Where it has none, as in a string list, the parameter is the row number and a flag is
 * false.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QAbstractListModel>
#include <QStringListModel>

#include "controls/Logic/ModelItems.h"

namespace orbalt {
namespace {

// A list of objects in the manner of the observable collections: the name as display text
// and the object itself under the role "item".
class ObjectList : public QAbstractListModel {
public:
    explicit ObjectList(std::initializer_list<std::pair<const char*, bool>> entries)
    {
        for (const auto& [name, isDefault] : entries) {
            auto object = std::make_unique<QObject>();
            object->setObjectName(QString::fromLatin1(name));
            // QObject declares no such property, so this creates a dynamic one on the object,
            // which can be read by name like a declared one.
            object->setProperty("IsDefault", isDefault);
            objects.push_back(std::move(object));
        }
    }

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(objects.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The row is not checked, so the index must be a valid one of this model. The pointer
        // handed out stays owned by the list.
        QObject* object = objects[static_cast<std::size_t>(index.row())].get();
        if (role == Qt::DisplayRole)
            return object->objectName();
        if (role == Qt::UserRole + 1)
            return QVariant::fromValue(object);
        return {};
    }
    // The number given for "item" must be the one that data() answers to, since a reader finds the
    // role by its name.
    QHash<int, QByteArray> roleNames() const override { return {{Qt::DisplayRole, "display"}, {Qt::UserRole + 1, "item"}}; }

    // Owns the objects. It is public so that a test can compare their addresses with what
    // ModelItems returns.
    std::vector<std::unique_ptr<QObject>> objects;
};

TEST(ModelItems, ObjectsWhereTheModelHasThemRowsOtherwise)
{
    ObjectList presets{{"Classic", false}, {"Modern", true}};
    EXPECT_EQ(ModelItems::ParameterOf(presets, 1).value<QObject*>(), presets.objects[1].get());
    EXPECT_TRUE(ModelItems::FlagOf(presets, 1, "IsDefault"));
    EXPECT_FALSE(ModelItems::FlagOf(presets, 0, "IsDefault"));
    // For several rows the parameter is a list of the objects in the order of the rows given.
    const QVariantList both = ModelItems::ParameterOf(presets, QList<int>{0, 1}).toList();
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0].value<QObject*>(), presets.objects[0].get());

    QStringListModel names({"Sun", "Moon"});
    // -1 stands for a model without an "item" role, and the two checks below follow from it.
    EXPECT_EQ(ModelItems::ItemRole(names), -1);
    EXPECT_EQ(ModelItems::ParameterOf(names, 1).toInt(), 1);
    EXPECT_FALSE(ModelItems::FlagOf(names, 1, "IsDefault"));
}

}  // namespace
}  // namespace orbalt
