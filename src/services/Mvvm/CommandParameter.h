#pragma once

// How to use
// ----------
// Command parameters are QVariants. An object (a preset, a selected row) travels as a QObject
// pointer, a selection of rows as a list of them; an empty QVariant is "no parameter":
//
//     command->Execute(CommandParameter::FromObject(preset));
//     command->Execute(CommandParameter::FromObjects(highlightedRows));
//
//     if (auto* preset = CommandParameter::ObjectAs<AspectsPreset>(parameter)) ...
//     std::optional<QList<ObservableLocation*>> rows = CommandParameter::ObjectsAs<ObservableLocation>(parameter);
//
// ObjectsAs gives no list for an empty QVariant (the "none" the can-execute tests refuse),
// and otherwise the entries of the wanted type in order.

#include <optional>

#include <QList>
#include <QObject>
#include <QVariant>

namespace orbalt {

class CommandParameter {
public:
    CommandParameter() = delete;

    static QVariant FromObject(QObject* object)
    {
        return object == nullptr ? QVariant() : QVariant::fromValue(object);
    }

    template <typename T>
    static QVariant FromObjects(const QList<T*>& objects)
    {
        QList<QObject*> list;
        list.reserve(objects.size());
        for (T* object : objects)
            list.append(object);
        return QVariant::fromValue(list);
    }

    // The object a parameter carries when it is a T, else null.
    template <typename T>
    static T* ObjectAs(const QVariant& parameter)
    {
        if (!parameter.canConvert<QObject*>())
            return nullptr;
        return qobject_cast<T*>(parameter.value<QObject*>());
    }

    // The objects of type T a list parameter carries, in order; no list for no parameter.
    template <typename T>
    static std::optional<QList<T*>> ObjectsAs(const QVariant& parameter)
    {
        if (!parameter.isValid() || parameter.isNull())
            return std::nullopt;
        QList<T*> result;
        if (parameter.canConvert<QList<QObject*>>()) {
            for (QObject* object : parameter.value<QList<QObject*>>())
                if (T* typed = qobject_cast<T*>(object))
                    result.append(typed);
        } else if (parameter.canConvert<QVariantList>()) {
            for (const QVariant& entry : parameter.value<QVariantList>())
                if (T* typed = ObjectAs<T>(entry))
                    result.append(typed);
        }
        return result;
    }
};

}  // namespace orbalt
