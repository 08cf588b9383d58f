/*
 * Checks the table of study kinds from both directions: names made from a kind, and kinds found by
 * name. A few kinds are compared with names spelled out in full, so a change in how names are
 * built shows up. The whole table is then walked to check its order, its uniqueness and that its
 * lookups lead back to the same entry. Kinds are compared by address, so the lookups must return
 * the table's own objects and not copies.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "models/StudyKind.h"
#include "models/StudyKinds.h"
#include "models/TimelineStudy.h"

namespace orbalt {
namespace {

// The names a kind is known by in the documents, the commands, the forms, the icons and the
// grid-layout files. They are stored and bound by these spellings: none may change.
struct NamesCase {
    const char* Stem;
    const char* Model;
    const char* ViewModel;
    const char* Command;
    const char* Template;
    const char* Icon;
    const char* Layout;
};

const NamesCase NamesCases[] = {
    {"SignIngresses", "SignIngressesStudy", "SignIngressesStudyViewModel", "NewSignIngressesStudyCmd",
     "SignIngressesDataTemplate", "SignIngressesStudyGeometry", "SignIngressesDataGridLayout"},
    // The heliacal kind's form key keeps the stem "HeliacalEvents"; its other names are its own.
    {"HeliacalPhenomenon", "HeliacalPhenomenonStudy", "HeliacalPhenomenonStudyViewModel",
     "NewHeliacalPhenomenonStudyCmd", "HeliacalEventsDataTemplate", "HeliacalPhenomenonStudyGeometry",
     "HeliacalPhenomenonDataGridLayout"},
    {"TSquareActivations", "TSquareActivationsStudy", "TSquareActivationsStudyViewModel",
     "NewTSquareActivationsStudyCmd", "TSquareActivationsDataTemplate", "TSquareActivationsStudyGeometry",
     "TSquareActivationsDataGridLayout"},
    {"Timeline", "TimelineStudy", "TimelineStudyViewModel", "NewTimelineStudyCmd", "TimelineDataTemplate",
     "TimelineStudyGeometry", "TimelineDataGridLayout"},
};

class StudyKindNamesTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(StudyKindNamesTest, MakesEveryNameOfTheKindFromItsStem)
{
    const NamesCase& c = GetParam();
    const StudyKind* kind = StudyKind::ByStem(c.Stem);
    // Stops the case here when the stem is unknown, since the lines below dereference the pointer.
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->ModelTypeName(), c.Model);
    EXPECT_EQ(kind->ViewModelTypeName(), c.ViewModel);
    EXPECT_EQ(kind->CommandName(), c.Command);
    EXPECT_EQ(kind->TemplateKey(), c.Template);
    EXPECT_EQ(kind->IconKey(), c.Icon);
    EXPECT_EQ(kind->LayoutKey(), c.Layout);
    EXPECT_EQ(StudyKind::ByModelTypeName(c.Model), kind);
    EXPECT_EQ(StudyKind::ByViewModelTypeName(c.ViewModel), kind);
}

// The stem becomes the suffix of the test's name, so it must be unique among the rows and hold
// only letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Kinds, StudyKindNamesTest, ::testing::ValuesIn(NamesCases),
                         [](const ::testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.Stem); });

TEST(StudyKindTest, ListsTheGeneratorKindsOfTheModelsThenTheTimelineEachOnce)
{
    // The extra one is the timeline, which has no place among the generator kinds. Both sizes are
    // asserted first because the loop below indexes the list without a bounds check.
    ASSERT_EQ(StudyKind::All().size(), StudyKinds::Count + 1);
    ASSERT_EQ(StudyKind::GeneratorKinds().size(), StudyKinds::Count);
    std::size_t index = 0;
    // Walks the model types and the table in step, so a kind listed in a different position in
    // either fails here. The type_identity argument carries the type without building a study.
    StudyKinds::ForEach([&]<class Kind>(std::type_identity<Kind>) {
        const StudyKind& kind = StudyKind::GeneratorKinds()[index++];
        EXPECT_EQ(&StudyKind::Of<Kind>(), &kind);
        EXPECT_EQ(kind.ModelTypeName(), Kind::TypeName);
        EXPECT_FALSE(kind.IsTimeline) << kind.Stem;
    });
    EXPECT_EQ(&StudyKind::Of<TimelineStudy>(), &StudyKind::Timeline());
    EXPECT_TRUE(StudyKind::Timeline().IsTimeline);
    EXPECT_EQ(&StudyKind::All().back(), &StudyKind::Timeline());

    std::set<std::string> stems;
    std::set<std::string> templates;
    for (const StudyKind& kind : StudyKind::All()) {
        stems.insert(std::string(kind.Stem));
        // Template keys are collected apart from the stems because the heliacal key is not made
        // from its stem: distinct stems alone would not prove distinct keys.
        templates.insert(kind.TemplateKey());
        // Each name finds its own kind back.
        EXPECT_EQ(StudyKind::ByStem(kind.Stem), &kind);
        EXPECT_EQ(StudyKind::ByModelTypeName(kind.ModelTypeName()), &kind);
        EXPECT_EQ(StudyKind::ByViewModelTypeName(kind.ViewModelTypeName()), &kind);
    }
    // A set drops duplicates, so two kinds sharing a stem would leave it one short of the table.
    EXPECT_EQ(stems.size(), StudyKind::All().size());
    EXPECT_EQ(templates.size(), StudyKind::All().size());
}

TEST(StudyKindTest, ANameOfNoKindFindsNothing)
{
    // Near misses matter most here: a full view model name, a bare suffix, and the stem that only
    // the heliacal form key uses.
    for (const char* name : {"", "NoSuchKind", "SignIngressesStudyViewModel", "Study", "HeliacalEvents"})
        EXPECT_EQ(StudyKind::ByStem(name), nullptr) << name;
    for (const char* name : {"", "SignIngresses", "SignIngressesStudyViewModel", "HeliacalEventsStudy"})
        EXPECT_EQ(StudyKind::ByModelTypeName(name), nullptr) << name;
    for (const char* name : {"", "SignIngressesStudy", "ViewModel"})
        EXPECT_EQ(StudyKind::ByViewModelTypeName(name), nullptr) << name;
}

}  // namespace
}  // namespace orbalt
