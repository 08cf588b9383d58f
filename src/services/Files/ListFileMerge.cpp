#include "services/Files/ListFileMerge.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/Json/JsonValueKey.h"
#include "services/Files/StampedFile.h"

namespace orbalt {

namespace {

constexpr std::ptrdiff_t NoRecord = -1;


// The indexes of a list's entries by one of their keys, each index handed out once, first
// come first.
class EntriesByKey {
public:
    template <typename KeyOf, typename Counts>
    EntriesByKey(std::size_t count, KeyOf keyOf, Counts counts) : next_(count, NoRecord)
    {
        heads_.reserve(count);
        for (std::size_t index = count; index-- > 0;) {
            if (!counts(index))
                continue;
            auto [head, added] = heads_.try_emplace(keyOf(index), static_cast<std::ptrdiff_t>(index));
            if (!added) {
                next_[index] = head->second;
                head->second = static_cast<std::ptrdiff_t>(index);
            }
        }
    }

    // The first index under the key not handed out yet, or NoRecord.
    std::ptrdiff_t Take(std::string_view key)
    {
        const auto found = heads_.find(key);
        if (found == heads_.end() || found->second == NoRecord)
            return NoRecord;
        const std::ptrdiff_t index = found->second;
        found->second = next_[static_cast<std::size_t>(index)];
        return index;
    }

private:
    std::unordered_map<std::string_view, std::ptrdiff_t> heads_;
    std::vector<std::ptrdiff_t> next_;
};

// A name cut as shown, quoted.
QString QuotedShownName(const std::string& name) { return QStringLiteral("\u201C%1\u201D").arg(QString::fromStdString(name)); }

// A long list of names would make the message outgrow the screen: the rest are counted.
QString JoinedNames(const ListFileMerge::NameList& list)
{
    QString text = list.Names().join(QStringLiteral(", "));
    if (list.More() > 0)
        text += QStringLiteral(" and %1 more").arg(list.More());
    return text;
}

// The entries with their texts as keys of the values they hold.
std::vector<ListFileMerge::Entry> ByValue(const std::vector<ListFileMerge::Entry>& entries)
{
    std::vector<ListFileMerge::Entry> keyed = entries;
    for (ListFileMerge::Entry& entry : keyed)
        entry.Text = JsonValueKey::Of(entry.Text);
    return keyed;
}

}  // namespace

void ListFileMerge::FindOrigins(const std::vector<Entry>& known, std::vector<Entry>& ours, Strangers strangers,
                                Compare compare)
{
    if (compare == Compare::ByJsonValue) {
        std::vector<Entry> keyed = ByValue(ours);
        FindOrigins(ByValue(known), keyed, strangers, Compare::AsText);
        for (std::size_t index = 0; index < ours.size(); ++index)
            ours[index].Origin = keyed[index].Origin;
        return;
    }
    std::unordered_map<std::uint64_t, std::size_t> knownAt;
    knownAt.reserve(known.size());
    for (std::size_t index = 0; index < known.size(); ++index)
        if (known[index].Identity != 0)
            knownAt.try_emplace(known[index].Identity, index);
    std::vector<bool> taken(known.size(), false);
    std::vector<bool> byContent(ours.size(), false);
    for (std::size_t index = 0; index < ours.size(); ++index) {
        Entry& mine = ours[index];
        mine.Origin = NoRecord;
        if (mine.Identity != 0) {
            if (const auto found = knownAt.find(mine.Identity); found != knownAt.end() && !taken[found->second]) {
                mine.Origin = static_cast<std::ptrdiff_t>(found->second);
                taken[found->second] = true;
                continue;
            }
            if (strangers == Strangers::Added)
                continue;
        }
        byContent[index] = true;
    }
    for (std::string Entry::*key : {&Entry::Text, &Entry::Match}) {
        EntriesByKey leftOver(
            known.size(), [&](std::size_t index) { return std::string_view(known[index].*key); },
            [&](std::size_t index) { return !taken[index]; });
        for (std::size_t index = 0; index < ours.size(); ++index) {
            if (!byContent[index] || ours[index].Origin != NoRecord)
                continue;
            if (const std::ptrdiff_t found = leftOver.Take(ours[index].*key); found != NoRecord) {
                ours[index].Origin = found;
                taken[static_cast<std::size_t>(found)] = true;
            }
        }
    }
}

ListFileMerge::Result ListFileMerge::Merge(const std::vector<Entry>& known, const std::vector<Entry>& ours,
                                           const std::vector<Entry>& theirs, Compare compare)
{
    // The result names entries by their places alone, which the keyed copies share.
    if (compare == Compare::ByJsonValue)
        return Merge(ByValue(known), ByValue(ours), ByValue(theirs), Compare::AsText);
    const std::size_t knownCount = known.size();
    // Here: the record of ours that each known one became; a second record claiming the same
    // origin is a new one.
    std::vector<std::ptrdiff_t> hereOf(knownCount, NoRecord);
    std::vector<bool> newHere(ours.size(), false);
    for (std::size_t index = 0; index < ours.size(); ++index) {
        const std::ptrdiff_t origin = ours[index].Origin;
        if (origin >= 0 && static_cast<std::size_t>(origin) < knownCount &&
            hereOf[static_cast<std::size_t>(origin)] == NoRecord)
            hereOf[static_cast<std::size_t>(origin)] = static_cast<std::ptrdiff_t>(index);
        else
            newHere[index] = true;
    }

    // There: each record of theirs paired with a known one of the same text, then the rest
    // with a known one left over of the same match.
    Result result;
    result.TheirsKnown.assign(theirs.size(), NoRecord);
    result.TheirsAt.assign(theirs.size(), NoRecord);
    std::vector<std::ptrdiff_t> thereOf(knownCount, NoRecord);
    // Each record of theirs not paired yet, with a known one left over that `counts`, whose key
    // (of keyOf) is its key (of theirKey).
    auto pairLeftOver = [&](auto keyOf, auto counts, std::string Entry::*theirKey) {
        EntriesByKey byKey(knownCount, keyOf, counts);
        for (std::size_t index = 0; index < theirs.size(); ++index) {
            if (result.TheirsKnown[index] != NoRecord)
                continue;
            const std::ptrdiff_t paired = byKey.Take(theirs[index].*theirKey);
            if (paired != NoRecord) {
                thereOf[static_cast<std::size_t>(paired)] = static_cast<std::ptrdiff_t>(index);
                result.TheirsKnown[index] = paired;
            }
        }
    };
    pairLeftOver([&](std::size_t index) { return std::string_view(known[index].Text); },
                 [](std::size_t) { return true; }, &Entry::Text);
    pairLeftOver([&](std::size_t index) { return std::string_view(known[index].Match); },
                 [&](std::size_t index) { return thereOf[index] == NoRecord; }, &Entry::Match);
    // A known record changed here (renamed, say) that nothing there stands for may have been
    // changed there too, so that neither side's version goes by the name read: a record of theirs
    // left over with the text, or else the match, of this side's version is the other program's
    // version of it. The same change on both sides then happens once.
    const auto hereVersion = [&](std::size_t index) -> const Entry& {
        return ours[static_cast<std::size_t>(hereOf[index])];
    };
    const auto changedHereOnly = [&](std::size_t index) {
        return thereOf[index] == NoRecord && hereOf[index] != NoRecord && hereVersion(index).Text != known[index].Text;
    };
    pairLeftOver([&](std::size_t index) { return std::string_view(hereVersion(index).Text); }, changedHereOnly,
                 &Entry::Text);
    pairLeftOver([&](std::size_t index) { return std::string_view(hereVersion(index).Match); }, changedHereOnly,
                 &Entry::Match);

    Notes& notes = result.Notes;
    std::vector<std::ptrdiff_t> oursAt(ours.size(), NoRecord);
    // Whether a record of ours is what the merged list holds for a record of theirs too.
    std::vector<bool> standsForTheirs(ours.size(), false);
    auto keep = [&result](bool there, std::size_t index) {
        result.Items.push_back({there, index});
        return static_cast<std::ptrdiff_t>(result.Items.size() - 1);
    };

    for (std::size_t index = 0; index < ours.size(); ++index) {
        const Entry& mine = ours[index];
        if (newHere[index]) {
            oursAt[index] = keep(false, index);
            continue;
        }
        const Entry& read = known[static_cast<std::size_t>(mine.Origin)];
        const std::ptrdiff_t other = thereOf[static_cast<std::size_t>(mine.Origin)];
        const bool changedHere = mine.Text != read.Text;
        if (other == NoRecord) {
            if (changedHere) {
                oursAt[index] = keep(false, index);
                notes.ChangedHereRemovedThere.Add(mine.Name);
            } else {
                notes.RemovedThere.Add(read.Name);
            }
            continue;
        }
        const std::size_t theirsIndex = static_cast<std::size_t>(other);
        const Entry& changed = theirs[theirsIndex];
        if (changed.Text == read.Text || changed.Text == mine.Text) {
            oursAt[index] = result.TheirsAt[theirsIndex] = keep(false, index);
            standsForTheirs[index] = true;
        } else if (!changedHere) {
            result.TheirsAt[theirsIndex] = keep(true, theirsIndex);
            notes.ChangedThere.Add(changed.Name);
        } else {
            oursAt[index] = keep(false, index);
            result.TheirsAt[theirsIndex] = keep(true, theirsIndex);
            notes.ChangedBoth.AddBoth(mine.Name, changed.Name);
        }
    }

    // What only theirs holds: records changed there that the user removed, and records added
    // there, but for those the list already holds as they are (added or made alike here).
    EntriesByKey alikeHere(
        ours.size(), [&](std::size_t index) { return std::string_view(ours[index].Text); },
        [&](std::size_t index) { return oursAt[index] != NoRecord && !standsForTheirs[index]; });
    std::unordered_set<std::string_view> newHereMatches;
    for (std::size_t index = 0; index < ours.size(); ++index)
        if (newHere[index])
            newHereMatches.insert(ours[index].Match);
    for (std::size_t index = 0; index < theirs.size(); ++index) {
        const Entry& entry = theirs[index];
        if (const std::ptrdiff_t paired = result.TheirsKnown[index]; paired != NoRecord) {
            if (hereOf[static_cast<std::size_t>(paired)] == NoRecord &&
                entry.Text != known[static_cast<std::size_t>(paired)].Text) {
                result.TheirsAt[index] = keep(true, index);
                notes.RemovedHereChangedThere.Add(entry.Name);
            }
            continue;
        }
        if (const std::ptrdiff_t same = alikeHere.Take(entry.Text); same != NoRecord) {
            result.TheirsAt[index] = oursAt[static_cast<std::size_t>(same)];
            continue;
        }
        result.TheirsAt[index] = keep(true, index);
        if (newHereMatches.contains(entry.Match))
            notes.AddedBoth.Add(entry.Name);
        else
            notes.AddedThere.Add(entry.Name);
    }
    return result;
}

void ListFileMerge::NameList::Add(const std::string& name)
{
    Append([&name] { return QuotedShownName(name); });
}

void ListFileMerge::NameList::AddBoth(const std::string& mine, const std::string& theirs)
{
    Append([&] {
        return mine == theirs ? QuotedShownName(mine)
                              : QuotedShownName(mine) + QStringLiteral(" (yours) and ") + QuotedShownName(theirs) + QStringLiteral(" (theirs)");
    });
}

void ListFileMerge::NameList::AddText(const QString& text)
{
    Append([&text] { return text; });
}

QString ListFileMerge::Notice(const QString& path, const Notes& notes)
{
    if (notes.IsEmpty())
        return {};
    const struct {
        const NameList& Entries;
        QString Lead;
    } lines[] = {
        {notes.AddedThere, QStringLiteral("Added there and kept: ")},
        {notes.ChangedThere, QStringLiteral("Changed there and taken in: ")},
        {notes.RemovedThere, QStringLiteral("Removed there: ")},
        {notes.AddedBoth, QStringLiteral("Added here and there under one name, both kept: ")},
        {notes.ChangedBoth, QStringLiteral("Changed here and there, both versions kept: ")},
        {notes.RemovedHereChangedThere, QStringLiteral("Removed here and changed there, its version kept: ")},
        {notes.ChangedHereRemovedThere, QStringLiteral("Changed here and removed there, your version kept: ")},
        {notes.DefaultThere, QStringLiteral("Default changed there and taken in: ")},
        {notes.DefaultBoth, QStringLiteral("Default changed here and there, yours kept: ")},
    };
    QString text = StampedFile::ChangedNotice(path);
    for (const auto& line : lines)
        if (!line.Entries.IsEmpty())
            text += QStringLiteral("\n\n") + line.Lead + JoinedNames(line.Entries) + QStringLiteral(".");
    return text;
}

}  // namespace orbalt
