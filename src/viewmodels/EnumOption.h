#pragma once

#include <vector>

#include <QString>

#include "base/EnumExtensions.h"

namespace orbalt {

// One choice of a drop-down over an enumeration: the value and its display text.
struct EnumOption {
    int Value = 0;
    QString Name;

    // One option per member, in the order the enumeration lists them.
    template <typename E>
    static std::vector<EnumOption> All()
    {
        std::vector<EnumOption> options;
        for (const auto& entry : EnumTraits<E>::Entries)
            options.push_back({static_cast<int>(entry.Value), QString::fromStdString(EnumExtensions::GetDescription(entry.Value))});
        return options;
    }

    // The display text of the value's member; empty for a value that names none (read from a
    // document), so that its drop-down shows no choice.
    template <typename E>
    static QString NameOf(E value)
    {
        if (!EnumExtensions::IsDefined(value))
            return QString();
        return QString::fromStdString(EnumExtensions::GetDescription(value));
    }
};

}  // namespace orbalt
