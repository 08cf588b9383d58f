/*
 * Tests the view models that StudyKindTable creates for several kinds of study: how a stored model
 * is shown, which edits reach it and when a run is allowed. A test usually builds a model with
 * NewModel, sets its stored values, lets CreateViewModel wrap it, then edits through the view
 * model and looks at the same model object for the result. The order matters, since a value has to
 * be in the model before the view model is created to count as stored. Throughout, opening leaves
 * a study clean, readiness follows the settings, and a study that holds events is locked against
 * edits. The parameterised suites check single values at the edges of the degree lists and of the
 * ephemeris.
 */
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "documents/StudyEntryJson.h"
#include "events/generators/NatalMoment.h"
#include "services/Mvvm/RelayCommand.h"
#include "support/Await.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "viewmodels/StudyKindTable.h"
#include "models/StudyKinds.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

// Builds a geocentric model by default, over the month from 1 January to 1 February 2024. The
// event counts expected from real runs, one Mercury station and two moon phases, hold for this
// range, so changing the dates changes those tests.
template <class Kind>
std::shared_ptr<Kind> NewModel(CoordinateOrigin origin = CoordinateOrigin::Geocentric)
{
    return std::make_shared<Kind>("Study", NewYork(), ZodiacSystem::Tropical, origin, ReferencePlane::Ecliptic,
                                  Local(2024, 1, 1), Local(2024, 2, 1));
}

// Finds the row that shows a body, because lists are edited by row while models and presets use
// body numbers. It returns -1 when the list does not offer the body, and several tests rely on
// that to check what is left out.
int RowOf(const BodySelectionList& list, int bodyNumber)
{
    for (int row = 0; row < list.Count(); ++row)
        if (list.BodyAt(row).Nbr() == bodyNumber)
            return row;
    return -1;
}

class KindStudyViewModelTest : public ::testing::Test {
protected:
    void SetUp() override { EnsurePool(); }
    RecordingServices recording;
};

// Opening a study ticks what it holds and rewrites none of its lists: a body the list does not
// offer, another order, other names, a number twice, a kind no row stands for and an angle
// outside 0 to 360 all stay until the user changes that list.
TEST_F(KindStudyViewModelTest, OpeningAStudyLeavesItsListsAsStoredUntilATickChanges)
{
    auto stations = NewModel<MundaneStationsStudy>();
    const std::vector<Body> storedBodies = {Body(2, "Merkur", "Mk", BodyType::Planet, true),
                                            Body(1, "Moon", "Mo", BodyType::Planet, false),
                                            Body(2, "Mercury again", "Me", BodyType(90), true)};
    stations->Bodies = storedBodies;
    auto study = StudyKindTable::CreateViewModel(stations, recording.Bundle());
    BodySelectionList* list = study->BodyList(BodyListRole::Single);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(RowOf(*list, 1), -1) << "the Moon never goes retrograde";
    // Three stored entries show as one tick: the Moon has no row, and the two entries numbered 2
    // share one.
    EXPECT_EQ(list->SelectedNumbers(), std::vector<int>{2});
    ASSERT_EQ(stations->Bodies.size(), 3u);
    // Number, name and type are compared separately, so an entry that was renamed or retyped on
    // opening is caught even if its number survived.
    for (std::size_t at = 0; at < storedBodies.size(); ++at) {
        EXPECT_EQ(stations->Bodies[at].Nbr(), storedBodies[at].Nbr());
        EXPECT_EQ(stations->Bodies[at].Name(), storedBodies[at].Name());
        EXPECT_EQ(stations->Bodies[at].BodyType(), storedBodies[at].BodyType());
    }
    EXPECT_FALSE(study->IsDirty());
    // A tick changed: the list now holds what the check-list shows.
    ASSERT_TRUE(list->SetSelected(RowOf(*list, 3), true));
    // The tick on body 3 rewrites the list from the rows: the Moon and the second Mercury are
    // gone, and "Merkur" has become the list's own "Mercury".
    ASSERT_EQ(stations->Bodies.size(), 2u);
    EXPECT_EQ(stations->Bodies[0].Nbr(), 2);
    EXPECT_EQ(stations->Bodies[0].Name(), "Mercury");
    EXPECT_EQ(stations->Bodies[1].Nbr(), 3);

    auto phases = NewModel<LunarPhasesStudy>();
    // The unknown 99 sits between two real phases in an order of its own, so dropping, sorting or
    // rebuilding the list on opening would show.
    phases->MoonPhaseTypes = {MoonPhaseType::FullMoon, MoonPhaseType(99), MoonPhaseType::NewMoon};
    auto phaseStudy = StudyKindTable::CreateViewModel(phases, recording.Bundle());
    EXPECT_EQ(phases->MoonPhaseTypes,
              (std::vector<MoonPhaseType>{MoonPhaseType::FullMoon, MoonPhaseType(99), MoonPhaseType::NewMoon}));
    EXPECT_FALSE(phaseStudy->IsDirty());

    auto aspects = NewModel<MundaneAspectsStudy>();
    // Holds a duplicate 120 and two values, 360 and -90, that an aspect list refuses when they are
    // entered. Stored values are not put through the entry rule.
    aspects->Aspects = {120, 360, -90, 120};
    auto aspectStudy = StudyKindTable::CreateViewModel(aspects, recording.Bundle());
    EXPECT_EQ(aspects->Aspects, (std::vector<double>{120, 360, -90, 120}));
    EXPECT_FALSE(aspectStudy->IsDirty());
}

