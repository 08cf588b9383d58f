/*
 * Creates studies through NewStudyCommandManager against a test workspace, presets held in memory
 * and services that record dialogs and status texts. The parameterized test runs once per row of
 * the Kinds table: it creates the kind, compares its settings with the defaults, generates a month
 * of events, then writes the study as a document and reads it back. The plain tests cover the list
 * of kinds, presets that are absent, overriding or refused, the timeline, the workspace lock and
 * the natal record. The catalogue shares the fixture's presets object, so a preset set after the
 * fixture is built still counts for the next CreateStudy.
 */
#include <gtest/gtest.h>

#include "support/Await.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "documents/StudyEntryJson.h"
#include "viewmodels/KindStudyViewModel.h"
#include "viewmodels/StudyKindTable.h"
#include "models/StudyKind.h"
#include "base/Errors.h"
#include "workspace/NewStudyCommandManager.h"
#include "workspace/StudyTestSupport.h"
#include "workspace/TimelineStudyViewModel.h"

namespace orbalt::test {
namespace {

// Gives one zone whatever the coordinates, so the built-in defaults come out the same on every
// machine without real zone data.
class NewYorkZone final : public ITimeZoneLookup {
public:
    std::string ZoneIdOf(double, double) const override { return "America/New_York"; }
};

// What each kind takes from the defaults beyond the place, ephemeris and dates: its natal
// chart, its orbs (A aspect, T transit, O orb; each at the defaults' 3 degrees).
struct KindCase {
    // Passed to CreateStudy and also used as the test's name suffix, so it must be unique in the
    // table and hold only letters, digits or underscores, as GoogleTest requires.
    const char* TypeName;
    const char* DefaultName;
    bool Natal;
    // Each letter is looked for on its own, so their order carries no meaning: "TO" expects a
    // transit orb and an orb, and no aspect orb.
    const char* Orbs;
};

// ListsEveryGeneratorKindOnce compares this table's length and names with the catalogue's own
// list, so a kind added to the catalogue needs a row here too.
const KindCase Kinds[] = {
    {"MundaneStationsStudy", "Mundane Stations", false, ""},
    {"NodalTransitsStudy", "Nodal Transits", false, ""},
    {"LatitudeExtremaStudy", "Latitude Extrema", false, ""},
    {"SpeedExtremaStudy", "Speed Extrema", false, ""},
    {"SolarLimitTransitsStudy", "Solar Limit Transits", false, ""},
    {"HeliacalPhenomenonStudy", "Heliacal Phenomenon", false, ""},
    {"MaximumElongationsStudy", "Maximum Elongations", false, ""},
    {"MundaneAspectsStudy", "Mundane Aspects", false, ""},
    {"AspectHotspotsStudy", "Aspect Hotspots", false, "T"},
    {"LunarPhasesStudy", "Lunar Phases", false, ""},
    {"GrandTrinesStudy", "Grand Trines", false, "A"},
    {"StelliumsStudy", "Stelliums", false, "A"},
    {"TSquaresStudy", "T-Squares", false, "A"},
    {"YodsStudy", "Yods", false, "A"},
    {"TransitingAspectsStudy", "Transiting Aspects", true, "T"},
    {"TransitingParallelsStudy", "Transiting Parallels", true, ""},
    {"StationActivationsStudy", "Station Activations", true, "T"},
    {"HouseIngressesStudy", "House Ingresses", true, ""},
    {"AspectActivationsStudy", "Aspect Activations", true, "T"},
    {"ConjunctionActivationsStudy", "Conjunction Activations", true, "T"},
    {"ParallelActivationsStudy", "Parallel Activations", true, "T"},
    {"TransitingMidpointParallelsStudy", "Transiting Midpoint Parallels", true, "TO"},
    {"GrandTrineActivationsStudy", "Grand Trine Activations", true, "AT"},
    {"StelliumActivationsStudy", "Stellium Activations", true, "AT"},
    {"TSquareActivationsStudy", "T-Square Activations", true, "AT"},
    {"YodActivationsStudy", "Yod Activations", true, "AT"},
    {"SignIngressesStudy", "Sign Ingresses", false, ""},
    {"HotspotTransitsStudy", "Hotspot Transits", false, ""},
    {"StationHotspotsStudy", "Station Hotspots", false, "T"},
    {"MundaneArcsStudy", "Mundane Arcs", false, ""},
    {"RetrogradeCyclesStudy", "Retrograde Cycles", false, ""},
    {"InferiorPlanetaryCyclesStudy", "Inferior Planetary Cycles", false, ""},
    {"SuperiorPlanetaryCyclesStudy", "Superior Planetary Cycles", false, ""},
    {"SolarEclipsesStudy", "Solar Eclipses", false, ""},
    {"LunarEclipsesStudy", "Lunar Eclipses", false, ""},
    {"SolarEclipseHotspotsStudy", "Solar Eclipse Hotspots", false, "T"},
    {"LunarEclipseHotspotsStudy", "Lunar Eclipse Hotspots", false, "T"},
    {"SolarEclipseActivationsStudy", "Solar Eclipse Activations", true, "T"},
    {"LunarEclipseActivationsStudy", "Lunar Eclipse Activations", true, "T"},
    {"MundaneParallelsStudy", "Mundane Parallels", false, ""},
    {"BalancedParallelsStudy", "Balanced Parallels", false, "O"},
    {"MidpointParallelsStudy", "Midpoint Parallels", false, "O"},
};

// Shared setup for the parameterized and the plain tests. GoogleTest builds it anew for each test,
// so studies, dialogs and statuses never carry over from one to the next.
class NewStudyCommandManagerTest : public ::testing::Test {
protected:
    NewStudyCommandManagerTest()
    {
        EnsurePool();
        // The defaults are in place before the catalogue is built and before any study is created
        // from them.
        workspace.Defaults = DefaultSettingsModel::BuiltIn(NewYorkZone());
        catalogue = std::make_unique<NewStudyCommandManager>(workspace, presets, recording.Bundle());
    }

