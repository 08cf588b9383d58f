#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/HouseIngressesStudy.h"
#include "models/SolarEclipsesStudy.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "viewmodels/StudyKindTable.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

// A stored list of solar eclipse types, and why (if at all) the list keeps its study from
// running: stored types that name none of its choices are refused, an empty list is one the
// study still needs.
struct TypeListCase {
    const char* Name;
    std::vector<int> Stored;
    const char* Problem;
    const char* Need = "";
};

const TypeListCase TypeListCases[] = {
    {"OneOffered", {16}, ""},
    {"OfferedBesideUnknown", {-1, 16}, ""},
    {"OneUnknown", {-1}, "The stored type -1 is none of these choices: tick one to run the study."},
    {"TwoUnknown", {-1, 99}, "The stored types -1, 99 are none of these choices: tick one to run the study."},
    {"NoneStored", {}, "", "Tick at least one type."},
};

void PrintTo(const TypeListCase& list, std::ostream* out) { *out << list.Name; }

class TypeListProblem : public testing::TestWithParam<TypeListCase> {};

// Whenever the list keeps Run off, it says why; the reason holds the stored types it does not
// offer, until the user changes a tick.
TEST_P(TypeListProblem, SaysWhyTheListKeepsRunOff)
{
    EnsurePool();
    RecordingServices recording;
    auto model = std::make_shared<SolarEclipsesStudy>("Study", NewYork(), ZodiacSystem::Tropical,
                                                      CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                                                      Local(2024, 1, 1), Local(2025, 1, 1));
    for (int value : GetParam().Stored)
        model->SolarEclipseTypes.push_back(static_cast<SolarEclipseType>(value));
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    TypeSelectionList* rows = study->EclipseTypeSelections();
    ASSERT_NE(rows, nullptr);

    EXPECT_EQ(rows->SelectionProblem().toStdString(), GetParam().Problem);
    EXPECT_EQ(rows->SelectionNeed().toStdString(), GetParam().Need);
    EXPECT_EQ(rows->SelectionProblem().isEmpty() && rows->SelectionNeed().isEmpty(),
              study->GenerateEventsCmd()->CanExecute({}));

    // A type ticked and unticked again: the list now holds what the user left, nothing stored,
    // and an empty list is one the study needs, not a refusal.
    const bool ticked = rows->IsSelected(0);
    ASSERT_TRUE(rows->SetSelected(0, !ticked));
    ASSERT_TRUE(rows->SetSelected(0, ticked));
    EXPECT_TRUE(rows->SelectionProblem().isEmpty());
    EXPECT_EQ(rows->SelectionNeed().isEmpty(), !rows->SelectedValues().empty());
    if (rows->SelectedValues().empty()) {
        EXPECT_EQ(rows->SelectionNeed().toStdString(), "Tick at least one type.");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TypeListProblem, testing::ValuesIn(TypeListCases),
                         [](const testing::TestParamInfo<TypeListCase>& info) { return std::string(info.param.Name); });

// A body list the kind needs says why it keeps Run off: stored bodies the list does not offer
// are refused; no body at all is what the study still needs.
TEST(BodyListProblemTest, SaysWhyTheListKeepsRunOff)
{
    EnsurePool();
    RecordingServices recording;
    auto model = std::make_shared<HouseIngressesStudy>("Study", NewYork(), ZodiacSystem::Tropical,
                                                       CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                                                       Local(2024, 1, 1), Local(2025, 1, 1));
    model->TransitingBodies = {Body(9999, "Nowhere", "Nw", BodyType::Planet, false)};
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    ASSERT_EQ(study->BodyLists().size(), 1u);
    BodySelectionList* list = study->BodyLists().front();
    const BodyListRole role = list->Role();
    EXPECT_EQ(study->BodyListProblem(role).toStdString(),
              "The stored bodies are none of these choices: tick one to run the study.");
    EXPECT_TRUE(study->BodyListNeed(role).isEmpty());

    ASSERT_TRUE(list->SetSelected(0, true));
    EXPECT_TRUE(study->BodyListProblem(role).isEmpty());
    EXPECT_TRUE(study->BodyListNeed(role).isEmpty());
    ASSERT_TRUE(list->SetSelected(0, false));
    EXPECT_TRUE(study->BodyListProblem(role).isEmpty());
    EXPECT_EQ(study->BodyListNeed(role).toStdString(), "Tick at least one body.");
}

}  // namespace
}  // namespace orbalt::test
