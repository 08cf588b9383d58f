/*
 * Checks how study names resolve to kinds and how a selector builds forms. KindOf is static and
 * works on the fixed kind table, while Register, HasForm and Build work on the factories given to
 * one selector instance.
 */
#include <gtest/gtest.h>

#include "Views/StudyDataTemplateSelector.h"
#include "Views/Forms/StudyForm.h"
#include "Views/ViewsTestServices.h"
#include "models/StudyKind.h"

namespace orbalt {
namespace {

TEST(StudyDataTemplateSelector, KnowsEveryKindByStemAndByModelTypeName)
{
    ASSERT_EQ(StudyKind::All().size(), 43u);
    for (const StudyKind& kind : StudyKind::All()) {
        // Comparing addresses demands the table's own entry, not an equal copy.
        EXPECT_EQ(StudyDataTemplateSelector::KindOf(QString::fromStdString(std::string(kind.Stem))), &kind);
        EXPECT_EQ(StudyDataTemplateSelector::KindOf(QString::fromStdString(kind.ModelTypeName())), &kind);
    }
    EXPECT_EQ(StudyDataTemplateSelector::KindOf(QStringLiteral("NoSuchStudy")), nullptr);
    EXPECT_EQ(StudyDataTemplateSelector::KindOf(QString()), nullptr);
}

TEST(StudyDataTemplateSelector, BuildsTheRegisteredFormAndNothingForAnyOtherKind)
{
    test::ViewsTestServices services;
    StudyDataTemplateSelector selector;
    // Two separate refusals: an unknown stem with a usable factory, then a known stem with an
    // empty one. Neither may block the valid registration that follows.
    EXPECT_FALSE(selector.Register(QStringLiteral("NoSuchKind"), [](QWidget*) { return nullptr; }));
    EXPECT_FALSE(selector.Register(QStringLiteral("LunarPhases"), {}));
    ASSERT_TRUE(selector.Register(QStringLiteral("LunarPhases"), [](QWidget* parent) {
        StudyFormDescription description;
        description.Stem = QStringLiteral("LunarPhases");
        return new StudyForm(std::move(description), parent);
    }));
    // Registration used the stem LunarPhases; the lookup here uses the model type name
    // LunarPhasesStudy.
    EXPECT_TRUE(selector.HasForm(QStringLiteral("LunarPhasesStudy")));
    EXPECT_FALSE(selector.HasForm(QStringLiteral("SignIngressesStudy")));
    EXPECT_EQ(selector.Build(QStringLiteral("SignIngressesStudy")), nullptr);

    // The parent owns the built form and deletes it at scope end, so the raw pointer needs no
    // delete.
    QWidget parent;
    GeneratorStudyViewBase* form = selector.Build(QStringLiteral("LunarPhasesStudy"), &parent);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parent(), &parent);
    EXPECT_EQ(form->LayoutKey(), "LunarPhasesDataGridLayout");
}

}  // namespace
}  // namespace orbalt