    RecordingServices recording;
    TestWorkspace workspace;
    // Held by shared pointer because the catalogue gets the same object: what a test assigns here
    // later is what the catalogue reads.
    std::shared_ptr<TestDefaultPresets> presets = std::make_shared<TestDefaultPresets>();
    // Declared last and so destroyed first, before the workspace and the services that were handed
    // to its constructor.
    std::unique_ptr<NewStudyCommandManager> catalogue;
};

// Adds the parameter to the same fixture, so the TEST_F cases can use the plain one without
// needing a row.
class NewStudyCommandManagerKindTest : public NewStudyCommandManagerTest, public ::testing::WithParamInterface<KindCase> {};

// The order of the steps matters: the settings are compared while still untouched, then the end
// date is shortened for the run, and the document is written last so that it holds the generated
// events.
TEST_P(NewStudyCommandManagerKindTest, CreatesTheKindFromTheDefaultsAndRunsIt)
{
    const KindCase& c = GetParam();
    // Default presets for every list, so that every kind can run.
    const std::vector<int> bodies{0, 1, 2, 3, 4, 5, 6, 7};
    // Each category gets the same bodies, so this test cannot tell which preset filled which list;
    // it needs only that no list is left empty.
    for (auto category : {BodyPresetCategory::Single, BodyPresetCategory::DualInner, BodyPresetCategory::DualOuter,
                          BodyPresetCategory::TripleInner, BodyPresetCategory::TripleMiddle,
                          BodyPresetCategory::TripleOuter, BodyPresetCategory::Natal})
        presets->Bodies[category] = bodies;
    presets->Aspects = std::vector<double>{0, 90, 180};
    presets->Hotspots = std::vector<double>{0, 90};
    presets->Arcs = std::vector<double>{30};

    KindStudyViewModel* study = catalogue->CreateStudy(c.TypeName);

    // Fatal, because the checks that follow make sense only if the study was really added to the
    // workspace.
    ASSERT_EQ(workspace.Studies().size(), 1u);
    EXPECT_EQ(workspace.Selected, study);
    EXPECT_TRUE(workspace.Dirty);
    EXPECT_EQ(recording.Statuses->back(), "Study Created");
    EXPECT_EQ(study->Name(), c.DefaultName);
    EXPECT_TRUE(study->IsDirty());
    EXPECT_FALSE(study->IsLocked());
    EXPECT_EQ(study->Location().Name(), workspace.Defaults.Location.Name());
    EXPECT_EQ(study->ZodiacSystem(), ZodiacSystem::Tropical);
    EXPECT_EQ(study->CoordinateOrigin(), CoordinateOrigin::Geocentric);
    // The solar limit transits are the one row expected in the equatorial plane; the rest take the
    // ecliptic.
    EXPECT_EQ(study->ReferencePlane(), std::string(c.TypeName) == "SolarLimitTransitsStudy" ? ReferencePlane::Equatorial
                                                                                          : ReferencePlane::Ecliptic);
    // The defaults span thirty years, which is why the run below cuts the end date to one month
    // after the start.
    EXPECT_EQ(study->StartDateTime(), Local(2000, 1, 1));
    EXPECT_EQ(study->EndDateTime(), Local(2030, 1, 1));
    EXPECT_EQ(study->FilterScript(), "");
    EXPECT_EQ(study->IsNatal(), c.Natal);
    if (c.Natal) {
        // Fatal, since the date and time below are read from this record.
        ASSERT_TRUE(study->HasNatalRecord());
        EXPECT_EQ(study->NatalDate(), Local(1776, 7, 4));
        EXPECT_EQ(study->NatalTime(), std::chrono::hours(11));
    }
    // For "AT", find gives 0 for A and 1 for T, and npos for O, so the aspect and transit orbs
    // must exist and the third must not. The three comparisons check absence as well as presence.
    const std::string orbs = c.Orbs;
    EXPECT_EQ(study->HasOrb(OrbRole::Aspect), orbs.find('A') != std::string::npos);
    EXPECT_EQ(study->HasOrb(OrbRole::Transit), orbs.find('T') != std::string::npos);
    EXPECT_EQ(study->HasOrb(OrbRole::Orb), orbs.find('O') != std::string::npos);
    // The value is read only where the role exists; a wrong absence has already been caught by the
    // HasOrb check above.
    if (study->HasOrb(OrbRole::Aspect)) {
        EXPECT_EQ(study->AspectOrb(), 3.0);
    }
    if (study->HasOrb(OrbRole::Transit)) {
        EXPECT_EQ(study->TransitOrb(), 3.0);
    }
    if (study->HasOrb(OrbRole::Orb)) {
        EXPECT_EQ(study->Orb(), 3.0);
    }
    if (study->HasStartTime()) {
        EXPECT_EQ(study->StartTime(), std::chrono::hours(12));
    }
    // Null for a kind without eclipse types. Where the list exists, a new study starts with each
    // type ticked, so the ticked count equals the length of the list.
    if (study->EclipseTypeSelections()) {
        EXPECT_EQ(study->EclipseTypeSelections()->SelectedValues().size(),
                  static_cast<std::size_t>(study->EclipseTypeSelections()->Count()));
    }
    // Null for a kind that has no aspects; otherwise the list must hold the preset's values in the
    // preset's order.
    if (study->Aspects()) {
        EXPECT_EQ(study->Aspects()->Values(), (std::vector<double>{0, 90, 180}));
    }
    ASSERT_TRUE(study->IsParametersDefined()) << "the default presets make every kind ready";

    // A month of the kind's search on the real engine.
    study->SetEndDateTime(Local(2000, 2, 1));
    Await(study->GenerateEventsCmd()->ExecuteAsync(QVariant()));
    // GoogleTest evaluates the text after << only when the check fails, and a failure here means
    // at least one dialog was recorded, so back() has an element to read.
    EXPECT_EQ(recording.Dialogs->CountOf(DialogKind::Error), 0)
        << recording.Dialogs->Calls().back().Message.toStdString();
    EXPECT_EQ(recording.Statuses->back(), "Generation Complete");
    EXPECT_TRUE(study->IsRunComplete());
    // The view model's event list must show as many events as the model holds after the run,
    // including when the month yields none.
    EXPECT_EQ(study->Events()->Count(), static_cast<int>(study->Model().Events().size()));

    // Saved through the documents layer and read back, the study is the same.
    study->DataGridLayout().Assign({{"DateTime", 1, true}, {"EventTypeName", 0, false}});
    const GridLayoutRecord layout = study->DataGridLayoutRecord();
    // The cast is unchecked and holds because each row of the table names an event-generating
    // kind.
    auto& model = static_cast<EventGeneratorStudy&>(study->Model());
    const std::string saved = StudyEntryJson::WriteDocument(model, &layout);
    StudyEntry entry = StudyEntryJson::ReadDocument(saved);
    // Checked before the pointer is moved into the new view model; afterwards entry.Study must not
    // be used, while entry.DataGridLayout still is.
    ASSERT_TRUE(entry.Study);
    EXPECT_EQ(entry.ViewModelType, study->ViewModelName().toStdString());
    std::unique_ptr<KindStudyViewModel> read =
        StudyKindTable::CreateViewModel(std::shared_ptr<EventGeneratorStudy>(std::move(entry.Study)), recording.Bundle());
    read->LoadDataGridLayout(entry.DataGridLayout);
    // Loading the stored layout must not count as a change by the user.
    EXPECT_FALSE(read->IsDirty());
    // A study read with events is locked with its run complete; one without is open.
    EXPECT_EQ(read->IsLocked(), study->Events()->Count() > 0);
    EXPECT_EQ(read->Events()->Count(), study->Events()->Count());
    const GridLayoutRecord readLayout = read->DataGridLayoutRecord();
    // Writing the read study again must give the same text character for character. This covers
    // whatever the writer puts out, without naming each field, so a value lost or altered in
    // reading shows here.
    EXPECT_EQ(StudyEntryJson::WriteDocument(static_cast<EventGeneratorStudy&>(read->Model()), &readLayout), saved);
}

// Names each instance after its kind instead of a bare index, so a failing row can be seen and
// filtered by name.
INSTANTIATE_TEST_SUITE_P(AllKinds, NewStudyCommandManagerKindTest, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.TypeName); });

