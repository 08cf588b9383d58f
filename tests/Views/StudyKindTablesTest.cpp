#include <gtest/gtest.h>

#include <string>

#include "Views/MainWindow/MainCommands.h"
#include "Views/ValueConverters/StudyTypeToGeometryConverter.h"
#include "controls/Styles/IconLibrary.h"
#include "models/StudyKind.h"

namespace orbalt {
namespace {

// Each study kind has its line in every table of the widget layer keyed by the kinds: its
// icon, its menu entry and (an event-generating kind) its entry in one toolbar drop-down.
// Its form's description is checked by the forms' own test.
class StudyKindTablesTest : public ::testing::TestWithParam<const StudyKind*> {};

int DropDownEntriesOf(const StudyKind& kind)
{
    int entries = 0;
    for (const StudyGroup& dropDown : MainCommands::Toolbar().DropDowns)
        for (const StudyMenuEntry& entry : dropDown.Entries)
            if (entry.Stem == kind.Stem)
                ++entries;
    return entries;
}

int MenuEntriesOf(const StudyKind& kind)
{
    int entries = 0;
    for (const StudyMenu& menu : MainCommands::StudyMenus())
        for (const StudyGroup& group : menu.Groups)
            for (const StudyMenuEntry& entry : group.Entries)
                if (entry.Stem == kind.Stem)
                    ++entries;
    return entries;
}

TEST_P(StudyKindTablesTest, TheKindHasItsIconMenuEntryAndDropDownEntry)
{
    const StudyKind& kind = *GetParam();
    EXPECT_TRUE(IconLibrary::Contains(kind.IconKey())) << kind.IconKey();
    EXPECT_FALSE(StudyTypeToGeometryConverter::Convert(&kind).isEmpty()) << kind.IconKey();

    EXPECT_EQ(MenuEntriesOf(kind), 1);
    const StudyMenuEntry* entry = MainCommands::MenuEntry(kind.Stem);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->CommandName().toStdString(), kind.CommandName());
    EXPECT_EQ(entry->IconKey().toStdString(), kind.IconKey());
    // The timeline has a toolbar button of its own instead.
    EXPECT_EQ(DropDownEntriesOf(kind), kind.IsTimeline ? 0 : 1);
}

std::vector<const StudyKind*> AllKinds()
{
    std::vector<const StudyKind*> kinds;
    for (const StudyKind& kind : StudyKind::All())
        kinds.push_back(&kind);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Kinds, StudyKindTablesTest, ::testing::ValuesIn(AllKinds()),
                         [](const ::testing::TestParamInfo<const StudyKind*>& info) {
                             return std::string(info.param->Stem);
                         });

}  // namespace
}  // namespace orbalt
