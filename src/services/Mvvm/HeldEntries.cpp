/*
 * Keeps entries in a vector in the order they were added, so the back is the newest.
 */
#include "services/Mvvm/HeldEntries.h"

#include <algorithm>
#include <iterator>

namespace orbalt {

HeldEntries::Id HeldEntries::Add(QString text)
{
    // Ids start at 1 and are not reused after a removal.
    held_.emplace_back(++next_, std::move(text));
    return next_;
}

bool HeldEntries::Remove(Id id)
{
    auto held = std::find_if(held_.begin(), held_.end(), [id](const auto& entry) { return entry.first == id; });
    if (held == held_.end())
        return false;
    // Worked out before the erase, which invalidates the iterator: with 1, 2, 3 held, removing 3
    // gives true, removing 2 false.
    const bool last = std::next(held) == held_.end();
    held_.erase(held);
    return last;
}

QString HeldEntries::Last() const { return held_.empty() ? QString() : held_.back().second; }

QStringList HeldEntries::Texts() const
{
    QStringList texts;
    for (const auto& entry : held_)
        if (!texts.contains(entry.second))
            texts.append(entry.second);
    return texts;
}

}  // namespace orbalt