// A study opened with entries its lists do not offer runs on what the form shows ticked, each
// offered entry once: the Moon (which never stations) and a second Mercury stay out of the
// stations run, the phase 99 out of the phases run. The study's lists stay as stored, so the
// next save writes them back unchanged.
TEST_F(KindStudyViewModelTest, ARunIsGivenOnlyTheEntriesTheListsOfferAndTheStoredListsStay)
{
    auto stations = NewModel<MundaneStationsStudy>();
    const std::vector<Body> storedBodies = {Body(1, "Moon", "Mo", BodyType::Planet, false),
                                            Body(2, "Merkur", "Mk", BodyType::Planet, true),
                                            Body(2, "Mercury again", "Me", BodyType(90), true)};
    stations->Bodies = storedBodies;
    // The snapshot is taken before a view model exists, so it is the text a save would write if
    // opening and running changed nothing.
    const std::string storedEntry = StudyEntryJson::WriteDocument(*stations, nullptr);
    auto stationStudy = StudyKindTable::CreateViewModel(stations, recording.Bundle());
    ASSERT_TRUE(stationStudy->GenerateEventsCmd()->CanExecute(QVariant()));
    Await(stationStudy->GenerateEventsCmd()->ExecuteAsync(QVariant()));
    EXPECT_EQ(recording.Dialogs->CountOf(DialogKind::Error), 0);
    // Mercury turned direct once in January 2024.
    ASSERT_EQ(stationStudy->Events()->Count(), 1);
    EXPECT_EQ(stations->Events().size(), 1u);
    EXPECT_EQ(stations->Events().front()->EventType(), EventType::DirectStation);
    // The run put one event into the model, and the snapshot was taken without any. Removing it
    // leaves the stored settings and lists as the only thing compared.
    stations->Events().clear();
    EXPECT_EQ(StudyEntryJson::WriteDocument(*stations, nullptr), storedEntry);

    auto phases = NewModel<LunarPhasesStudy>();
    const std::vector<MoonPhaseType> storedPhases = {MoonPhaseType::FullMoon, MoonPhaseType(99), MoonPhaseType::NewMoon};
    phases->MoonPhaseTypes = storedPhases;
    auto phaseStudy = StudyKindTable::CreateViewModel(phases, recording.Bundle());
    Await(phaseStudy->GenerateEventsCmd()->ExecuteAsync(QVariant()));
    EXPECT_EQ(recording.Dialogs->CountOf(DialogKind::Error), 0);
    // The new moon of 11 and the full moon of 25 January 2024.
    EXPECT_EQ(phaseStudy->Events()->Count(), 2);
    EXPECT_EQ(phases->MoonPhaseTypes, storedPhases);
}

