#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "controls/NumericTextBox.h"
#include "controls/SearchableDropdown.h"
#include "models/ConfigurationActivationsStudy.h"
#include "models/ConfigurationFiguresStudy.h"
#include "models/StudyKinds.h"
#include "viewmodels/KindStudyViewModel.h"
#include "viewmodels/StudyKindTable.h"
#include "Views/Forms/StudyForm.h"
#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/Forms/StudyForms.h"
#include "Views/ViewsTestServices.h"
#include "workspace/StudyTestSupport.h"

// The rules the aspect-pattern forms and their activations share, as tables over the eight
// kinds: when Run is offered, a study without its natal record, and stored bodies the lists
// do not offer.
namespace orbalt::test {
namespace {

const char* const PatternStems[] = {"GrandTrines",           "Stelliums",           "TSquares",
                                    "Yods",                  "GrandTrineActivations", "StelliumActivations",
                                    "TSquareActivations",    "YodActivations"};

NatalRecord Chart() { return NatalRecord("Chart", Local(1990, 5, 6, 7, 8), "Europe/London", "London", 51.5, 0, 0); }

void TypeNumber(QWidget* box, const char* text)
{
    auto* number = qobject_cast<NumericTextBox*>(box);
    ASSERT_NE(number, nullptr);
    number->selectAll();
    QTest::keyClicks(number, QString::fromLatin1(text));
    QTest::keyClick(number, Qt::Key_Return);
}

class PatternFormRulesTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        EnsurePool();
        description = StudyFormDescriptions::ByStem(QString::fromLatin1(GetParam()));
        ASSERT_NE(description, nullptr);
        form.reset(StudyForms::Create(*description));
        form->resize(1200, 760);
        form->show();
    }

    bool IsActivation() const { return description->IsTabbed(); }

    std::shared_ptr<EventGeneratorStudy> NewModel(bool withChart = true) const
    {
        std::shared_ptr<EventGeneratorStudy> model =
            CreateStudy(description->ModelTypeName().toStdString(), "Study", NewYork(), ZodiacSystem::Tropical,
                        CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2025, 1, 1));
        if (auto* natal = dynamic_cast<NatalStudy*>(model.get()); natal != nullptr && withChart)
            natal->AssignNatalRecord(Chart());
        return model;
    }

    // A study that may run: a body in every list and orbs of 3 degrees.
    std::unique_ptr<KindStudyViewModel> ReadyStudy(std::shared_ptr<EventGeneratorStudy> model)
    {
        auto study = StudyKindTable::CreateViewModel(std::move(model), recording.Bundle());
        for (BodySelectionList* list : study->BodyLists())
            list->ApplyPreset({0, 1, 2});
        study->SetAspectOrb(3.0);
        if (study->HasOrb(OrbRole::Transit))
            study->SetTransitOrb(3.0);
        return study;
    }

    ViewsTestServices views;
    RecordingServices recording;
    const StudyFormDescription* description = nullptr;
    std::unique_ptr<StudyForm> form;
};

// One setting put wrong through the form or the study; each keeps Run disabled alone.
struct RunRule {
    const char* Name;
    bool ActivationsOnly;
    std::function<void(KindStudyViewModel&, StudyForm&)> Break;
};

void Untick(KindStudyViewModel& study, BodyListRole role) { study.BodyList(role)->ApplyPreset({}); }

const RunRule RunRules[] = {
    {"NoInnerBody", false, [](KindStudyViewModel& s, StudyForm&) { Untick(s, BodyListRole::Inner); }},
    {"NoMiddleBody", false, [](KindStudyViewModel& s, StudyForm&) { Untick(s, BodyListRole::Middle); }},
    {"NoOuterBody", false, [](KindStudyViewModel& s, StudyForm&) { Untick(s, BodyListRole::Outer); }},
    {"NoNatalBody", true, [](KindStudyViewModel& s, StudyForm&) { Untick(s, BodyListRole::Natal); }},
    {"EndAtTheStart", false, [](KindStudyViewModel& s, StudyForm&) { s.SetEndDateTime(s.StartDateTime()); }},
    {"NegativeAspectOrb", false,
     [](KindStudyViewModel&, StudyForm& f) { TypeNumber(f.Input(SettingKind::AspectOrb), "-2"); }},
    {"ZeroAspectOrb", false, [](KindStudyViewModel&, StudyForm& f) { TypeNumber(f.Input(SettingKind::AspectOrb), "0"); }},
    {"AspectOrbNotANumber", false, [](KindStudyViewModel& s, StudyForm&) { s.SetAspectOrb(std::nan("")); }},
    {"NegativeTransitOrb", true,
     [](KindStudyViewModel&, StudyForm& f) { TypeNumber(f.Input(SettingKind::TransitOrb), "-1"); }},
    // A figure's moment is tested against the natal point: an orb of 0 asks for an exact hit at
    // that instant, which never comes, so the run could find nothing.
    {"ZeroTransitOrb", true, [](KindStudyViewModel&, StudyForm& f) { TypeNumber(f.Input(SettingKind::TransitOrb), "0"); }},
    {"TransitOrbNotANumber", true, [](KindStudyViewModel& s, StudyForm&) { s.SetTransitOrb(std::nan("")); }},
};