TEST_F(NewStudyCommandManagerTest, ListsEveryGeneratorKindOnce)
{
    // Equal lengths together with a match for each distinct name below mean that the catalogue has
    // no extra and no repeated row.
    ASSERT_EQ(NewStudyCommandManager::Kinds().size(), std::size(Kinds));
    for (const KindCase& c : Kinds) {
        // Begin and end come from separate calls to Kinds(), so the search relies on each call
        // giving the same sequence.
        const auto found = std::find_if(NewStudyCommandManager::Kinds().begin(), NewStudyCommandManager::Kinds().end(),
                                        [&c](const StudyKindEntry& entry) { return entry.TypeName == c.TypeName; });
        ASSERT_NE(found, NewStudyCommandManager::Kinds().end()) << c.TypeName;
        EXPECT_EQ(found->DefaultName, c.DefaultName);
    }
}

// The catalogue has its row for every event-generating kind of the kinds' list: each is
// created as its own kind, under its command's name.
TEST_F(NewStudyCommandManagerTest, EveryKindOfTheListHasItsCatalogueRow)
{
    for (const StudyKind& kind : StudyKind::GeneratorKinds()) {
        // Starts as null so that, if CreateStudy throws, the fatal check below ends the test
        // before the pointer is used.
        KindStudyViewModel* study = nullptr;
        EXPECT_NO_THROW(study = catalogue->CreateStudy(QString::fromStdString(kind.ModelTypeName()))) << kind.Stem;
        ASSERT_NE(study, nullptr) << kind.Stem;
        // Compared by address: the study must refer to the very entry of the list, not to an equal
        // copy.
        EXPECT_EQ(&study->Kind(), &kind);
        const auto listed = std::find_if(NewStudyCommandManager::Kinds().begin(), NewStudyCommandManager::Kinds().end(),
                                         [&kind](const StudyKindEntry& entry) {
                                             return entry.CommandName.toStdString() == kind.CommandName();
                                         });
        EXPECT_NE(listed, NewStudyCommandManager::Kinds().end()) << kind.Stem;
    }
    // The timeline has its own method, CreateTimelineStudy, so its name is refused here just like
    // a name that does not exist.
    EXPECT_THROW(catalogue->CreateStudy(QStringLiteral("TimelineStudy")), ArgumentError);
    EXPECT_THROW(catalogue->CreateStudy(QStringLiteral("NoSuchStudy")), ArgumentError);
}