// Settings read from a document that name no member: the study keeps them as read, its
// drop-downs show no choice, and it does not run until one is chosen.
TEST_F(KindStudyViewModelTest, ASettingThatNamesNoMemberShowsNoChoiceAndKeepsTheStudyFromRunning)
{
    auto stations = NewModel<MundaneStationsStudy>();
    // This unspoiled study is ready, which shows that each refusal in the cases below comes from
    // the one setting that was spoiled.
    stations->Bodies = {Body(2, "Mercury", "Me", BodyType::Planet, true)};
    auto ready = StudyKindTable::CreateViewModel(stations, recording.Bundle());
    ASSERT_TRUE(ready->IsParametersDefined());

    // Pairs a change that gives the model a value outside its enumeration with the text its
    // drop-down then shows. The change is applied to the bare model, as reading a document would,
    // and not through the view model's setters.
    struct Case {
        const char* name;
        std::function<void(MundaneStationsStudy&)> spoil;
        std::function<QString(KindStudyViewModel&)> shown;
    };
    const Case cases[] = {
        {"Zodiac", [](MundaneStationsStudy& m) { m.SetZodiacSystem(static_cast<ZodiacSystem>(9)); },
         [](KindStudyViewModel& vm) { return vm.ZodiacSystemName(); }},
        {"Origin", [](MundaneStationsStudy& m) { m.SetCoordinateOrigin(static_cast<CoordinateOrigin>(7)); },
         [](KindStudyViewModel& vm) { return vm.CoordinateOriginName(); }},
        {"Plane", [](MundaneStationsStudy& m) { m.SetReferencePlane(static_cast<ReferencePlane>(5)); },
         [](KindStudyViewModel& vm) { return vm.ReferencePlaneName(); }},
        {"StationType", [](MundaneStationsStudy& m) { m.EventType = static_cast<EventTypeEnums::StationType>(7); },
         [](KindStudyViewModel& vm) { return vm.EventTypeName(); }},
    };
    for (const Case& c : cases) {
        auto model = NewModel<MundaneStationsStudy>();
        model->Bodies = stations->Bodies;
        c.spoil(*model);
        // Read after the spoiling, so the comparisons below prove that a value such as 9 is still
        // in the model once the study is open.
        const auto zodiac = model->ZodiacSystem();
        const auto origin = model->CoordinateOrigin();
        const auto stationType = model->EventType;
        auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
        EXPECT_TRUE(c.shown(*study).isEmpty()) << c.name;
        EXPECT_FALSE(study->IsParametersDefined()) << c.name;
        EXPECT_FALSE(study->GenerateEventsCmd()->CanExecute(QVariant())) << c.name;
        EXPECT_FALSE(study->IsDirty()) << c.name;
        EXPECT_EQ(model->ZodiacSystem(), zodiac) << c.name;
        EXPECT_EQ(model->CoordinateOrigin(), origin) << c.name;
        EXPECT_EQ(model->EventType, stationType) << c.name;
    }

    // Both values go through the same steps, and only 999 may leave the study not ready. That ties
    // the refusal to the house system and not to the record or the bodies, and either number stays
    // in the model as it was.
    for (const int houseSystem : {static_cast<int>(HouseSystem::Placidus), 999}) {
        auto houses = NewModel<HouseIngressesStudy>();
        houses->AssignNatalRecord(NatalRecord("Chart", Local(1990, 1, 1, 12), "America/New_York", "New York",
                                              40.7128, -74.006, 33));
        houses->TransitingBodies = {Body(0, "Sun", "Su", BodyType::Planet, false)};
        houses->HouseSystem = static_cast<HouseSystem>(houseSystem);
        auto houseStudy = StudyKindTable::CreateViewModel(houses, recording.Bundle());
        EXPECT_EQ(houseStudy->IsParametersDefined(), houseSystem != 999) << houseSystem;
        EXPECT_EQ(static_cast<int>(houses->HouseSystem), houseSystem);
    }
}

// The model holds no events, so opening may replace its origin at once, and it does so without
// marking the study dirty. Asking for the heliocentric origin afterwards throws and is not
// silently ignored, since the two origins on offer do not include it.
TEST_F(KindStudyViewModelTest, AHeliocentricStudyOfAGeocentricKindOpensGeocentricAndClean)
{
    auto model = NewModel<MundaneStationsStudy>(CoordinateOrigin::Heliocentric);
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    EXPECT_EQ(study->CoordinateOrigin(), CoordinateOrigin::Geocentric);
    EXPECT_EQ(study->CoordinateOriginItems().size(), 2u);
    EXPECT_FALSE(study->IsDirty());
    EXPECT_THROW(study->SetCoordinateOriginValue(static_cast<int>(CoordinateOrigin::Heliocentric)), ArgumentOutOfRangeError);
}

TEST_F(KindStudyViewModelTest, TickingWritesTheModelAndMarksDirtyAndALockedStudyRefusesEdits)
{
    auto model = NewModel<SignIngressesStudy>();
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    BodySelectionList* list = study->BodyList(BodyListRole::Single);
    EXPECT_FALSE(study->IsParametersDefined());
    // The command takes a list of row numbers, not body numbers, hence the detour through RowOf.
    list->SelectCmd()->Execute(QVariant::fromValue(QList<int>{RowOf(*list, 0)}));
    EXPECT_EQ(model->Bodies.size(), 1u);
    EXPECT_TRUE(study->IsParametersDefined());
    EXPECT_TRUE(study->IsDirty());

    // A finished run locks the study: the list's commands and ticks refuse every edit.
    Await(study->GenerateEventsCmd()->ExecuteAsync(QVariant()));
    ASSERT_TRUE(study->IsLocked());
    // The edit is tried in three ways, by command, by tick and by preset, since each could bypass
    // a lock that only one of them checked. The model must still hold the single body ticked
    // before the run.
    const QVariant moon = QVariant::fromValue(QList<int>{RowOf(*list, 1)});
    EXPECT_FALSE(list->SelectCmd()->CanExecute(moon));
    EXPECT_FALSE(list->SetSelected(RowOf(*list, 1), true));
    EXPECT_FALSE(list->ApplyPreset({1}));
    EXPECT_EQ(model->Bodies.size(), 1u);
}

