#pragma once

// How to use
// ----------
// A list file that other programs write too (the shared lists, the preset files) is read once a
// run and written back whole. Before a save replaces it, the caller reads it again; when its
// FileStamp is not the one of the last read or write, another program wrote it meanwhile, and
// its records are taken in beside the user's own:
//
//     ListFileMerge::Result<Record> merged = ListFileMerge::Merge(known, ours, theirs, keyOf, nameOf);
//     write merged.Items;  tell the user ListFileMerge::Notice(path, merged.Notes)
//
// A record is known by its stored text (keyOf): two records are the same when their texts are.
// A change is a record gone and another come under the same name (nameOf). Against what this
// program knew the file held (known):
// - a record added there is kept; one removed there goes, unless it was changed here;
// - one changed there takes the place of the version read here, unless it was changed here too:
//   then both versions are kept, or removed here: then it stays removed;
// - what both sides did alike happens once.
// Every case where the other program's work was taken in, or could not be, is named in the notes.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

namespace orbalt {

class ListFileMerge {
public:
    // A record as this program last read or wrote it.
    struct Known {
        std::string Key;
        QString Name;
    };

    // The names of the records, by what happened to them.
    struct Notes {
        QStringList AddedThere;
        QStringList ChangedThere;
        QStringList RemovedThere;
        QStringList ChangedBoth;
        QStringList RemovedHereChangedThere;
        QStringList ChangedHereRemovedThere;

        bool IsEmpty() const
        {
            return AddedThere.isEmpty() && ChangedThere.isEmpty() && RemovedThere.isEmpty() && ChangedBoth.isEmpty() &&
                   RemovedHereChangedThere.isEmpty() && ChangedHereRemovedThere.isEmpty();
        }
    };

    template <typename Item>
    struct Result {
        // The user's records in their order, less those removed there, then those taken in.
        std::vector<Item> Items;
        ListFileMerge::Notes Notes;
    };

    ListFileMerge() = delete;

    template <typename Item, typename KeyOf, typename NameOf>
    static Result<Item> Merge(const std::vector<Known>& known, const std::vector<Item>& ours,
                              const std::vector<Item>& theirs, KeyOf keyOf, NameOf nameOf)
    {
        std::map<std::string, int> base, here, there;
        std::map<std::string, QString> baseNameOf;
        std::set<QString> baseNames, hereNames, changedHereNames;
        for (const Known& record : known) {
            ++base[record.Key];
            baseNameOf.emplace(record.Key, record.Name);
            baseNames.insert(record.Name);
        }
        std::vector<std::string> ourKeys, theirKeys;
        for (const Item& item : ours) {
            ourKeys.push_back(keyOf(item));
            ++here[ourKeys.back()];
            hereNames.insert(nameOf(item));
        }
        for (const Item& item : ours)
            if (const std::string key = keyOf(item); here[key] > Count(base, key))
                changedHereNames.insert(nameOf(item));
        for (const Item& item : theirs) {
            theirKeys.push_back(keyOf(item));
            ++there[theirKeys.back()];
        }
        // The names under which records are new there: a record of such a name gone there was
        // changed, not removed.
        std::set<QString> newThereNames;
        for (std::size_t index = 0; index < theirs.size(); ++index)
            if (there[theirKeys[index]] > Count(base, theirKeys[index]))
                newThereNames.insert(nameOf(theirs[index]));

        Result<Item> result;
        // Records read here and gone there: removed (or replaced) by the other program.
        std::map<std::string, int> goneThere;
        for (const auto& [key, count] : base)
            if (count > Count(there, key))
                goneThere[key] = count - Count(there, key);
        for (std::size_t index = 0; index < ours.size(); ++index) {
            int& gone = goneThere[ourKeys[index]];
            if (gone > 0) {
                --gone;
                const QString name = nameOf(ours[index]);
                if (!newThereNames.contains(name))
                    AddOnce(result.Notes.RemovedThere, name);
                continue;
            }
            result.Items.push_back(ours[index]);
        }
        for (const auto& [key, gone] : goneThere) {
            const QString& name = baseNameOf[key];
            if (gone > 0 && !newThereNames.contains(name) && hereNames.contains(name))
                AddOnce(result.Notes.ChangedHereRemovedThere, name);
        }

        // Records that are new there: added or changed by the other program.
        std::map<std::string, int> newThere, newHere;
        for (const auto& [key, count] : there)
            if (count > Count(base, key))
                newThere[key] = count - Count(base, key);
        for (const auto& [key, count] : here)
            if (count > Count(base, key))
                newHere[key] = count - Count(base, key);
        for (std::size_t index = 0; index < theirs.size(); ++index) {
            const std::string& key = theirKeys[index];
            if (newThere[key] <= 0)
                continue;
            --newThere[key];
            if (newHere[key] > 0) {
                // Both sides made this very record.
                --newHere[key];
                continue;
            }
            const QString name = nameOf(theirs[index]);
            if (baseNames.contains(name) && !hereNames.contains(name)) {
                AddOnce(result.Notes.RemovedHereChangedThere, name);
                continue;
            }
            result.Items.push_back(theirs[index]);
            if (changedHereNames.contains(name))
                AddOnce(result.Notes.ChangedBoth, name);
            else if (baseNames.contains(name))
                AddOnce(result.Notes.ChangedThere, name);
            else
                AddOnce(result.Notes.AddedThere, name);
        }
        return result;
    }

    // What the user is told: the file, and the records named by what happened to them. Empty
    // when there is nothing to tell.
    static QString Notice(const QString& path, const Notes& notes);

private:
    static int Count(const std::map<std::string, int>& counts, const std::string& key)
    {
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    }

    static void AddOnce(QStringList& names, const QString& name)
    {
        if (!names.contains(name))
            names.append(name);
    }
};

}  // namespace orbalt