TEST_F(NewStudyCommandManagerTest, WithoutDefaultPresetsAStudyHasNothingTickedAndCannotRun)
{
    KindStudyViewModel* study = catalogue->CreateStudy("GrandTrinesStudy");
    // The orb comes from the workspace defaults and not from a preset, so it is set even though no
    // body is ticked.
    EXPECT_EQ(study->AspectOrb(), 3.0);
    for (BodySelectionList* list : study->BodyLists())
        EXPECT_TRUE(list->SelectedNumbers().empty());
    EXPECT_FALSE(study->IsParametersDefined());
}

TEST_F(NewStudyCommandManagerTest, ADefaultEphemerisPresetOverridesTheDefaultPlace)
{
    // The zodiac, origin and plane all differ from what a study takes from the built-in defaults,
    // so a setting left at its default cannot pass for the preset's.
    presets->Ephemeris = EphemerisSettings{Location("London", "Europe/London", 51.5, -0.12, 0), ZodiacSystem::Sidereal,
                                           CoordinateOrigin::Heliocentric, ReferencePlane::Equatorial};
    KindStudyViewModel* aspects = catalogue->CreateStudy("MundaneAspectsStudy");
    EXPECT_EQ(aspects->Location().Name(), "London");
    EXPECT_EQ(aspects->ZodiacSystem(), ZodiacSystem::Sidereal);
    EXPECT_EQ(aspects->CoordinateOrigin(), CoordinateOrigin::Heliocentric);
    // A kind without the heliocentric origin takes the geocentric one.
    KindStudyViewModel* stations = catalogue->CreateStudy("MundaneStationsStudy");
    EXPECT_EQ(stations->CoordinateOrigin(), CoordinateOrigin::Geocentric);
}