TEST_F(KindStudyViewModelTest, ABodiesPresetTicksExactlyItsBodiesWithTheSunStandingForTheEarth)
{
    auto model = NewModel<SignIngressesStudy>(CoordinateOrigin::Heliocentric);
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    BodySelectionList* list = study->BodyList(BodyListRole::Single);
    // The heliocentric list offers body 14 and not body 0, so a preset that names the Sun could
    // tick nothing for it without the exchange.
    ASSERT_EQ(RowOf(*list, 0), -1);
    ASSERT_NE(RowOf(*list, 14), -1);
    // Of the three numbers, 0 becomes 14, 4 is taken as it is and 999 has no row and is skipped,
    // which leaves two bodies. The unknown number does not make the preset fail.
    EXPECT_TRUE(study->ApplyBodiesPreset(BodyListRole::Single, {0, 4, 999}));
    EXPECT_NE(std::find(model->Bodies.begin(), model->Bodies.end(), Body(14, "", "", BodyType::Planet, false)),
              model->Bodies.end());
    EXPECT_EQ(model->Bodies.size(), 2u);
    EXPECT_FALSE(study->ApplyBodiesPreset(BodyListRole::Natal, {1}));
}

TEST_F(KindStudyViewModelTest, AnInvalidOrbIsKeptButKeepsRunDisabled)
{
    auto model = NewModel<GrandTrinesStudy>();
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    // All three body lists are filled first. With one of them empty the study would be unready
    // anyway, and the orb checks would prove nothing.
    for (auto role : {BodyListRole::Inner, BodyListRole::Middle, BodyListRole::Outer})
        study->ApplyBodiesPreset(role, {0, 1, 2});
    study->SetAspectOrb(3.0);
    EXPECT_TRUE(study->IsParametersDefined());
    // NaN is listed because every ordered comparison with it is false: a check that only looked
    // for orb <= 0 or orb > 360 would let it through.
    for (double orb : {0.0, -1.0, std::nan(""), 400.0}) {
        study->SetAspectOrb(orb);
        EXPECT_FALSE(study->IsParametersDefined()) << orb;
    }
    // A valid orb after four bad ones makes the study ready again, so readiness has to be worked
    // out anew on each change and must not stick.
    study->SetAspectOrb(8.0);
    EXPECT_TRUE(study->IsParametersDefined());
    EXPECT_EQ(model->AspectOrb, 8.0);
}

TEST_F(KindStudyViewModelTest, ANatalStudyWithoutARecordIsNotReady)
{
    auto model = NewModel<TransitingAspectsStudy>();
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    // Everything this kind needs except the record is set up here, so the missing record is the
    // only reason left for the study not to be ready.
    study->ApplyBodiesPreset(BodyListRole::Transiting, {0});
    study->ApplyBodiesPreset(BodyListRole::Natal, {0});
    study->Aspects()->Add(0);
    study->SetTransitOrb(1);
    EXPECT_FALSE(study->IsParametersDefined());
    EXPECT_EQ(study->NatalRecordText(), "");
    study->SetNatalRecord(NatalRecord("Chart", Local(1990, 5, 6, 7, 8), "Europe/London", "London", 51.5, 0, 0));
    EXPECT_TRUE(study->IsParametersDefined());
    // The record's single moment, 1990-05-06 07:08, is shown as two fields: the date, and a time
    // of day of 7 hours and 8 minutes.
    EXPECT_EQ(study->NatalDate(), Local(1990, 5, 6));
    EXPECT_EQ(study->NatalTime(), std::chrono::hours(7) + std::chrono::minutes(8));
}

// A house system no list offers (a study read so) opens the study with an empty house system
// and Run disabled; picking one makes it ready.
TEST_F(KindStudyViewModelTest, AnUnknownHouseSystemOpensTheStudyNotReady)
{
    auto model = NewModel<HouseIngressesStudy>();
    model->AssignNatalRecord(NatalRecord("Chart", Local(1990, 5, 6, 7, 8), "Europe/London", "London", 51.5, 0, 0));
    model->HouseSystem = static_cast<HouseSystem>(0);
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    study->ApplyBodiesPreset(BodyListRole::Single, {0});
    EXPECT_EQ(study->HouseSystemName(), "");
    EXPECT_FALSE(study->IsParametersDefined());
    study->SetHouseSystemValue(static_cast<int>(HouseSystem::Koch));
    EXPECT_EQ(model->HouseSystem, HouseSystem::Koch);
    EXPECT_TRUE(study->IsParametersDefined());
    // A value no list offers is dropped without an exception, and Koch stays. The origin setter
    // differs here: it throws for an origin the study does not offer.
    study->SetHouseSystemValue(0);
    EXPECT_EQ(model->HouseSystem, HouseSystem::Koch) << "no list offers it";
}

