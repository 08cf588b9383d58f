#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/HouseIngressesStudy.h"
#include "models/MundaneAspectsStudy.h"
#include "models/SignIngressesStudy.h"
#include "models/TransitingAspectsStudy.h"
#include "models/SolarEclipsesStudy.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "support/Await.h"
#include "viewmodels/KindStudyViewModel.h"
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


// A stored study with events opens locked: its settings take no edit and its filter does not
// compile until Unlock, which deletes the events. Each reason beside Run that asks the user for
// a step asks, in a locked study, for what can be done there: Unlock first, saying what it
// deletes; unlocked, the step itself.
struct LockedReasonCase {
    const char* Name;
    // The stored study, holding what keeps it from running.
    std::shared_ptr<EventGeneratorStudy> (*Stored)();
    // The reason the study gives for it.
    QString (*Reason)(KindStudyViewModel&);
    // What the reason asks once the study is unlocked.
    const char* Step;
};

void PrintTo(const LockedReasonCase& reason, std::ostream* out) { *out << reason.Name; }

template <class Kind>
std::shared_ptr<Kind> StoredStudy(Location place = NewYork())
{
    return std::make_shared<Kind>("Study", place, ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                  ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2025, 1, 1));
}

const LockedReasonCase LockedReasonCases[] = {
    {"StoredFilter",
     []() -> std::shared_ptr<EventGeneratorStudy> {
         auto study = StoredStudy<SignIngressesStudy>();
         study->Bodies = {Body(0, "Sun", "Su", BodyType::Planet, false)};
         study->SetFilterScript("Sun.Longitude > 10");
         return study;
     },
     [](KindStudyViewModel& vm) { return vm.FilterNeed(); }, "Compile the filter."},
    {"NoBodyTicked", []() -> std::shared_ptr<EventGeneratorStudy> { return StoredStudy<HouseIngressesStudy>(); },
     [](KindStudyViewModel& vm) { return vm.BodyListNeed(vm.BodyLists().front()->Role()); }, "Tick at least one body."},
    {"StoredBodiesOffered",
     []() -> std::shared_ptr<EventGeneratorStudy> {
         auto study = StoredStudy<HouseIngressesStudy>();
         study->TransitingBodies = {Body(9999, "Nowhere", "Nw", BodyType::Planet, false)};
         return study;
     },
     [](KindStudyViewModel& vm) { return vm.BodyListProblem(vm.BodyLists().front()->Role()); },
     "tick one to run the study."},
    {"NoAspect",
     []() -> std::shared_ptr<EventGeneratorStudy> {
         auto study = StoredStudy<MundaneAspectsStudy>();
         study->InnerBodies = {Body(0, "Sun", "Su", BodyType::Planet, false)};
         study->OuterBodies = {Body(0, "Sun", "Su", BodyType::Planet, false)};
         return study;
     },
     [](KindStudyViewModel& vm) { return vm.DegreeListNeed(DegreeListRole::Aspects); }, "Add at least one value."},
    {"NoEclipseType", []() -> std::shared_ptr<EventGeneratorStudy> { return StoredStudy<SolarEclipsesStudy>(); },
     [](KindStudyViewModel& vm) { return vm.EclipseTypeSelections()->SelectionNeed(); }, "Tick at least one type."},
    {"StoredEclipseTypeOffered",
     []() -> std::shared_ptr<EventGeneratorStudy> {
         auto study = StoredStudy<SolarEclipsesStudy>();
         study->SolarEclipseTypes = {static_cast<SolarEclipseType>(-1)};
         return study;
     },
     [](KindStudyViewModel& vm) { return vm.EclipseTypeSelections()->SelectionProblem(); },
     "tick one to run the study."},
    {"NoPlace",
     []() -> std::shared_ptr<EventGeneratorStudy> {
         auto study = StoredStudy<SignIngressesStudy>(Location::AbsentPlace());
         study->Bodies = {Body(0, "Sun", "Su", BodyType::Planet, false)};
         return study;
     },
     [](KindStudyViewModel& vm) { return vm.LocationProblem(); }, "choose one to run it."},
    {"NoNatalRecord", []() -> std::shared_ptr<EventGeneratorStudy> { return StoredStudy<TransitingAspectsStudy>(); },
     [](KindStudyViewModel& vm) { return vm.NatalRecordProblem(); }, "choose one to run it."},
};

class LockedStudyReasons : public testing::TestWithParam<LockedReasonCase> {};

TEST_P(LockedStudyReasons, AskForWhatCanBeDoneWhereTheUserIs)
{
    EnsurePool();
    RecordingServices recording;
    std::shared_ptr<EventGeneratorStudy> model = GetParam().Stored();
    model->Events().push_back(std::make_shared<const Event>(DailyEvents(1).front()));
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    ASSERT_TRUE(study->IsLocked());
    ASSERT_FALSE(study->UnlockStudyCmd() == nullptr);

    const QString locked = GetParam().Reason(*study);
    EXPECT_TRUE(locked.contains(QStringLiteral("nlock the study, which deletes its events, then ")))
        << locked.toStdString();
    EXPECT_TRUE(locked.contains(QString::fromLatin1(GetParam().Step).toLower().left(6))) << locked.toStdString();

    recording.Dialogs->AnswerYesNo(MessageDialogResponse::Yes);
    Await(study->UnlockStudyCmd()->ExecuteAsync(QVariant()));
    ASSERT_FALSE(study->IsLocked());
    const QString unlocked = GetParam().Reason(*study);
    EXPECT_TRUE(unlocked.endsWith(QString::fromLatin1(GetParam().Step))) << unlocked.toStdString();
    EXPECT_FALSE(unlocked.contains(QStringLiteral("nlock"))) << unlocked.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, LockedStudyReasons, testing::ValuesIn(LockedReasonCases),
                         [](const testing::TestParamInfo<LockedReasonCase>& info) { return std::string(info.param.Name); });

// A new user has no place and no natal record yet: a study's reason says where they are
// entered, since the lists offer none to choose; once one is entered, to choose it.
TEST(EmptySharedListsTest, TheReasonSaysWhereAPlaceAndANatalRecordAreEntered)
{
    EnsurePool();
    RecordingServices recording;
    StudyServices services = recording.Bundle();
    auto places = std::make_shared<ObservableCollection<Location>>();
    auto records = std::make_shared<ObservableCollection<NatalRecord>>();
    services.Locations = places;
    services.NatalRecords = records;
    auto model = StoredStudy<TransitingAspectsStudy>(Location::AbsentPlace());
    auto study = StudyKindTable::CreateViewModel(model, services);
    EXPECT_EQ(study->LocationProblem().toStdString(),
              "The study holds no place: enter one in the Locations Editor (\"Edit\" > \"Locations\"), then choose it "
              "to run the study.");
    EXPECT_EQ(study->NatalRecordProblem().toStdString(),
              "The study holds no natal record: enter one in the Natal Records Editor (\"Edit\" > \"Natal Records\"), "
              "then choose it to run the study.");
    places->Append(NewYork());
    records->Append(NatalRecord("Chart", Local(1990, 5, 6, 7, 8), "Europe/London", "London", 51.5, 0, 0));
    EXPECT_EQ(study->LocationProblem().toStdString(), "The study holds no place: choose one to run it.");
    EXPECT_EQ(study->NatalRecordProblem().toStdString(), "The study holds no natal record: choose one to run it.");
}

}  // namespace
}  // namespace orbalt::test