TEST_F(NewStudyCommandManagerTest, ADefaultAspectsPresetKeepsItsOrderAndABrokenOneIsReportedButTheStudyIsMade)
{
    // Deliberately not ascending: a list that sorted its values would give 0, 90, 180 and fail.
    presets->Aspects = std::vector<double>{90, 0, 180};
    EXPECT_EQ(catalogue->CreateStudy("MundaneAspectsStudy")->Aspects()->Values(), (std::vector<double>{90, 0, 180}));

    // The repeated 90 makes the list refuse the preset. The study must still be created and named,
    // with the refusal reported to the user.
    presets->Aspects = std::vector<double>{90, 90};
    KindStudyViewModel* study = catalogue->CreateStudy("MundaneAspectsStudy");
    EXPECT_EQ(study->Name(), "Mundane Aspects");
    // Two, because the study made from the ordered preset above is still in the workspace.
    EXPECT_EQ(workspace.Studies().size(), 2u);
    // Runs pending events first, so that a report queued on the event loop has arrived before the
    // dialogs are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(recording.Dialogs->CountOf(DialogKind::Error), 1);
    const DialogCall call = recording.Dialogs->CallsOf(DialogKind::Error).front();
    EXPECT_EQ(call.Title, "Error");
    // Only the fixed opening is compared; the reason that follows the line break is left free.
    EXPECT_TRUE(call.Message.startsWith("An error occurred while assigning the aspects from the default preset:\r\n"));
}

TEST_F(NewStudyCommandManagerTest, ANewTimelineListsTheStudiesAndIsNotDirty)
{
    // With one study made first, a count of 1 shows both that the timeline lists the existing
    // study and that it does not list itself.
    catalogue->CreateStudy("SignIngressesStudy");
    TimelineStudyViewModel* timeline = catalogue->CreateTimelineStudy();
    EXPECT_EQ(timeline->Name(), "Timeline");
    EXPECT_FALSE(timeline->IsDirty());
    EXPECT_EQ(timeline->SelectableStudies()->Count(), 1);
    EXPECT_FALSE(timeline->LoadEventsCmd()->CanExecute(QVariant()));
    EXPECT_EQ(workspace.Selected, timeline);
}

TEST_F(NewStudyCommandManagerTest, NoStudyIsCreatedWhileTheWorkspaceIsLocked)
{
    // The same catalogue answers differently as the flag changes, so the lock has to be read at
    // each call and not remembered from construction.
    workspace.Locked = true;
    EXPECT_FALSE(catalogue->CanExecuteNewStudyCmd());
    workspace.Locked = false;
    EXPECT_TRUE(catalogue->CanExecuteNewStudyCmd());
}

TEST_F(NewStudyCommandManagerTest, ANatalStudyKeepsItsOwnCopyOfTheNatalRecord)
{
    KindStudyViewModel* study = catalogue->CreateStudy("TransitingAspectsStudy");
    // Changes the defaults after the study exists; a study that shared the record instead of
    // copying it would show the new name.
    workspace.Defaults.NatalRecord.SetName("Changed later");
    EXPECT_NE(study->NatalRecordText(), "Changed later");
}

}  // namespace
}  // namespace orbalt::test
