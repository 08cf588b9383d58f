#include "services/Files/ListFileMerge.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QStringList>

namespace orbalt {
namespace {

// A record written as "A1": its name "A" and its content "1"; "A2" is A changed.
std::vector<std::string> Records(const char* text)
{
    const QStringList parts = QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<std::string> records;
    for (const QString& part : parts)
        records.push_back(part.toStdString());
    return records;
}

std::string KeyOf(const std::string& record) { return record; }
QString NameOf(const std::string& record) { return QString::fromStdString(record.substr(0, 1)); }

std::string Joined(const std::vector<std::string>& records)
{
    std::string text;
    for (const std::string& record : records)
        text += (text.empty() ? "" : " ") + record;
    return text;
}

// The notes as "AddedThere=C,D; RemovedThere=B".
std::string Described(const ListFileMerge::Notes& notes)
{
    const std::pair<const char*, const QStringList&> lines[] = {
        {"AddedThere", notes.AddedThere},
        {"ChangedThere", notes.ChangedThere},
        {"RemovedThere", notes.RemovedThere},
        {"ChangedBoth", notes.ChangedBoth},
        {"RemovedHereChangedThere", notes.RemovedHereChangedThere},
        {"ChangedHereRemovedThere", notes.ChangedHereRemovedThere},
    };
    std::string text;
    for (const auto& [lead, names] : lines)
        if (!names.isEmpty())
            text += (text.empty() ? "" : "; ") + std::string(lead) + "=" + names.join(QLatin1Char(',')).toStdString();
    return text;
}

struct MergeCase {
    const char* Name;
    const char* Known;   // the file as this program read or last wrote it
    const char* Ours;    // the list this program saves
    const char* Theirs;  // the file as another program left it
    const char* Merged;
    const char* Notes;
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.Name; }

class ListFileMergeCases : public testing::TestWithParam<MergeCase> {};

TEST_P(ListFileMergeCases, KeepsBothSidesWorkAndNamesWhatHappened)
{
    const MergeCase& c = GetParam();
    std::vector<ListFileMerge::Known> known;
    for (const std::string& record : Records(c.Known))
        known.push_back({KeyOf(record), NameOf(record)});

    const ListFileMerge::Result<std::string> result =
        ListFileMerge::Merge(known, Records(c.Ours), Records(c.Theirs), KeyOf, NameOf);

    EXPECT_EQ(Joined(result.Items), c.Merged);
    EXPECT_EQ(Described(result.Notes), c.Notes);
    EXPECT_EQ(result.Notes.IsEmpty(), std::string(c.Notes).empty());
}

const MergeCase MergeCases[] = {
    {"EachSideAddsOne", "A1", "A1 B1", "A1 C1", "A1 B1 C1", "AddedThere=C"},
    {"RemovedThereGoes", "A1 B1", "A1 B1", "A1", "A1", "RemovedThere=B"},
    {"ChangedThereIsTakenIn", "A1 B1", "A1 B1", "A2 B1", "B1 A2", "ChangedThere=A"},
    {"ChangedHereIsKept", "A1 B1", "A2 B1", "A1 B1 C1", "A2 B1 C1", "AddedThere=C"},
    {"ChangedOnBothSidesKeepsBoth", "A1", "A2", "A3", "A2 A3", "ChangedBoth=A"},
    {"AddedOnBothSidesUnderOneNameKeepsBoth", "", "A1", "A2", "A1 A2", "ChangedBoth=A"},
    {"RemovedHereStaysRemoved", "A1 B1", "B1", "A1 B1 C1", "B1 C1", "AddedThere=C"},
    {"RemovedHereAndChangedThereStaysRemoved", "A1 B1", "B1", "A2 B1", "B1", "RemovedHereChangedThere=A"},
    {"ChangedHereAndRemovedThereIsKept", "A1 B1", "A2 B1", "B1", "A2 B1", "ChangedHereRemovedThere=A"},
    {"TheSameChangeOnBothSidesIsMadeOnce", "A1", "A2", "A2", "A2", ""},
    {"TheSameAdditionOnBothSidesIsMadeOnce", "", "B1", "B1", "B1", ""},
    {"RemovedOnBothSides", "A1 B1", "B1", "B1", "B1", ""},
    {"OneOfTwoEqualRecordsRemovedThere", "A1 A1", "A1 A1", "A1", "A1", "RemovedThere=A"},
    {"NothingReadKeepsAllThere", "", "A1", "B1 C1", "A1 B1 C1", "AddedThere=B,C"},
    {"ReorderedThereChangesNothing", "A1 B1", "A1 B1", "B1 A1", "A1 B1", ""},
};

INSTANTIATE_TEST_SUITE_P(Lists, ListFileMergeCases, testing::ValuesIn(MergeCases),
                         [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.Name); });

TEST(ListFileMergeNotice, NamesTheFileAndEachRecordOnceAndCountsWhatDoesNotFit)
{
    ListFileMerge::Notes notes;
    notes.AddedThere = {"FromA"};
    for (int index = 1; index <= 10; ++index)
        notes.RemovedThere.append(QStringLiteral("R%1").arg(index));
    const QString notice = ListFileMerge::Notice(QStringLiteral("/data/VexoData/NatalRecords.json"), notes);

    EXPECT_TRUE(notice.startsWith(QStringLiteral("Another program changed the file \u201C/data/VexoData/NatalRecords.json\u201D")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Added there and kept: \u201CFromA\u201D.")));
    EXPECT_TRUE(notice.contains(QStringLiteral("\u201CR8\u201D and 2 more.")));
    EXPECT_FALSE(notice.contains(QStringLiteral("R9")));
    EXPECT_TRUE(ListFileMerge::Notice(QStringLiteral("/x.json"), {}).isEmpty());
}

}  // namespace
}  // namespace orbalt
