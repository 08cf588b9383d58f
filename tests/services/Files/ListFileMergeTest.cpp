/*
 * Checks how the list this program saves is merged with the one another program left in the file,
 * and what the user is told of it. Short texts are parsed into entries, run through the merge and
 * written back as text, so that a case reads as a row of strings. The merge gives its items as
 * indexes into the two lists, so the lists given to it must also be the ones the result is read
 * against. Further tests cover how records are paired with the known ones by identity, text or
 * name, and the wording of the notice.
 */
#include "services/Files/ListFileMerge.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QStringList>

namespace orbalt {
namespace {

// A record written as "A1": its name "A" and its content "1"; "A2" is A changed. In the list
// saved here, "B1:0" is the record read as the first known one (here renamed to B).
std::vector<ListFileMerge::Entry> Entries(const char* text)
{
    // Skipping empty parts makes "" an empty list instead of one nameless entry; the cases where
    // nothing was read or known rely on that.
    const QStringList parts = QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<ListFileMerge::Entry> entries;
    for (const QString& part : parts) {
        const QStringList record = part.split(QLatin1Char(':'));
        // The name is the first character alone, and the text is all that stands before the colon:
        // A2 and A3 share the name A but differ in text. Names in these tables must therefore be
        // one character long.
        ListFileMerge::Entry entry{record[0].toStdString(), record[0].left(1).toStdString(),
                                   record[0].left(1).toStdString()};
        // Without a colon the entry keeps its default Origin, which is how a record added here is
        // written. The part after the colon must be a number, counted from 0: toInt gives 0 for
        // anything else, which would mean the first known record.
        if (record.size() > 1)
            entry.Origin = record[1].toInt();
        entries.push_back(entry);
    }
    return entries;
}

// Writes the merged list as its texts, parted by blanks. A pick holds only a side and an index, so
// both lists must be the ones Merge was given, in the same order.
std::string Joined(const ListFileMerge::Result& result, const std::vector<ListFileMerge::Entry>& ours,
                   const std::vector<ListFileMerge::Entry>& theirs)
{
    std::string text;
    for (const ListFileMerge::Pick& pick : result.Items)
        text += (text.empty() ? "" : " ") + (pick.There ? theirs : ours)[pick.Index].Text;
    return text;
}

// The notes as "AddedThere=C,D; RemovedThere=B", the names unquoted.
std::string Described(const ListFileMerge::Notes& notes)
{
    // The order of these rows is the order the expected texts must follow, as in "AddedThere=B;
    // RemovedThere=A". Kinds without names are left out, so notes with nothing in them give an
    // empty text.
    const std::pair<const char*, const ListFileMerge::NameList&> lines[] = {
        {"AddedThere", notes.AddedThere},
        {"ChangedThere", notes.ChangedThere},
        {"RemovedThere", notes.RemovedThere},
        {"AddedBoth", notes.AddedBoth},
        {"ChangedBoth", notes.ChangedBoth},
        {"RemovedHereChangedThere", notes.RemovedHereChangedThere},
        {"ChangedHereRemovedThere", notes.ChangedHereRemovedThere},
    };
    std::string text;
    for (const auto& [lead, names] : lines)
        if (!names.IsEmpty())
            text += (text.empty() ? "" : "; ") + std::string(lead) + "=" +
                    names.Names().join(QLatin1Char(',')).remove(QChar(0x201C)).remove(QChar(0x201D)).toStdString();
    return text;
}

// One merge, written as texts. Only Ours carries ":n" origins; Merged is in the form Joined writes
// and Notes in the form Described writes, empty when there is nothing to tell.
struct MergeCase {
    const char* Name;
    const char* Known;   // the file as this program read or last wrote it
    const char* Ours;    // the list this program saves
    const char* Theirs;  // the file as another program left it
    const char* Merged;
    const char* Notes;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the struct's bytes.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.Name; }

class ListFileMergeCases : public testing::TestWithParam<MergeCase> {};

TEST_P(ListFileMergeCases, KeepsBothSidesWorkAndNamesWhatHappened)
{
    const MergeCase& c = GetParam();
    const std::vector<ListFileMerge::Entry> ours = Entries(c.Ours), theirs = Entries(c.Theirs);

    const ListFileMerge::Result result = ListFileMerge::Merge(Entries(c.Known), ours, theirs);

    EXPECT_EQ(Joined(result, ours, theirs), c.Merged);
    EXPECT_EQ(Described(result.Notes), c.Notes);
    // Also catches a kind of note that Described does not list: its text would be empty while the
    // notes are not.
    EXPECT_EQ(result.Notes.IsEmpty(), std::string(c.Notes).empty());
}

// For example, in TheSameRenameBesideOtherWorkIsMadeOnce, A1 became B1 on both sides, so B1
// appears once and without a note. C1 is unchanged here and C2 there, so C2 takes its place. D1
// was added here and E1 there, and both stay, ours first. The result is "B1 C2 D1 E1", with notes
// for E and C only.
const MergeCase MergeCases[] = {
    {"EachSideAddsOne", "A1", "A1:0 B1", "A1 C1", "A1 B1 C1", "AddedThere=C"},
    {"RemovedThereGoes", "A1 B1", "A1:0 B1:1", "A1", "A1", "RemovedThere=B"},
    {"ChangedThereIsTakenInItsPlace", "A1 B1", "A1:0 B1:1", "A2 B1", "A2 B1", "ChangedThere=A"},
    {"ChangedHereIsKept", "A1 B1", "A2:0 B1:1", "A1 B1 C1", "A2 B1 C1", "AddedThere=C"},
    {"ChangedOnBothSidesKeepsBoth", "A1", "A2:0", "A3", "A2 A3", "ChangedBoth=A"},
    {"RenamedHereIsAChangeNotARemoval", "A1 B1", "C1:0 B1:1", "A1 B1 D1", "C1 B1 D1", "AddedThere=D"},
    {"RenamedHereAndChangedThereKeepsBoth", "A1", "B1:0", "A2", "B1 A2", "ChangedBoth=B (yours) and A (theirs)"},
    {"AddedOnBothSidesUnderOneNameKeepsBoth", "", "A1", "A2", "A1 A2", "AddedBoth=A"},
    {"RemovedHereStaysRemoved", "A1 B1", "B1:1", "A1 B1 C1", "B1 C1", "AddedThere=C"},
    {"RemovedHereAndChangedThereKeepsTheirs", "A1 B1", "B1:1", "A2 B1", "B1 A2", "RemovedHereChangedThere=A"},
    {"ChangedHereAndRemovedThereIsKept", "A1 B1", "A2:0 B1:1", "B1", "A2 B1", "ChangedHereRemovedThere=A"},
    {"TheSameChangeOnBothSidesIsMadeOnce", "A1", "A2:0", "A2", "A2", ""},
    {"TheSameAdditionOnBothSidesIsMadeOnce", "", "B1", "B1", "B1", ""},
    {"RemovedOnBothSides", "A1 B1", "B1:1", "B1", "B1", ""},
    {"OneOfTwoEqualRecordsRemovedThere", "A1 A1", "A1:0 A1:1", "A1", "A1", "RemovedThere=A"},
    {"OneOfTwoOfANameChangedThere", "A1 A2", "A1:0 A2:1", "A1 A3", "A1 A3", "ChangedThere=A"},
    {"RenamedThereIsRemovedAndAdded", "A1", "A1:0", "B1", "B1", "AddedThere=B; RemovedThere=A"},
    {"NothingReadKeepsAllThere", "", "A1", "B1 C1", "A1 B1 C1", "AddedThere=B,C"},
    {"ReorderedThereChangesNothing", "A1 B1", "A1:0 B1:1", "B1 A1", "A1 B1", ""},
    {"ASecondCopyOfAReadRecordIsNew", "A1", "A1:0 A1:0", "A1 C1", "A1 A1 C1", "AddedThere=C"},
    {"TheSameRenameOnBothSidesIsMadeOnce", "A1", "B1:0", "B1", "B1", ""},
    {"TheSameRenameAndChangeOnBothSidesIsMadeOnce", "A1", "B2:0", "B2", "B2", ""},
    {"TheSameRenameBesideOtherWorkIsMadeOnce", "A1 C1", "B1:0 C1:1 D1", "B1 C2 E1", "B1 C2 D1 E1",
     "AddedThere=E; ChangedThere=C"},
    {"RenamedAlikeButChangedOtherwiseKeepsBoth", "A1", "B1:0", "B2", "B1 B2", "ChangedBoth=B"},
    {"RenamedToTwoNamesIsAChangeHereAndAnAdditionThere", "A1", "B1:0", "C1", "B1 C1",
     "AddedThere=C; ChangedHereRemovedThere=B"},
    {"RenamedHereAndTheSameRecordThereBesideAChangeOfTheReadOne", "A1", "B1:0", "A2 B1", "B1 A2",
     "ChangedBoth=B (yours) and A (theirs)"},
    {"AddedThereAsAChangedRecordHereIsKeptOnce", "A1 B1", "A1:0 C1:1", "A1 B2 C1", "A1 C1 B2",
     "ChangedBoth=C (yours) and B (theirs)"},
};

// The case names become parts of test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Lists, ListFileMergeCases, testing::ValuesIn(MergeCases),
                         [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.Name); });

// Each record of theirs is stood for by one record of the merged list, or by none when the user
// removed it: what a preset's default mark follows.
TEST(ListFileMergeTheirs, AreEachStoodForByTheRecordThatHoldsThem)
{
    const std::vector<ListFileMerge::Entry> ours = Entries("A2:0 B1:1 D1"), theirs = Entries("A1 B2 C1 E1");
    const ListFileMerge::Result result = ListFileMerge::Merge(Entries("A1 B1 C1"), ours, theirs);

    // An assertion that stops the test, since the positions below mean something only in this
    // merged list.
    ASSERT_EQ(Joined(result, ours, theirs), "A2 B2 D1 E1");
    // One number for each of theirs: A1 is stood for by our A2 at 0, B2 is at 1, C1 was removed
    // here and gives -1, E1 is at 3. TheirsKnown pairs the same records with the known list, where
    // E1, being new, has -1.
    EXPECT_EQ(result.TheirsAt, (std::vector<std::ptrdiff_t>{0, 1, -1, 3}));
    EXPECT_EQ(result.TheirsKnown, (std::vector<std::ptrdiff_t>{0, 1, 2, -1}));
}

// A record renamed alike on both sides is the other program's version of the record read: its
// default mark follows that record, not a new one.
TEST(ListFileMergeTheirs, RenamedAlikeOnBothSidesArePairedWithTheRecordRead)
{
    const std::vector<ListFileMerge::Entry> ours = Entries("B1:0 C1:1"), theirs = Entries("C1 B1");
    const ListFileMerge::Result result = ListFileMerge::Merge(Entries("A1 C1"), ours, theirs);

    ASSERT_EQ(Joined(result, ours, theirs), "B1 C1");
    // Their C1 is known record 1. Their B1 matches no known text or name, yet gets 0, because our
    // B1 was read as record 0, A1.
    EXPECT_EQ(result.TheirsKnown, (std::vector<std::ptrdiff_t>{1, 0}));
    EXPECT_EQ(result.TheirsAt, (std::vector<std::ptrdiff_t>{1, 0}));
}

// Records as "A1#5": the record A1 whose identity is 5; without "#", none.
std::vector<ListFileMerge::Entry> Identified(const char* text)
{
    const QStringList parts = QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<ListFileMerge::Entry> entries;
    for (const QString& part : parts) {
        const QStringList record = part.split(QLatin1Char('#'));
        ListFileMerge::Entry entry{record[0].toStdString(), record[0].left(1).toStdString(),
                                   record[0].left(1).toStdString()};
        // Without "#" the entry keeps its default Identity, which stands for having none.
        if (record.size() > 1)
            entry.Identity = record[1].toULongLong();
        entries.push_back(entry);
    }
    return entries;
}

struct PairingCase {
    const char* Name;
    const char* Known;
    const char* Ours;
    // Decides about a record whose identity no known record has, or one already claimed: Added
    // makes it new, ByContent looks for it by text and then by name.
    ListFileMerge::Strangers Strangers;
    std::vector<std::ptrdiff_t> Origins;
};

void PrintTo(const PairingCase& c, std::ostream* os) { *os << c.Name; }

class ListFileMergeOrigins : public testing::TestWithParam<PairingCase> {};

TEST_P(ListFileMergeOrigins, AreTheKnownRecordsEachRecordWasReadAs)
{
    const PairingCase& c = GetParam();
    // Not const, because FindOrigins writes the Origin of each entry in place.
    std::vector<ListFileMerge::Entry> ours = Identified(c.Ours);

    ListFileMerge::FindOrigins(Identified(c.Known), ours, c.Strangers);

    std::vector<std::ptrdiff_t> origins;
    for (const ListFileMerge::Entry& entry : ours)
        origins.push_back(entry.Origin);
    EXPECT_EQ(origins, c.Origins);
}

using Strangers = ListFileMerge::Strangers;

// Origins has one index into Known for each record of Ours, or -1 for a new one. Identities are
// settled first: with "A1#1" known, "A1 A2#1" gives {-1, 0}, as A2 claims the record although A1
// has its text. In AStrangerIsFoundByTextBeforeName, A2 takes record 1 by its text, which leaves
// record 0 to A3 by the name A.
const PairingCase PairingCases[] = {
    {"ByIdentityThroughARename", "A1#1 B1#2", "B1#2 C2#1", Strangers::Added, {1, 0}},
    {"WithoutIdentityByText", "A1#1 A2#2", "A2", Strangers::Added, {1}},
    {"WithoutIdentityElseByName", "A1#1 B1#2", "B3", Strangers::Added, {1}},
    {"WithoutIdentityAndNoNameReadIsNew", "A1#1", "B1", Strangers::Added, {-1}},
    {"EachKnownRecordOnce", "A1#1", "A1 A1", Strangers::Added, {0, -1}},
    {"AnIdentityComesBeforeContent", "A1#1", "A1 A2#1", Strangers::Added, {-1, 0}},
    {"AStrangerIsAddedHere", "A1#1", "A1#7", Strangers::Added, {-1}},
    {"AStrangerIsFoundByItsContent", "A1#1", "A1#7", Strangers::ByContent, {0}},
    {"AStrangerIsFoundByTextBeforeName", "A1#1 A2#2", "A2#7 A3#8", Strangers::ByContent, {1, 0}},
    {"ASecondClaimOfAnIdentityIsAStranger", "A1#1 A2#2", "A1#1 A2#1", Strangers::ByContent, {0, 1}},
};

INSTANTIATE_TEST_SUITE_P(Lists, ListFileMergeOrigins, testing::ValuesIn(PairingCases),
                         [](const testing::TestParamInfo<PairingCase>& info) { return std::string(info.param.Name); });

TEST(ListFileMergeNotice, NamesTheFileAndEachRecordOnceAndCountsWhatDoesNotFit)
{
    ListFileMerge::Notes notes;
    notes.AddedThere.Add("FromA");
    // Ten names are more than the notice spells out: it stops at R8 and counts R9 and R10 as "2
    // more".
    for (int index = 1; index <= 10; ++index)
        notes.RemovedThere.Add("R" + std::to_string(index));
    const QString notice = ListFileMerge::Notice(QStringLiteral("/data/VexoData/NatalRecords.json"), notes);

    EXPECT_TRUE(notice.startsWith(QStringLiteral("Another program changed the file \u201C/data/VexoData/NatalRecords.json\u201D")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Added there and kept: \u201CFromA\u201D.")));
    EXPECT_TRUE(notice.contains(QStringLiteral("\u201CR8\u201D and 2 more.")));
    EXPECT_FALSE(notice.contains(QStringLiteral("R9")));
    // No notes give no notice at all, not even the sentence that names the file.
    EXPECT_TRUE(ListFileMerge::Notice(QStringLiteral("/x.json"), {}).isEmpty());
}

}  // namespace
}  // namespace orbalt