// Run is offered once every list holds a body, the range is not empty and each orb is a number
// above 0; each rule broken alone takes it away, whatever a stored search would have made of it.
TEST_P(PatternFormRulesTest, RunIsOfferedOnlyWhenEveryListHasABodyAndTheOrbsAndRangeAreSound)
{
    {
        auto study = ReadyStudy(NewModel());
        form->SetDataContext(study.get());
        EXPECT_TRUE(form->RunButton()->isEnabled());
        form->SetDataContext(nullptr);
    }
    for (const RunRule& rule : RunRules) {
        if (rule.ActivationsOnly && !IsActivation())
            continue;
        SCOPED_TRACE(rule.Name);
        auto study = ReadyStudy(NewModel());
        form->SetDataContext(study.get());
        // The tab that shows the orb the rule types into.
        if (QTabWidget* tabs = form->SettingsTabs())
            tabs->setCurrentIndex(std::string(rule.Name).find("Transit") != std::string::npos ? 1 : 0);
        rule.Break(*study, *form);
        EXPECT_FALSE(study->IsParametersDefined());
        EXPECT_FALSE(form->RunButton()->isEnabled());
        form->SetDataContext(nullptr);
    }
}

// An activation study stored without its natal record opens: empty natal text, Run disabled;
// giving it a record makes it ready.
TEST_P(PatternFormRulesTest, AStudyWithoutItsNatalRecordOpensNotReady)
{
    if (!IsActivation())
        GTEST_SKIP() << "a figure study has no natal record";
    auto study = ReadyStudy(NewModel(false));
    ASSERT_FALSE(study->HasNatalRecord());
    form->SetDataContext(study.get());
    EXPECT_EQ(form->InputAs<SearchableDropdown>(SettingKind::NatalRecord)->Text(), QString());
    EXPECT_FALSE(form->RunButton()->isEnabled());

    study->SetNatalRecord(Chart());
    EXPECT_EQ(form->InputAs<SearchableDropdown>(SettingKind::NatalRecord)->Text(), study->NatalRecordText());
    EXPECT_FALSE(study->NatalRecordText().isEmpty());
    EXPECT_TRUE(form->RunButton()->isEnabled());
    form->SetDataContext(nullptr);
}

// A stored Ascendant in the middle and outer lists, which offer no house angle, is not ticked
// when the study opens but stays in the stored lists, and the study is not marked changed; the
// Moon beside it is ticked. The first change of a list's ticks drops it from that list.
TEST_P(PatternFormRulesTest, AStoredBodyAListDoesNotOfferStaysStoredUntilThatListChanges)
{
    const Body ascendant(1000, "Ascendant", "As", BodyType::CardinalPoint, false);
    const Body moon(1, "Moon", "Mo", BodyType::Planet, false);
    std::shared_ptr<EventGeneratorStudy> model = NewModel();
    std::vector<Body>* middle = nullptr;
    std::vector<Body>* outer = nullptr;
    if (auto* figures = dynamic_cast<ConfigurationFiguresStudy*>(model.get())) {
        middle = &figures->MiddleBodies;
        outer = &figures->OuterBodies;
    } else if (auto* activations = dynamic_cast<ConfigurationActivationsStudy*>(model.get())) {
        middle = &activations->MiddleBodies;
        outer = &activations->OuterBodies;
    }
    ASSERT_NE(middle, nullptr);
    *middle = {ascendant, moon};
    *outer = {moon, ascendant};

    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    form->SetDataContext(study.get());
    EXPECT_EQ(*middle, (std::vector<Body>{ascendant, moon}));
    EXPECT_EQ(*outer, (std::vector<Body>{moon, ascendant}));
    EXPECT_EQ(study->BodyList(BodyListRole::Middle)->SelectedNumbers(), std::vector<int>{1});
    EXPECT_EQ(study->BodyList(BodyListRole::Outer)->SelectedNumbers(), std::vector<int>{1});
    EXPECT_FALSE(study->IsDirty());
    form->SetDataContext(nullptr);
}

INSTANTIATE_TEST_SUITE_P(EightKinds, PatternFormRulesTest, testing::ValuesIn(PatternStems),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace orbalt::test
