#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "Views/Forms/KindFormFixture.h"
#include "controls/InputError.h"
#include "models/HouseIngressesStudy.h"
#include "models/LunarEclipsesStudy.h"
#include "models/SolarEclipsesStudy.h"

namespace orbalt::test {
namespace {

// A study stored with a choice its form does not offer, and what the reason beside Run says:
// which box it speaks of, and the tab that box is on where the form has tabs (often not the
// tab shown).
struct StoredChoiceCase {
    const char* Name;
    const char* Stem;
    std::function<void(EventGeneratorStudy&)> Store;
    const char* Reason;
    ZodiacSystem Zodiac = ZodiacSystem::Tropical;
};

const StoredChoiceCase StoredChoiceCases[] = {
    {"HouseSystemOnTheNatalDataTab", "HouseIngresses",
     [](EventGeneratorStudy& model) { dynamic_cast<HouseIngressesStudy&>(model).HouseSystem = static_cast<HouseSystem>(-1); },
     "House System (Natal Data tab): The stored value -1 is none of these choices: choose one to run the study."},
    {"ZodiacOnTheEphemerisTab", "HouseIngresses",
     [](EventGeneratorStudy&) {},
     "Zodiac (Ephemeris tab): The stored value -1 is none of these choices: choose one to run the study.",
     static_cast<ZodiacSystem>(-1)},
    {"SolarEclipseTypeNoneOffered", "SolarEclipses",
     [](EventGeneratorStudy& model) {
         dynamic_cast<SolarEclipsesStudy&>(model).SolarEclipseTypes = {static_cast<SolarEclipseType>(-1)};
     },
     "Eclipse Types: The stored type -1 is none of these choices: tick one to run the study."},
    {"LunarEclipseTypesNoneOffered", "LunarEclipses",
     [](EventGeneratorStudy& model) {
         dynamic_cast<LunarEclipsesStudy&>(model).LunarEclipseTypes = {static_cast<LunarEclipseType>(-1),
                                                                         static_cast<LunarEclipseType>(99)};
     },
     "Eclipse Types: The stored types -1, 99 are none of these choices: tick one to run the study."},
    {"NoEclipseTypeTicked", "SolarEclipses",
     [](EventGeneratorStudy& model) { dynamic_cast<SolarEclipsesStudy&>(model).SolarEclipseTypes.clear(); },
     "Eclipse Types: Tick at least one type."},
};

void PrintTo(const StoredChoiceCase& choice, std::ostream* out) { *out << choice.Name; }

class StoredChoiceReasons : public KindFormFixture, public testing::TestWithParam<StoredChoiceCase> {};

// Every stored value that keeps Run off has a reason beside Run from the start, and the reason
// names its box; the box (a drop-down, or the frame of a check-list) is marked.
TEST_P(StoredChoiceReasons, NameTheirBoxAndItsTab)
{
    std::shared_ptr<EventGeneratorStudy> model =
        CreateStudy(std::string(GetParam().Stem) + "Study", "Stored", NewYork(), GetParam().Zodiac,
                    CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
    ASSERT_NE(model, nullptr);
    if (auto* houses = dynamic_cast<HouseIngressesStudy*>(model.get())) {
        houses->AssignNatalRecord(SharedRecord("Bob", 1990));
        houses->TransitingBodies = {Body(0, "Sun", "Su", BodyType::Planet, false)};
        houses->HouseSystem = HouseSystem::Placidus;
    }
    GetParam().Store(*model);
    KindStudyViewModel* study = Open(model);
    StudyForm* shown = Show(study);
    ASSERT_NE(shown, nullptr);

    EXPECT_FALSE(shown->RunButton()->isEnabled());
    EXPECT_TRUE(shown->RefusalText()->isVisibleTo(shown));
    EXPECT_EQ(shown->RefusalText()->text().toStdString(), GetParam().Reason);
    EXPECT_FALSE(study->IsDirty()) << "opening the study rewrote what it stores";
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredChoiceReasons, testing::ValuesIn(StoredChoiceCases),
                         [](const testing::TestParamInfo<StoredChoiceCase>& info) { return std::string(info.param.Name); });

// A type ticked in the list clears its mark and the reason, and the study may run.
TEST(StoredChoiceReasonsTest, TickingATypeClearsTheReason)
{
    KindFormFixture fixture;
    std::shared_ptr<EventGeneratorStudy> model =
        CreateStudy("SolarEclipsesStudy", "Stored", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                    ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
    dynamic_cast<SolarEclipsesStudy&>(*model).SolarEclipseTypes = {static_cast<SolarEclipseType>(-1)};
    KindStudyViewModel* study = fixture.Open(model);
    StudyForm* form = fixture.Show(study);
    ASSERT_NE(form, nullptr);
    auto* types = form->findChild<SelectableTypesListBox*>();
    ASSERT_NE(types, nullptr);
    ASSERT_TRUE(InputError::Has(types->Frame()));

    study->EclipseTypeSelections()->SetSelected(0, true);

    EXPECT_FALSE(InputError::Has(types->Frame()));
    EXPECT_FALSE(form->RefusalText()->isVisibleTo(form));
    EXPECT_TRUE(form->RunButton()->isEnabled());
}

}  // namespace
}  // namespace orbalt::test
