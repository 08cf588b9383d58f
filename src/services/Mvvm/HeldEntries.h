#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

namespace orbalt {

// The entries held by things that last a while (a save underway, a wait), each with the text
// it names, in the order they began; an entry is known by the id it was given, so two with the
// same text stay two. Not locked: its owner guards it with its own lock.
class HeldEntries {
public:
    using Id = unsigned long long;

    Id Add(QString text);
    // Removes the entry; whether it was the one begun last.
    bool Remove(Id id);

    bool Empty() const { return held_.empty(); }
    // The text of the entry begun last; empty when none is held.
    QString Last() const;
    // The texts held, each once, in the order their entries began.
    QStringList Texts() const;

private:
    Id next_ = 0;
    std::vector<std::pair<Id, QString>> held_;
};

}  // namespace orbalt
