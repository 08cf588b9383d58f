/*
 * Exercises the preset commands of study view models: filing a study's settings under a name,
 * applying a preset to a study, setting and clearing defaults, and deleting. The fixture builds
 * preset managers over a temporary directory and hands them to the studies through one service
 * bundle, so what one study files can be read back from the manager and applied to another.
 * Dialogs are scripted, so a test enters the name or the answer before it executes the command.
 * Two table-driven tests run one body over several kinds of study, with small factories hiding the
 * kind.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "services/AppData/AppDataService.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/CommandParameter.h"
#include "services/Mvvm/RelayCommand.h"
#include "services/Presets/ArcsPreset.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/EphemerisPreset.h"
#include "services/Presets/FilterScriptPreset.h"
#include "services/Presets/HotspotsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/PresetManager.h"
#include "services/Presets/SelectableBodiesPreset.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "viewmodels/BodiesPresetFilterModel.h"
#include "viewmodels/StudyKindTable.h"
#include "models/StudyKinds.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

template <class Kind>
std::shared_ptr<Kind> NewModel()
{
    // These starting settings are the baseline that tests move away from: a preset's sidereal
    // zodiac or equatorial plane shows up only because the model starts tropical and ecliptic.
    return std::make_shared<Kind>("Study", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                  ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
}

// Translates a body number, which presets store, into the row that SetSelected takes. Gives -1
// when the list does not offer the body, so check that before using the result as a row.
int RowOf(const BodySelectionList& list, int bodyNumber)
{
    for (int row = 0; row < list.Count(); ++row)
        if (list.BodyAt(row).Nbr() == bodyNumber)
            return row;
    return -1;
}

// Reads the display text of column 0 in row order, so comparing the result checks the count and
// the order of a menu as well as its names.
QStringList Names(const QAbstractItemModel& presets)
{
    QStringList names;
    for (int row = 0; row < presets.rowCount(); ++row)
        names.append(presets.index(row, 0).data().toString());
    return names;
}

class StudyPresetCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { EnsurePool(); }

    // The manager's confirmation question is routed to the recorded dialogs, where AnswerYesNo
    // decides it. The lambda captures the fixture, so a manager must not ask anything once the
    // fixture is gone.
    template <typename T>
    std::shared_ptr<PresetManager<T>> Manager(const QString& name)
    {
        auto manager = std::make_shared<PresetManager<T>>(std::make_shared<JsonFilePresetStorage<T>>(name, *appData, false));
        manager->SetConfirmationRequested(
            [this](QString title, QString message) { return recording.Dialogs->ShowYesNoDialogAsync(title, message); });
        return manager;
    }

    // Replaces the six preset managers in the recording bundle with the fixture's own. Studies
    // built from it therefore share their presets, and a test can look into the same managers
    // directly.
    StudyServices Bundle()
    {
        StudyServices services = recording.Bundle();
        services.EphemerisPresets = ephemeris;
        services.FilterScriptPresets = filters;
        services.SelectableBodiesPresets = bodies;
        services.AspectsPresets = aspects;
        services.HotspotsPresets = hotspots;
        services.ArcsPresets = arcs;
        return services;
    }

    template <class Kind>
    std::unique_ptr<KindStudyViewModel> NewStudy()
    {
        auto study = StudyKindTable::CreateViewModel(NewModel<Kind>(), Bundle());
        // Starts from a clean flag, so that a later dirty study is the effect of what the test did
        // and not of its construction.
        study->SetIsDirty(false);
        return study;
    }

    // Locks by way of a real run: ticks the first body of each list, awaits the search and checks
    // the result. A failed ASSERT here leaves this helper only, and the calling test goes on.
    void Lock(KindStudyViewModel& study)
    {
        for (BodySelectionList* list : study.BodyLists())
            list->SetSelected(0, true);
        Await(study.GenerateEventsCmd()->ExecuteAsync(QVariant()));
        ASSERT_TRUE(study.IsLocked());
    }

    // The order of these members matters, as they are initialised from top to bottom: appData
    // reads the path of root, and the managers below dereference appData. Destruction runs the
    // other way, so the directory goes last.
    QTemporaryDir root;
    std::shared_ptr<AppDataService> appData = std::make_shared<AppDataService>("Orbalt", "VexoData", root.path());
    RecordingServices recording;
    std::shared_ptr<PresetManager<EphemerisPreset>> ephemeris = Manager<EphemerisPreset>("EphemerisPresets");
    std::shared_ptr<PresetManager<FilterScriptPreset>> filters = Manager<FilterScriptPreset>("FilterScriptPresets");
    std::shared_ptr<PresetManager<SelectableBodiesPreset>> bodies = Manager<SelectableBodiesPreset>("SelectableBodiesPresets");
    std::shared_ptr<PresetManager<AspectsPreset>> aspects = Manager<AspectsPreset>("AspectPresets");
    std::shared_ptr<PresetManager<HotspotsPreset>> hotspots = Manager<HotspotsPreset>("HotspotPresets");
    std::shared_ptr<PresetManager<ArcsPreset>> arcs = Manager<ArcsPreset>("ArcPresets");
};

TEST_F(StudyPresetCommandsTest, AnEphemerisPresetStoresTheStudysSettingsAndAppliesThemToAnother)
{
    auto first = NewStudy<SignIngressesStudy>();
    // Place, zodiac and plane are all moved off the values NewModel gives, so the stored preset
    // cannot match by holding defaults.
    first->SetLocation(Greenwich());
    first->SetZodiacSystem(ZodiacSystem::Sidereal);
    first->SetReferencePlane(ReferencePlane::Equatorial);
    recording.Dialogs->EnterName("Greenwich sidereal");
    Await(first->EphemerisPresets()->NewPresetCmd()->ExecuteAsync(QVariant()));
    // Stops here if nothing was filed, since the next line takes a reference to element 0.
    ASSERT_EQ(ephemeris->Presets().size(), 1);
    EphemerisPreset& stored = *ephemeris->Presets()[0];
    EXPECT_EQ(stored.Name(), "Greenwich sidereal");
    ASSERT_TRUE(stored.Location().has_value());
    EXPECT_EQ(stored.Location()->Name(), Greenwich().Name());
    EXPECT_EQ(stored.ZodiacSystem(), ZodiacSystem::Sidereal);
    EXPECT_EQ(stored.ReferencePlane(), ReferencePlane::Equatorial);
    EXPECT_EQ(Names(*first->EphemerisPresets()->Presets()), QStringList{"Greenwich sidereal"});

    // A study of another kind, still at NewModel's settings, shows that an ephemeris preset is not
    // bound to the kind that filed it.
    auto second = NewStudy<MundaneStationsStudy>();
    second->EphemerisPresets()->ApplyPresetCmd()->Execute(CommandParameter::FromObject(&stored));
    EXPECT_EQ(second->Location().Name(), Greenwich().Name());
    EXPECT_EQ(second->ZodiacSystem(), ZodiacSystem::Sidereal);
    EXPECT_EQ(second->ReferencePlane(), ReferencePlane::Equatorial);
    EXPECT_TRUE(second->IsDirty());

    // Two parts of this preset cannot be taken over: it has no place, and its origin is one the
    // kind does not offer. The rest must still apply, so the zodiac returns from sidereal to
    // tropical while place and origin stay.
    EphemerisPreset placeless("No place", std::nullopt, ZodiacSystem::Tropical, CoordinateOrigin::Heliocentric,
                              ReferencePlane::Ecliptic);
    second->EphemerisPresets()->ApplyPresetCmd()->Execute(CommandParameter::FromObject(&placeless));
    EXPECT_EQ(second->Location().Name(), Greenwich().Name()) << "a preset without a place keeps the study's";
    EXPECT_EQ(second->ZodiacSystem(), ZodiacSystem::Tropical);
    EXPECT_EQ(second->CoordinateOrigin(), CoordinateOrigin::Geocentric) << "the kind offers no heliocentric search";
}

TEST_F(StudyPresetCommandsTest, ALockedStudyOffersNoPresetCommandAndUnlockingOffersThemAgain)
{
    auto study = NewStudy<HotspotTransitsStudy>();
    // 10 is not among the preset's 0 and 90, so an unwanted apply would be visible in the list.
    study->HotspotDegrees()->Replace({10});
    // Collects the seven commands of four preset sets, 28 in all. The inner lambda is generic
    // because the sets are built on different preset types and share no type named here.
    auto commands = [&] {
        std::vector<ICommand*> all;
        auto add = [&all](auto* set) {
            all.insert(all.end(), {set->NewPresetCmd(), set->ClearDefaultPresetCmd(), set->ApplyPresetCmd(),
                                   set->SetDefaultPresetCmd(), set->RenamePresetCmd(), set->ReplacePresetCmd(),
                                   set->DeletePresetCmd()});
        };
        add(study->EphemerisPresets());
        add(study->FilterScriptPresets());
        add(study->BodiesPresets(BodyListRole::Single));
        add(study->HotspotsPresets());
        return all;
    };
    // One hotspot preset serves as the parameter for all 28 commands, including those of the other
    // sets. Since they accept it before the run, a refusal afterwards comes from the lock and not
    // from the parameter.
    HotspotsPreset preset("Cardinal", std::vector<double>{0, 90});
    const QVariant parameter = CommandParameter::FromObject(&preset);
    for (ICommand* command : commands())
        EXPECT_TRUE(command->CanExecute(parameter));

    Lock(*study);
    for (ICommand* command : commands())
        EXPECT_FALSE(command->CanExecute(parameter));
    // Executes although CanExecute has just said no. Were the lock not respected here too, the
    // list would become 0, 10, 90 instead of staying at 10.
    study->HotspotsPresets()->ApplyPresetCmd()->Execute(parameter);
    EXPECT_EQ(study->HotspotDegrees()->Values(), std::vector<double>{10});
}

TEST_F(StudyPresetCommandsTest, EachBodyListFilesAndListsThePresetsOfItsOwnCategory)
{
    auto study = NewStudy<MundaneAspectsStudy>();
    BodySelectionList* inner = study->BodyList(BodyListRole::Inner);
    // The Moon and the Ascendant: the outer list offers only the first.
    inner->SetSelected(QList<int>{RowOf(*inner, 1000), RowOf(*inner, 1)}, true);
    recording.Dialogs->EnterName("Lights");
    Await(study->BodiesPresets(BodyListRole::Inner)->NewPresetCmd()->ExecuteAsync(QVariant()));
    // The same name again on purpose: within the other category it must neither clash with the
    // first preset nor replace it.
    recording.Dialogs->EnterName("Lights");
    Await(study->BodiesPresets(BodyListRole::Outer)->NewPresetCmd()->ExecuteAsync(QVariant()));
    ASSERT_EQ(bodies->Presets().size(), 2) << "one name in two categories is two presets";

    EXPECT_EQ(Names(*study->BodiesPresets(BodyListRole::Inner)->Presets()), QStringList{"Lights"});
    // Falls back to Single when the first row holds no preset. Neither expectation below is
    // Single, so an empty menu fails the comparison instead of dereferencing null.
    auto categoryOf = [](QAbstractItemModel* menu) {
        auto* preset = CommandParameter::ObjectAs<SelectableBodiesPreset>(menu->index(0, 0).data(ObservableListModel::ItemRole));
        return preset ? preset->Category() : BodyListCategory::Single;
    };
    EXPECT_EQ(categoryOf(study->BodiesPresets(BodyListRole::Inner)->Presets()), BodyListCategory::DualInner);
    EXPECT_EQ(categoryOf(study->BodiesPresets(BodyListRole::Outer)->Presets()), BodyListCategory::DualOuter);
    SelectableBodiesPreset* innerLights =
        CommandParameter::ObjectAs<SelectableBodiesPreset>(study->BodiesPresets(BodyListRole::Inner)->Presets()->index(0, 0).data(ObservableListModel::ItemRole));
    ASSERT_NE(innerLights, nullptr);
    // The numbers come out ascending, 1 before 1000, although the rows were ticked with body 1000
    // named first.
    EXPECT_EQ(innerLights->BodyNumbers().value(), (std::vector<int>{1, 1000}));

    // The default mark is one per category: setting the inner one leaves the outer one.
    SelectableBodiesPreset* outerLights =
        CommandParameter::ObjectAs<SelectableBodiesPreset>(study->BodiesPresets(BodyListRole::Outer)->Presets()->index(0, 0).data(ObservableListModel::ItemRole));
    // The outer default is set first, so that setting the inner one afterwards has something it
    // could wrongly take away.
    Await(study->BodiesPresets(BodyListRole::Outer)->SetDefaultPresetCmd()->ExecuteAsync(CommandParameter::FromObject(outerLights)));
    Await(study->BodiesPresets(BodyListRole::Inner)->SetDefaultPresetCmd()->ExecuteAsync(CommandParameter::FromObject(innerLights)));
    EXPECT_TRUE(outerLights->IsDefault());
    EXPECT_TRUE(innerLights->IsDefault());
    Await(study->BodiesPresets(BodyListRole::Inner)->ClearDefaultPresetCmd()->ExecuteAsync(QVariant()));
    EXPECT_FALSE(innerLights->IsDefault());
    EXPECT_TRUE(outerLights->IsDefault());

    // Applying ticks exactly the preset's bodies the list offers.
    BodySelectionList* outer = study->BodyList(BodyListRole::Outer);
    // The case needs a body that the inner list has and the outer one lacks. Without it, the apply
    // below would not show how an unknown number is treated.
    ASSERT_EQ(RowOf(*outer, 1000), -1);
    // These ticks are there to be replaced: applying a preset to a body list sets the selection
    // instead of adding to it.
    outer->SetSelected(QList<int>{0, 2, 3}, true);
    // The inner preset is handed to the outer list's command on purpose. Of its bodies 1 and 1000
    // the outer list offers the first, so exactly body 1 ends up ticked.
    study->BodiesPresets(BodyListRole::Outer)->ApplyPresetCmd()->Execute(CommandParameter::FromObject(innerLights));
    EXPECT_EQ(outer->SelectedNumbers(), std::vector<int>{1});
    EXPECT_TRUE(study->IsDirty());

    // Deleting a preset takes it from its menu only.
    recording.Dialogs->AnswerYesNo(MessageDialogResponse::Yes);
    // innerLights is a raw pointer to the preset deleted here, so nothing below may read it again.
    Await(study->BodiesPresets(BodyListRole::Inner)->DeletePresetCmd()->ExecuteAsync(CommandParameter::FromObject(innerLights)));
    EXPECT_EQ(study->BodiesPresets(BodyListRole::Inner)->Presets()->rowCount(), 0);
    EXPECT_EQ(Names(*study->BodiesPresets(BodyListRole::Outer)->Presets()), QStringList{"Lights"});
}

// One shape of study with the category expected behind each of its body lists. The number of pairs
// is checked too, so a list missing from the table fails the case.
struct CategoryCase {
    const char* Name;
    // Takes the services as an argument because the table is written before the bundle exists; the
    // study is made inside the loop.
    std::function<std::unique_ptr<KindStudyViewModel>(const StudyServices&)> Create;
    std::vector<std::pair<BodyListRole, BodyListCategory>> Lists;
};

// Wraps the kind in a plain function type, so that studies of different kinds fit into one array.
// Each call builds a new model.
template <class Kind>
std::function<std::unique_ptr<KindStudyViewModel>(const StudyServices&)> Maker()
{
    return [](const StudyServices& services) { return StudyKindTable::CreateViewModel(NewModel<Kind>(), services); };
}

TEST_F(StudyPresetCommandsTest, TheListsOfEveryShapeOfStudyServeTheirCategories)
{
    using enum BodyListCategory;
    // Role and category are not the same thing. Inner means DualInner in a study with two moving
    // lists but TripleInner in one with three, and the Transiting list of TransitingAspects is
    // served by Single.
    const CategoryCase cases[] = {
        {"SignIngresses", Maker<SignIngressesStudy>(), {{BodyListRole::Single, Single}}},
        {"MundaneParallels", Maker<MundaneParallelsStudy>(), {{BodyListRole::Inner, DualInner}, {BodyListRole::Outer, DualOuter}}},
        {"Stelliums", Maker<StelliumsStudy>(),
         {{BodyListRole::Inner, TripleInner}, {BodyListRole::Middle, TripleMiddle}, {BodyListRole::Outer, TripleOuter}}},
        {"TransitingAspects", Maker<TransitingAspectsStudy>(), {{BodyListRole::Transiting, Single}, {BodyListRole::Natal, Natal}}},
        {"AspectActivations", Maker<AspectActivationsStudy>(),
         {{BodyListRole::Inner, DualInner}, {BodyListRole::Outer, DualOuter}, {BodyListRole::Natal, Natal}}},
        {"YodActivations", Maker<YodActivationsStudy>(),
         {{BodyListRole::Inner, TripleInner}, {BodyListRole::Middle, TripleMiddle}, {BodyListRole::Outer, TripleOuter},
          {BodyListRole::Natal, Natal}}},
    };
    const StudyServices services = Bundle();
    for (const CategoryCase& each : cases) {
        SCOPED_TRACE(each.Name);
        auto study = each.Create(services);
        EXPECT_EQ(study->BodyLists().size(), each.Lists.size());
        for (const auto& [role, category] : each.Lists) {
            // Both ASSERTs guard the dereference that follows them: a role without a preset set
            // gives null, and so does the cast if the menu is another model.
            ASSERT_NE(study->BodiesPresets(role), nullptr);
            auto* menu = qobject_cast<BodiesPresetFilterModel*>(study->BodiesPresets(role)->Presets());
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->Category(), category);
        }
    }
}

// "Clear Default" of one list clears the default of that list's category only: the figure's
// three lists and an activation's natal list each keep their own default.
TEST_F(StudyPresetCommandsTest, ClearDefaultOfAPatternListClearsOnlyItsOwnCategory)
{
    using enum BodyListRole;
    // The order is part of the check: defaults are cleared in this sequence, and the comparison
    // below relies on it. The roles must stay distinct, because std::find stops at the first
    // match.
    const std::vector<BodyListRole> roles{Inner, Middle, Outer, Natal};
    auto study = NewStudy<YodActivationsStudy>();
    // Looks the preset up anew on each call, through the first row of the role's menu. That is
    // enough because the loop below files one preset per category.
    const auto presetOf = [&study](BodyListRole role) {
        return CommandParameter::ObjectAs<SelectableBodiesPreset>(
            study->BodiesPresets(role)->Presets()->index(0, 0).data(ObservableListModel::ItemRole));
    };
    for (BodyListRole role : roles) {
        study->BodyList(role)->SetSelected(0, true);
        recording.Dialogs->EnterName("Mine");
        Await(study->BodiesPresets(role)->NewPresetCmd()->ExecuteAsync(QVariant()));
        ASSERT_NE(presetOf(role), nullptr);
        Await(study->BodiesPresets(role)->SetDefaultPresetCmd()->ExecuteAsync(CommandParameter::FromObject(presetOf(role))));
    }
    // Four presets all named "Mine" exist side by side, one per category.
    ASSERT_EQ(bodies->Presets().size(), 4);
    for (BodyListRole cleared : roles) {
        SCOPED_TRACE(static_cast<int>(cleared));
        Await(study->BodiesPresets(cleared)->ClearDefaultPresetCmd()->ExecuteAsync(QVariant()));
        for (BodyListRole role : roles) {
            // Compares positions in roles. With Middle cleared (position 1), Inner (0) and Middle
            // count as cleared, while Outer (2) and Natal (3) must still be defaults.
            const bool clearedBefore = std::find(roles.begin(), roles.end(), role) <= std::find(roles.begin(), roles.end(), cleared);
            EXPECT_EQ(presetOf(role)->IsDefault(), !clearedBefore) << static_cast<int>(role);
        }
    }
}

TEST_F(StudyPresetCommandsTest, AnAnglePresetAddsItsValuesAndABrokenOneChangesNothing)
{
    auto study = NewStudy<MundaneArcsStudy>();
    // 400 is a valid arc although it exceeds one turn: an arc has to be greater than 0 and has no
    // bound at 360 as a degree does.
    study->Arcs()->Replace({30, 400});
    study->SetIsDirty(false);
    // Unsorted and with 30 already in the list: applying merges 90, 30, 180 into 30, 400, keeps a
    // single 30 and leaves the values ascending.
    ArcsPreset preset("Quarters", std::vector<double>{90, 30, 180});
    study->ArcsPresets()->ApplyPresetCmd()->Execute(CommandParameter::FromObject(&preset));
    EXPECT_EQ(study->Arcs()->Values(), (std::vector<double>{30, 90, 180, 400}));
    EXPECT_TRUE(study->IsDirty());

    // A new preset takes the whole list as it now stands, including 400, which did not come from
    // the applied preset.
    recording.Dialogs->EnterName("Mine");
    Await(study->ArcsPresets()->NewPresetCmd()->ExecuteAsync(QVariant()));
    ASSERT_EQ(arcs->Presets().size(), 1);
    EXPECT_EQ(arcs->Presets()[0]->Items().value(), (std::vector<double>{30, 90, 180, 400}));

    // The two ways a preset can be unusable: one has no values at all, the other holds a value the
    // rule refuses. In the second, the valid 45 must not be added either, so a preset applies as a
    // whole or not at all.
    const ArcsPreset old("Old", std::nullopt);
    const ArcsPreset broken("Broken", std::vector<double>{45, -1});
    // The order of this pair fixes the order of the notices checked below: index 0 belongs to the
    // old preset, index 1 to the broken one. The const_cast is needed because the array holds
    // pointers to const.
    for (const ArcsPreset* each : {&old, &broken}) {
        study->ArcsPresets()->ApplyPresetCmd()->Execute(CommandParameter::FromObject(const_cast<ArcsPreset*>(each)));
        EXPECT_EQ(study->Arcs()->Values(), (std::vector<double>{30, 90, 180, 400})) << each->Name().toStdString();
    }
    // An ASSERT, because both entries are indexed next.
    ASSERT_EQ(recording.Dialogs->CountOf(DialogKind::Info), 2);
    EXPECT_EQ(recording.Dialogs->CallsOf(DialogKind::Info)[0].Title, "Incompatible Preset");
    // A preset of the present form holding an arc outside the rule is refused with that rule,
    // not called one of an older version.
    EXPECT_EQ(recording.Dialogs->CallsOf(DialogKind::Info)[1].Title, "Preset Not Applied");
    EXPECT_EQ(recording.Dialogs->CallsOf(DialogKind::Info)[1].Message.toStdString(),
              "An arc is greater than 0, not -1.\n\nThe preset \"Broken\" holds it: replace or delete the preset.");
}

// A study stored with angles outside one turn, then an angle preset applied to it.
struct StoredAnglesCase {
    const char* Name;
    // Builds the model with its angles already in place, before a view model exists for it.
    std::function<std::shared_ptr<EventGeneratorStudy>()> Stored;
    std::function<void(KindStudyViewModel&)> Apply;
    // Picks the list to compare, since degrees, aspects and arcs sit behind different accessors.
    std::function<DegreeListModel*(KindStudyViewModel&)> List;
    // The list after the apply, in list order. For a refused preset these are the stored values in
    // their stored order, not sorted.
    std::vector<double> Expected;
    // The list holds a value it refuses: the preset is not applied, and the user is told of that
    // value in its rule's words; empty: the preset is applied.
    const char* Told;
};

// Writes the values straight into the model's field through a member pointer. That bypasses the
// list model and its rule, which is how values such as 370 or -5 get into a study here.
template <class Kind>
std::function<std::shared_ptr<EventGeneratorStudy>()> StoredWith(std::vector<double> Kind::*member, std::vector<double> values)
{
    return [member, values] {
        auto model = NewModel<Kind>();
        (*model).*member = values;
        return model;
    };
}

// Deduces the preset type from the accessor, so the table names just the accessor and the values.
// The preset is a local of the lambda, so the command has to be finished with it when Execute
// returns.
template <class Preset>
std::function<void(KindStudyViewModel&)> ApplyOf(PresetCommandSet<Preset>* (KindStudyViewModel::*set)() const,
                                                 std::vector<double> values)
{
    return [set, values](KindStudyViewModel& study) {
        Preset preset("Mine", values);
        (study.*set)()->ApplyPresetCmd()->Execute(CommandParameter::FromObject(&preset));
    };
}

// A stored value outside the rule is not folded into one turn to meet the preset's (a stored
// 370 is no 10): the list is left as it was, and the notice names that value in the rule's
// words, not the preset (which is sound), never an error. A value stored twice is met once.
TEST_F(StudyPresetCommandsTest, AnAnglePresetLeavesAStoredValueOutsideTheRuleAsItIs)
{
    using VM = KindStudyViewModel;
    // Most preset values here are what folding would make of the stored ones: 370 - 360 = 10, -350
    // + 360 = 10, 730 - 720 = 10, 360 - 360 = 0 and 450 - 360 = 90. Folding would thus shrink or
    // change the list. With two values out of range, as in 730 and 360, the notice names the
    // first.
    const StoredAnglesCase cases[] = {
        {"HotspotTransitsPastOneTurn", StoredWith(&HotspotTransitsStudy::HotspotDegrees, {370, 20}),
         ApplyOf(&VM::HotspotsPresets, {10}), [](VM& s) { return s.HotspotDegrees(); }, {370, 20},
         "A degree is at least 0 and less than 360, not 370."},
        {"StationHotspotsBelowZero", StoredWith(&StationHotspotsStudy::HotspotDegrees, {-350, 20}),
         ApplyOf(&VM::HotspotsPresets, {10, 200}), [](VM& s) { return s.HotspotDegrees(); }, {-350, 20},
         "A degree is at least 0 and less than 360, not -350."},
        {"SolarEclipseHotspotsTwoTurns", StoredWith(&SolarEclipseHotspotsStudy::HotspotDegrees, {730, 360}),
         ApplyOf(&VM::HotspotsPresets, {0, 10}), [](VM& s) { return s.HotspotDegrees(); }, {730, 360},
         "A degree is at least 0 and less than 360, not 730."},
        {"LunarEclipseHotspotsStoredTwice", StoredWith(&LunarEclipseHotspotsStudy::HotspotDegrees, {45, 45}),
         ApplyOf(&VM::HotspotsPresets, {90}), [](VM& s) { return s.HotspotDegrees(); }, {45, 90}, ""},
        {"MundaneAspectsPastOneTurn", StoredWith(&MundaneAspectsStudy::Aspects, {450, 0}),
         ApplyOf(&VM::AspectsPresets, {90, 180}), [](VM& s) { return s.Aspects(); }, {450, 0},
         "A degree is at least 0 and less than 360, not 450."},
        {"ArcsStoredBelowZero", StoredWith(&MundaneArcsStudy::Arcs, {-5, 30}), ApplyOf(&VM::ArcsPresets, {45}),
         [](VM& s) { return s.Arcs(); }, {-5, 30}, "An arc is greater than 0, not -5."},
    };
    for (const StoredAnglesCase& each : cases) {
        SCOPED_TRACE(each.Name);
        // New recording services for each case keep the dialog count at what this one apply
        // caused. No preset managers are put into the bundle, as applying does not need them.
        RecordingServices fresh;
        StudyServices services = fresh.Bundle();
        auto study = StudyKindTable::CreateViewModel(each.Stored(), services);
        ErrorSinkRecorder errors;
        each.Apply(*study);
        EXPECT_EQ(each.List(*study)->Values(), each.Expected);
        // The streamed text is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.Errors().empty()) << errors.Errors().front().Message.toStdString();
        const bool refused = std::string(each.Told) != "";
        EXPECT_EQ(fresh.Dialogs->CountOf(DialogKind::Info), refused ? 1 : 0);
        // The count is tested again because the EXPECT above does not stop the case, and index 0
        // must exist.
        if (refused && fresh.Dialogs->CountOf(DialogKind::Info) == 1) {
            const DialogCall told = fresh.Dialogs->CallsOf(DialogKind::Info)[0];
            EXPECT_EQ(told.Title, "Preset Not Applied");
            // Compares the beginning only: the rule's sentence comes first and the message may go
            // on with advice.
            EXPECT_TRUE(told.Message.startsWith(QString::fromUtf8(each.Told))) << told.Message.toStdString();
        }
    }
}

TEST_F(StudyPresetCommandsTest, AFilterPresetStoresAndSetsTheStudysScript)
{
    auto study = NewStudy<SignIngressesStudy>();
    study->SetFilterScript("Moon.Latitude > 0");
    recording.Dialogs->EnterName("North");
    Await(study->FilterScriptPresets()->NewPresetCmd()->ExecuteAsync(QVariant()));
    ASSERT_EQ(filters->Presets().size(), 1);
    EXPECT_EQ(filters->Presets()[0]->FilterScript(), "Moon.Latitude > 0");

    // Emptied first, so that the script found afterwards can only have come from the preset.
    study->SetFilterScript("");
    study->FilterScriptPresets()->ApplyPresetCmd()->Execute(CommandParameter::FromObject(filters->Presets()[0].get()));
    EXPECT_EQ(study->FilterScript(), "Moon.Latitude > 0");
    EXPECT_TRUE(study->IsEventFilterPopulated());
}

TEST_F(StudyPresetCommandsTest, WithoutStoredPresetsOnlyApplyIsOffered)
{
    // Uses the bundle of the recording services directly, without the fixture's managers, so the
    // study has nowhere to file presets.
    auto study = StudyKindTable::CreateViewModel(NewModel<HotspotTransitsStudy>(), recording.Bundle());
    // Two kinds of absence are told apart: a kind without an aspect list has no set at all, while
    // a missing manager leaves the set in place with a null menu.
    auto* set = study->AspectsPresets();
    EXPECT_EQ(set, nullptr) << "the kind has no aspect list";
    auto* hotspotPresets = study->HotspotsPresets();
    ASSERT_NE(hotspotPresets, nullptr);
    EXPECT_EQ(hotspotPresets->Presets(), nullptr);
    EXPECT_FALSE(hotspotPresets->NewPresetCmd()->CanExecute(QVariant()));
    HotspotsPreset preset("Cardinal", std::vector<double>{0, 90});
    // Applying needs just the preset passed in, not a manager, and so stays available where filing
    // a new one is not.
    EXPECT_TRUE(hotspotPresets->ApplyPresetCmd()->CanExecute(CommandParameter::FromObject(&preset)));
    hotspotPresets->ApplyPresetCmd()->Execute(CommandParameter::FromObject(&preset));
    EXPECT_EQ(study->HotspotDegrees()->Values(), (std::vector<double>{0, 90}));
}

}  // namespace
}  // namespace orbalt::test
