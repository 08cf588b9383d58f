#pragma once

// How to use
// ----------
// A list file that other programs write too (the shared lists, the preset files) is read once a
// run and written back whole (see StampedFile). When another program wrote it since, the caller
// describes three lists as entries and merges them:
//
//     ListFileMerge::FindOrigins(known, ours, ListFileMerge::Strangers::Added);
//     ListFileMerge::Result merged = ListFileMerge::Merge(known, ours, theirs);
//     build the list from merged.Items (each names an entry of ours or of theirs), write it,
//     and tell the user ListFileMerge::Notice(path, merged.Notes)
//
// known: the records as this program last read or wrote the file; ours: the list it saves now,
// each record naming the known record it was read as (Origin, which FindOrigins finds through
// the records' identities), so that a record renamed or otherwise changed here is the same
// record still; theirs: the file as the other program left it, whose records are paired with
// the known ones by their stored text (by the values it holds, for JSON: Compare), and the rest by their Match (the name, and the group
// where a kind has groups), in order; a record of theirs left over is then paired with a known
// record that only this side changed and that has no partner there, by the text or else the
// match of this side's version: both sides changed that record (a rename on both sides is one).
// - a record added there is kept; one removed there goes, unless it was changed here;
// - one changed there takes the place of the version read here, unless it was changed here too:
//   then both versions are kept; or removed here: then the other program's version is kept;
// - what both sides did alike happens once (an addition, a change, a rename, a removal); two
//   records added on both sides under one name are both kept.
// Every case where the other program's work was taken in, or could not be, is named in the notes.
// The work is a few hash look-ups per record: a list of 200,000 merges in a fraction of a second.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

namespace orbalt {

class ListFileMerge {
public:
    // One record of a list, as the merge sees it.
    struct Entry {
        // Its stored text: a record whose text is the one read is unchanged.
        std::string Text;
        // What pairs two versions of a record whose texts differ: its name (and group).
        std::string Match;
        // Its name as the notice shows it (UTF-8), already cut as shown texts are (TextExcerpt).
        std::string Name;
        // For a record of ours: the index in known of the record it was read as; -1 for one
        // added here.
        std::ptrdiff_t Origin = -1;
        // What tells the record apart through the edits of this program (the shared lists' record
        // identity, a preset's object), for FindOrigins; 0 for none.
        std::uint64_t Identity = 0;
    };

    // How FindOrigins takes a record of ours whose identity no known record has: as one added
    // here (a row added in an editor), or as one without an identity.
    enum class Strangers { Added, ByContent };

    // How two texts of a record are compared: as they are (a path), or as JSON by the values
    // they hold (JsonValueKey), so that a number another program spells otherwise ("-0.0" for
    // 0) is no change.
    enum class Compare { AsText, ByJsonValue };

    // The records of one line of the notice: the first few, quoted, each once (for two
    // versions kept under two names, both names), and how many more there are.
    class NameList {
    public:
        static constexpr qsizetype Shown = 8;

        const QStringList& Names() const { return names_; }
        qsizetype More() const { return more_; }
        bool IsEmpty() const { return names_.isEmpty(); }
        // A record of this name (Entry::Name).
        void Add(const std::string& name);
        // Two versions of a record kept, the user's and the other program's.
        void AddBoth(const std::string& mine, const std::string& theirs);
        // A text of the caller's.
        void AddText(const QString& text);

    private:
        template <typename Text>
        void Append(Text text)
        {
            if (names_.size() >= Shown) {
                ++more_;
                return;
            }
            QString shown = text();
            if (!names_.contains(shown))
                names_.append(std::move(shown));
        }

        QStringList names_;
        qsizetype more_ = 0;
    };

    // What the notice names, by what happened.
    struct Notes {
        NameList AddedThere;
        NameList ChangedThere;
        NameList RemovedThere;
        NameList AddedBoth;
        NameList ChangedBoth;
        NameList RemovedHereChangedThere;
        NameList ChangedHereRemovedThere;
        // For kinds with a default of each group (the presets), which the caller fills: the
        // default the other program chose and that was taken in; the one chosen here where both
        // chose another.
        NameList DefaultThere;
        NameList DefaultBoth;

        bool IsEmpty() const
        {
            return AddedThere.IsEmpty() && ChangedThere.IsEmpty() && RemovedThere.IsEmpty() && AddedBoth.IsEmpty() &&
                   ChangedBoth.IsEmpty() && RemovedHereChangedThere.IsEmpty() && ChangedHereRemovedThere.IsEmpty() &&
                   DefaultThere.IsEmpty() && DefaultBoth.IsEmpty();
        }
    };

    // A record of the merged list: the entry `Index` of ours, or of theirs.
    struct Pick {
        bool There = false;
        std::size_t Index = 0;
        bool operator==(const Pick&) const = default;
    };

    struct Result {
        // The user's records in their order (each record changed there in its place), less
        // those removed there, then those taken in from theirs, in their order.
        std::vector<Pick> Items;
        ListFileMerge::Notes Notes;
        // For each record of theirs: the index in Items of the record that stands for it (itself,
        // or the user's version, which holds the same or was changed here alone), or -1 when
        // none does (the user removed it, and the other program left it as read).
        std::vector<std::ptrdiff_t> TheirsAt;
        // For each record of theirs: the index in known it was paired with, or -1 for one added
        // there.
        std::vector<std::ptrdiff_t> TheirsKnown;
    };

    ListFileMerge() = delete;

    // Gives each record of ours its Origin: the known record of the same Identity; for a record
    // without one (and, with Strangers::ByContent, one whose identity no known record has), the
    // known record left over of the same text, or else of the same match, first come first. No
    // known record is the origin of two. A few hash look-ups per record.
    static void FindOrigins(const std::vector<Entry>& known, std::vector<Entry>& ours, Strangers strangers,
                            Compare compare = Compare::AsText);

    static Result Merge(const std::vector<Entry>& known, const std::vector<Entry>& ours,
                        const std::vector<Entry>& theirs, Compare compare = Compare::AsText);

    // What the user is told: the file, and the records named by what happened to them. Empty
    // when there is nothing to tell.
    static QString Notice(const QString& path, const Notes& notes);
};

}  // namespace orbalt