// A stored heliocentric station-activations study that holds events keeps its origin while
// locked (its events were found so) and opens clean; unlocked, it takes a geocentric origin.
// One without events opens geocentric at once.
TEST_F(KindStudyViewModelTest, AHeliocentricStationStudyWithEventsIsNotRewrittenOnOpen)
{
    auto empty = NewModel<StationActivationsStudy>(CoordinateOrigin::Heliocentric);
    EXPECT_EQ(StudyKindTable::CreateViewModel(empty, recording.Bundle())->CoordinateOrigin(), CoordinateOrigin::Geocentric);

    auto model = NewModel<StationActivationsStudy>(CoordinateOrigin::Heliocentric);
    // The event is added before the view model is created, because the study decides on opening,
    // from the events it finds, that it is locked.
    model->Events().push_back(std::make_shared<const Event>(DailyEvents(1).front()));
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    EXPECT_TRUE(study->IsLocked());
    EXPECT_EQ(model->CoordinateOrigin(), CoordinateOrigin::Heliocentric);
    EXPECT_FALSE(study->IsDirty());
    // Unlocking asks first, and the Yes removes the obstacle to changing the origin: with the
    // study no longer locked, the model itself goes to geocentric.
    recording.Dialogs->AnswerYesNo(MessageDialogResponse::Yes);
    Await(study->UnlockStudyCmd()->ExecuteAsync(QVariant()));
    EXPECT_FALSE(study->IsLocked());
    EXPECT_EQ(model->CoordinateOrigin(), CoordinateOrigin::Geocentric);
}

// The choice's value is also its place in the item list: 0 is what a new model already has, so
// setting it leaves the study clean, while 2 writes RetrogradeStation and shows the name of the
// third item.
TEST_F(KindStudyViewModelTest, TheEventTypeChoiceWritesTheModelAndNamesIt)
{
    auto model = NewModel<MundaneStationsStudy>();
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    EXPECT_EQ(study->EventTypeItems().size(), 3u);
    study->SetEventType(0);
    EXPECT_FALSE(study->IsDirty());
    study->SetEventType(2);
    EXPECT_EQ(model->EventType, EventTypeEnums::StationType::RetrogradeStation);
    EXPECT_EQ(study->EventTypeName(), study->EventTypeItems()[2].Name);
    EXPECT_TRUE(study->IsDirty());
}

// A value of an angle list is taken as given or refused, never folded into another.
struct DegreeCase {
    const char* Name;
    DegreeListKind Kind;
    double Value;
    bool Admitted;
};

class DegreeRoutineTest : public ::testing::TestWithParam<DegreeCase> {};

TEST_P(DegreeRoutineTest, TakesOrRefusesAsGiven)
{
    const DegreeCase& c = GetParam();
    EXPECT_EQ(DegreeListModel::RuleOf(c.Kind).Admits(c.Value), c.Admitted);
}

// Zodiac degrees run from 0 up to but not including 360, so 359.99 passes and 360 does not. Minus
// zero passes because it compares equal to zero. The value -1e-20 is the hard one for any folding:
// adding 360 to it in double precision gives exactly 360. Arcs must be finite and above zero but
// have no limit at the full circle, so 400 is taken.
INSTANTIATE_TEST_SUITE_P(
    Values, DegreeRoutineTest,
    ::testing::Values(DegreeCase{"Zero", DegreeListKind::ZodiacDegrees, 0.0, true},
                      DegreeCase{"MinusZero", DegreeListKind::ZodiacDegrees, -0.0, true},
                      DegreeCase{"AlmostFullCircle", DegreeListKind::ZodiacDegrees, 359.99, true},
                      DegreeCase{"FullCircle", DegreeListKind::ZodiacDegrees, 360.0, false},
                      DegreeCase{"MinusOne", DegreeListKind::ZodiacDegrees, -1.0, false},
                      DegreeCase{"TwoTurnsAndFive", DegreeListKind::ZodiacDegrees, 725.0, false},
                      DegreeCase{"TinyNegative", DegreeListKind::ZodiacDegrees, -1e-20, false},
                      DegreeCase{"NotANumber", DegreeListKind::ZodiacDegrees, std::nan(""), false},
                      DegreeCase{"Infinite", DegreeListKind::ZodiacDegrees, HUGE_VAL, false},
                      DegreeCase{"ArcInfinite", DegreeListKind::Arcs, HUGE_VAL, false},
                      DegreeCase{"ArcZero", DegreeListKind::Arcs, 0.0, false},
                      DegreeCase{"ArcNegative", DegreeListKind::Arcs, -30.0, false},
                      DegreeCase{"ArcBeyondCircle", DegreeListKind::Arcs, 400.0, true}),
    [](const ::testing::TestParamInfo<DegreeCase>& info) { return std::string(info.param.Name); });

TEST_F(KindStudyViewModelTest, TheDegreeListRefusesADuplicateAndAppliesAPresetWholeOrNotAtAll)
{
    auto model = NewModel<HotspotTransitsStudy>();
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    DegreeListModel* hotspots = study->HotspotDegrees();
    EXPECT_TRUE(hotspots->Add(10));
    EXPECT_FALSE(hotspots->Add(10));
    EXPECT_EQ(model->HotspotDegrees, std::vector<double>{10});
    // The duplicate comes last, after 20 and 30, so the whole preset has to be checked before
    // anything is written. The list still holds 10 afterwards.
    EXPECT_THROW(hotspots->Replace({20, 30, 20}), ArgumentError);
    EXPECT_EQ(model->HotspotDegrees, std::vector<double>{10});
    hotspots->Replace({20, 30});
    EXPECT_EQ(model->HotspotDegrees, (std::vector<double>{20, 30}));
    EXPECT_TRUE(study->IsDirty());
}

// One value offered to a list that already holds 10. Added is the single expectation for the
// command's readiness, for the refusal text and for what is really written.
struct AddCase {
    const char* Name;
    DegreeListRole Role;
    double Value;
    bool Added;
};

class DegreeListAddTest : public ::testing::TestWithParam<AddCase> {};

// The entry box adds a value only as typed: one outside the list's range is refused with
// its reason, never turned into another value.
TEST_P(DegreeListAddTest, AddsOnlyAValueInRangeAsTyped)
{
    const AddCase& c = GetParam();
    std::vector<double> values{10.0};
    // The list writes into this vector and does not keep a copy, so the vector is declared first
    // and outlives it.
    DegreeListModel list(c.Role, values, [] { return false; });
    EXPECT_EQ(list.AddItemCmd()->CanExecute(c.Value), c.Added);
    EXPECT_EQ(list.RefusalOf(c.Value).isEmpty(), c.Added) << list.RefusalOf(c.Value).toStdString();
    // Run even when CanExecute said no, to show that the command itself refuses the value and does
    // not lean on a disabled button.
    list.AddItemCmd()->Execute(c.Value);
    // An accepted 359.99 gives {10, 359.99}; a refused 360 leaves {10}, whose last value is still
    // 10.
    ASSERT_EQ(values.size(), c.Added ? 2u : 1u);
    EXPECT_EQ(values.back(), c.Added ? c.Value : 10.0);
}

// The same number can fare differently by role: 0 is a valid aspect but no valid arc, and 400 is a
// valid arc although an aspect stops short of 360. The value 10 is in range and is refused only
// because the list already holds it.
INSTANTIATE_TEST_SUITE_P(
    Values, DegreeListAddTest,
    ::testing::Values(AddCase{"Zero", DegreeListRole::Aspects, 0.0, true},
                      AddCase{"AlmostFullCircle", DegreeListRole::Aspects, 359.99, true},
                      AddCase{"FullCircle", DegreeListRole::Aspects, 360.0, false},
                      AddCase{"BeyondCircle", DegreeListRole::HotspotDegrees, 361.0, false},
                      AddCase{"MinusOne", DegreeListRole::HotspotDegrees, -1.0, false},
                      AddCase{"MinusFive", DegreeListRole::Aspects, -5.0, false},
                      AddCase{"AlreadyListed", DegreeListRole::Aspects, 10.0, false},
                      AddCase{"NotANumber", DegreeListRole::Aspects, std::nan(""), false},
                      AddCase{"ArcZero", DegreeListRole::Arcs, 0.0, false},
                      AddCase{"ArcNegative", DegreeListRole::Arcs, -5.0, false},
                      AddCase{"ArcBeyondCircle", DegreeListRole::Arcs, 400.0, true},
                      AddCase{"ArcInfinite", DegreeListRole::Arcs, HUGE_VAL, false}),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.Name); });

TEST_F(KindStudyViewModelTest, ACellEditGoesThroughTheEntryRoutineAndTheHeaderSortsTheList)
{
    auto model = NewModel<HotspotTransitsStudy>();
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    DegreeListModel* hotspots = study->HotspotDegrees();
    hotspots->Replace({30, 10, 20});
    // Filling the list marked the study dirty. The flag is reset so that the checks below see only
    // what the cell edits do.
    study->SetIsDirty(false);
    const QModelIndex first = hotspots->index(0);
    EXPECT_TRUE(hotspots->flags(first).testFlag(Qt::ItemIsEditable));

    EXPECT_FALSE(hotspots->setData(first, QStringLiteral("400.5"))) << "the entry refuses 400.5, and so does a cell";
    EXPECT_EQ(model->HotspotDegrees, (std::vector<double>{30, 10, 20})) << "never folded into 40.5";
    EXPECT_FALSE(study->IsDirty());
    EXPECT_TRUE(hotspots->setData(first, QStringLiteral("40.5")));
    EXPECT_EQ(model->HotspotDegrees, (std::vector<double>{40.5, 10, 20}));
    EXPECT_TRUE(study->IsDirty());
    EXPECT_FALSE(hotspots->setData(first, 10.0)) << "another row holds 10";
    EXPECT_FALSE(hotspots->setData(first, QStringLiteral("2.000,5"))) << "group separators are never read";
    EXPECT_TRUE(hotspots->setData(first, QStringLiteral("40,25"))) << "a comma is a decimal point";
    EXPECT_EQ(model->HotspotDegrees.front(), 40.25);
    EXPECT_FALSE(hotspots->setData(first, QStringLiteral("abc")));
    EXPECT_TRUE(hotspots->setData(first, 40.5)) << "its own value again is no duplicate";
    EXPECT_EQ(model->HotspotDegrees.front(), 40.5);

    // Sorting reorders the model's own values and not just their display, so the stored order
    // changes with it.
    EXPECT_TRUE(hotspots->SortAscending());
    EXPECT_EQ(model->HotspotDegrees, (std::vector<double>{10, 20, 40.5}));
    // Puts the values out of order again; on a sorted list, a sort that slipped past the lock
    // below would leave no trace.
    hotspots->Replace({40.5, 10, 20});

    // A run needs at least one body. The 0 here is a row, so it ticks whichever body the list
    // shows first.
    study->BodyList(BodyListRole::Single)->SetSelected(0, true);
    Await(study->GenerateEventsCmd()->ExecuteAsync(QVariant()));
    ASSERT_TRUE(study->IsLocked());
    EXPECT_FALSE(hotspots->flags(first).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(hotspots->setData(first, 5.0));
    EXPECT_FALSE(hotspots->SortAscending());
    EXPECT_EQ(model->HotspotDegrees, (std::vector<double>{40.5, 10, 20}));
}

TEST_F(KindStudyViewModelTest, LatitudeExtremaNameTheirChoicesByThePlaneAndRenameThemWhenItChanges)
{
    auto study = StudyKindTable::CreateViewModel(NewModel<LatitudeExtremaStudy>(), recording.Bundle());
    // Reads the items afresh on each call, so the same helper shows the names before and after the
    // plane changes.
    auto names = [&] {
        std::vector<QString> texts;
        for (const EnumOption& option : study->EventTypeItems())
            texts.push_back(option.Name);
        return texts;
    };
    EXPECT_EQ(names(), (std::vector<QString>{"All Latitude Extrema", "Latitude Minimums", "Latitude Maximums"}));
    // Chosen before the handlers are connected, so that the signals counted below come from the
    // change of plane alone.
    study->SetEventType(2);
    int renamed = 0;
    int typeSignals = 0;
    QObject::connect(study.get(), &KindStudyViewModel::EventTypeItemsChanged, [&] { ++renamed; });
    QObject::connect(study.get(), &KindStudyViewModel::EventTypeChanged, [&] { ++typeSignals; });

    study->SetReferencePlane(ReferencePlane::Equatorial);
    EXPECT_EQ(names(), (std::vector<QString>{"All Declination Extrema", "Declination Minimums", "Declination Maximums"}));
    EXPECT_EQ(study->EventTypeName(), "Declination Maximums");
    EXPECT_EQ(study->EventType(), 2) << "renaming keeps the choice";
    EXPECT_EQ(renamed, 1);
    // The choice is still 2, yet its signal is raised once, because the name that belongs to it
    // has changed and whatever displays it must read it again.
    EXPECT_EQ(typeSignals, 1);

    auto stored = NewModel<LatitudeExtremaStudy>();
    stored->SetReferencePlane(ReferencePlane::Equatorial);
    auto read = StudyKindTable::CreateViewModel(stored, recording.Bundle());
    EXPECT_EQ(read->EventTypeName(), "All Declination Extrema") << "a stored plane names the choices at once";
}

TEST_F(KindStudyViewModelTest, ASolarLimitStudyIgnoresEveryOtherPlaneAndNeverOffersTheSun)
{
    auto study = StudyKindTable::CreateViewModel(NewModel<SolarLimitTransitsStudy>(), recording.Bundle());
    // Starts from a clean flag, so the check below reflects only what the plane setter does.
    study->SetIsDirty(false);
    int planeSignals = 0;
    QObject::connect(study.get(), &GeneratorStudyViewModel::ReferencePlaneChanged, [&] { ++planeSignals; });
    // NewModel builds the model with the ecliptic plane, yet the study reports the equatorial one,
    // so asking for the ecliptic is no change, raises no signal and causes no error.
    study->SetReferencePlane(ReferencePlane::Ecliptic);
    EXPECT_EQ(study->ReferencePlane(), ReferencePlane::Equatorial);
    EXPECT_FALSE(study->IsDirty());
    EXPECT_EQ(planeSignals, 0);
    EXPECT_EQ(RowOf(*study->BodyList(BodyListRole::Single), 0), -1);
    // The Moon is on offer, which shows that the Sun is missing by rule and not because the list
    // is empty.
    EXPECT_NE(RowOf(*study->BodyList(BodyListRole::Single), 1), -1);
    study->ApplyBodiesPreset(BodyListRole::Single, {0});
    EXPECT_TRUE(study->BodyList(BodyListRole::Single)->SelectedNumbers().empty());
}


// A natal moment on the first or the last day of the ephemeris, read in its record's zone.
struct NatalMomentCase {
    const char* Name;
    const char* Zone;
    LocalDateTime Moment;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes, pointers included.
void PrintTo(const NatalMomentCase& moment, std::ostream* out) { *out << moment.Name; }

// Each zone has one moment that crosses the limit and one that stays within it. New York is five
// hours behind: 23:30 becomes 04:30 on the first day of 3500, while 18:30 becomes 23:30 on the
// last day. Tokyo is some nine hours ahead: 00:30 falls on the day before the ephemeris begins,
// while 09:30 lands shortly after its first midnight.
const NatalMomentCase NatalMoments[] = {
    // West of Greenwich, late on the last day: already 3500 in universal time.
    {"NewYorkLastDayLate", "America/New_York", LocalDateTime::FromFields(3499, 12, 31, 23, 30)},
    {"NewYorkLastDayEvening", "America/New_York", LocalDateTime::FromFields(3499, 12, 31, 18, 30)},
    // East of it, early on the first day: still year 0 in universal time.
    {"TokyoFirstDayEarly", "Asia/Tokyo", LocalDateTime::FromFields(1, 1, 1, 0, 30)},
    {"TokyoFirstDayMorning", "Asia/Tokyo", LocalDateTime::FromFields(1, 1, 1, 9, 30)},
    {"GreenwichLastMinute", "UTC", LocalDateTime::FromFields(3499, 12, 31, 23, 59)},
};

// Takes the parameter interface alone, because TestWithParam would bring in a second Test base
// beside the one the fixture already has.
class NatalMomentStudy : public KindStudyViewModelTest, public testing::WithParamInterface<NatalMomentCase> {};

// The form judges a natal moment as the run does, on the instant in universal time: what the
// run would refuse keeps Run disabled, with a reason that names the instant, and what the run
// takes is ready to run. The engine's refusal is the measure.
TEST_P(NatalMomentStudy, IsReadyExactlyWhenTheRunTakesIt)
{
    const NatalRecord record("Chart", GetParam().Moment, GetParam().Zone, "Somewhere", 40.0, 0.0, 0.0);
    // The engine's verdict is taken first and serves as the expected value. Only the out-of-range
    // error counts as a refusal; an exception of another type leaves the test and fails it.
    bool runRefuses = false;
    try {
        NatalMoment::Resolve(record, GetParam().Moment);
    } catch (const ArgumentOutOfRangeError&) {
        runRefuses = true;
    }
    auto model = NewModel<TransitingAspectsStudy>();
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    // Bodies, aspect and orb are filled in so that readiness depends on the natal moment alone.
    study->ApplyBodiesPreset(BodyListRole::Transiting, {0});
    study->ApplyBodiesPreset(BodyListRole::Natal, {0});
    study->Aspects()->Add(0);
    study->SetTransitOrb(1);
    study->SetNatalRecord(record);

    EXPECT_EQ(study->IsParametersDefined(), !runRefuses);
    const QString reason = study->NatalMomentProblem();
    EXPECT_EQ(reason.isEmpty(), !runRefuses) << reason.toStdString();
    if (runRefuses) {
        EXPECT_TRUE(reason.contains(QStringLiteral(" UT"))) << reason.toStdString();
    }
}

// Each name becomes part of a test name, so it must be unique in the list and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(FirstAndLastDays, NatalMomentStudy, testing::ValuesIn(NatalMoments),
                         [](const testing::TestParamInfo<NatalMomentCase>& info) { return std::string(info.param.Name); });

// Moving the time of day alone moves the moment out of the ephemeris and back.
TEST_F(KindStudyViewModelTest, TheNatalTimeAloneMovesTheMomentOutOfTheEphemeris)
{
    auto model = NewModel<TransitingAspectsStudy>();
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    study->ApplyBodiesPreset(BodyListRole::Transiting, {0});
    study->ApplyBodiesPreset(BodyListRole::Natal, {0});
    study->Aspects()->Add(0);
    study->SetTransitOrb(1);
    // Noon in New York is 17:00 in universal time, so the study starts inside the ephemeris on its
    // last day.
    study->SetNatalRecord(NatalRecord("Chart", LocalDateTime::FromFields(3499, 12, 31, 12), "America/New_York",
                                      "New York", 40.7, -74.0, 0.0));
    EXPECT_TRUE(study->IsParametersDefined());
    // Only the time of day changes and the date stays 31 December. With the five hours added,
    // 23:30 passes midnight and ends up in 3500.
    study->SetNatalTime(std::chrono::hours(23) + std::chrono::minutes(30));
    EXPECT_FALSE(study->IsParametersDefined());
    EXPECT_EQ(study->NatalMomentProblem().toStdString(),
              "The natal moment 3499-12-31 23:30 in America/New_York is 3500-01-01 04:30 UT, after the ephemeris ends "
              "at 3500-01-01 00:00 UT.");
    // 18:00 is 23:00 in universal time, one hour before the end, so the same date is accepted
    // again.
    study->SetNatalTime(std::chrono::hours(18));
    EXPECT_TRUE(study->IsParametersDefined());
}

}  // namespace
}  // namespace orbalt::test
