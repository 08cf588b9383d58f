/*
 * Checks the descriptions that the study forms are built from against what the event factories and
 * the view models report. A table gives each kind's stem, factory and first visible headers, and a
 * parameterised fixture looks up the description by stem and runs five tests on each row. The
 * column tests match columns to the factory's metrics by position, while the list and setting
 * tests build a view model and compare what it has with what the form shows. Two plain tests then
 * cover the setting rows and the registration of the forms with a selector.
 */
#include <functional>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "Views/Forms/StudyFormDescriptions.h"
#include "Views/Forms/StudyForms.h"
#include "Views/StudyDataTemplateSelector.h"
#include "models/StudyKind.h"
#include "viewmodels/StudyKindTable.h"
#include "events/factories/AspectActivationEventFactory.h"
#include "events/factories/AspectHotspotEventFactory.h"
#include "events/factories/BalancedParallelEventFactory.h"
#include "events/factories/ConjunctionActivationEventFactory.h"
#include "events/factories/GrandTrineActivationEventFactory.h"
#include "events/factories/GrandTrineEventFactory.h"
#include "events/factories/HeliacalPhenomenonEventFactory.h"
#include "events/factories/HotspotTransitEventFactory.h"
#include "events/factories/HouseIngressEventFactory.h"
#include "events/factories/InferiorPlanetaryCycleEventFactory.h"
#include "events/factories/LatitudeExtremumEventFactory.h"
#include "events/factories/LunarEclipseActivationEventFactory.h"
#include "events/factories/LunarEclipseEventFactory.h"
#include "events/factories/LunarEclipseHotspotEventFactory.h"
#include "events/factories/LunarPhaseEventFactory.h"
#include "events/factories/MaximumElongationEventFactory.h"
#include "events/factories/MidpointParallelEventFactory.h"
#include "events/factories/MundaneArcEventFactory.h"
#include "events/factories/MundaneAspectEventFactory.h"
#include "events/factories/MundaneParallelEventFactory.h"
#include "events/factories/MundaneStationEventFactory.h"
#include "events/factories/NodalTransitEventFactory.h"
#include "events/factories/ParallelActivationEventFactory.h"
#include "events/factories/RetrogradeCycleEventFactory.h"
#include "events/factories/SignIngressEventFactory.h"
#include "events/factories/SolarEclipseActivationEventFactory.h"
#include "events/factories/SolarEclipseEventFactory.h"
#include "events/factories/SolarEclipseHotspotEventFactory.h"
#include "events/factories/SolarLimitTransitEventFactory.h"
#include "events/factories/SpeedExtremumEventFactory.h"
#include "events/factories/StationActivationEventFactory.h"
#include "events/factories/StationHotspotEventFactory.h"
#include "events/factories/StelliumActivationEventFactory.h"
#include "events/factories/StelliumEventFactory.h"
#include "events/factories/SuperiorPlanetaryCycleEventFactory.h"
#include "events/factories/TSquareActivationEventFactory.h"
#include "events/factories/TSquareEventFactory.h"
#include "events/factories/TransitingAspectEventFactory.h"
#include "events/factories/TransitingMidpointParallelEventFactory.h"
#include "events/factories/TransitingParallelEventFactory.h"
#include "events/factories/YodActivationEventFactory.h"
#include "events/factories/YodEventFactory.h"
#include "models/StudyKinds.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

// Builds the factory only when a test asks for its metrics, so the table below holds plain
// functions and constructs no factory before the tests run. The factory is a temporary that ends
// with the return statement, which is why the metrics go back by value.
template <class Factory>
std::vector<EventMetric> MetricsOf(ReferencePlane plane)
{
    return Factory(plane).Metrics();
}

// Each form's kind and the factory that fills its events' metrics.
struct FormCase {
    // Serves twice: SetUp looks up the description by it, and CaseName makes it the name of the
    // test. GoogleTest wants such names to be non-empty, unique and made of letters, digits and
    // underscores, so a second row with the same stem is refused when the tests are registered.
    const char* Stem;
    // Takes the plane because the headers are compared separately for each plane.
    std::function<std::vector<EventMetric>(ReferencePlane)> Metrics;
    // Whether the grid shows the event type's name after the time.
    bool HasEventTypeColumn;
    // The headers shown before any layout is applied.
    QStringList Visible;
};

// A figure's three bodies with their signs and separations; an activation adds the natal body.
const QStringList FigureColumns{"Date Time", "Body1", "Body1 Sign", "Separation Body(1-2)", "Body2", "Body2 Sign",
                                "Separation Body(2-3)", "Body3", "Body3 Sign", "Separation Body(3-1)"};
// Must stay below FigureColumns, and both must stay above Cases: objects at namespace scope in one
// source file are initialised from top to bottom, so a list used before its definition would not
// be constructed yet. The sum is the ten figure headers followed by the two natal ones, twelve in
// all.
const QStringList ActivationColumns = FigureColumns + QStringList{"Natal Body", "Natal Body Sign"};

// Has one row for each of the 42 kinds that the last test counts, so a new kind needs a row here
// as well as a higher count there. The headers stand in display order and leave out columns that
// the form has but hides at first, such as the event interval. Where the flag is true, "Event
// Type" is the second header and the metrics start at column 2; otherwise they start at column 1.
const FormCase Cases[] = {
    {"MundaneStations", MetricsOf<MundaneStationEventFactory>, true, {"Date Time", "Event Type", "Body", "Body Sign"}},
    {"NodalTransits", MetricsOf<NodalTransitEventFactory>, true, {"Date Time", "Event Type", "Body", "Body Sign"}},
    {"LatitudeExtrema", MetricsOf<LatitudeExtremumEventFactory>, true,
     {"Date Time", "Event Type", "Body", "Body Sign", "Body Latitude"}},
    {"SpeedExtrema", MetricsOf<SpeedExtremumEventFactory>, true,
     {"Date Time", "Event Type", "Body", "Body Sign", "Body Speed"}},
    {"SolarLimitTransits", MetricsOf<SolarLimitTransitEventFactory>, true,
     {"Date Time", "Event Type", "Body", "Body Sign", "Body Latitude"}},
    {"HeliacalPhenomenon", MetricsOf<HeliacalPhenomenonEventFactory>, true,
     {"Date Time", "Event Type", "Body", "Body Sign", "Body Latitude"}},
    {"MaximumElongations", MetricsOf<MaximumElongationEventFactory>, true,
     {"Date Time", "Event Type", "Body", "Body Sign", "Elongation", "Sun Sign"}},
    {"MundaneAspects", MetricsOf<MundaneAspectEventFactory>, false,
     {"Date Time", "Inner Body", "Inner Body Sign", "Phase", "Separation", "Outer Body", "Outer Body Sign"}},
    {"AspectHotspots", MetricsOf<AspectHotspotEventFactory>, false,
     {"Date Time", "Inner Body", "Inner Body Sign", "Phase", "Separation", "Outer Body", "Outer Body Sign",
      "Hotspot Sign"}},
    {"LunarPhases", MetricsOf<LunarPhaseEventFactory>, false,
     {"Date Time", "Moon Sign", "Phase", "Separation", "Sun Sign", "Illum %", "Apparent Diameter",
      "Apparent Magnitude", "Moon Type", "Moon Name"}},
    {"GrandTrines", MetricsOf<GrandTrineEventFactory>, false, FigureColumns},
    {"Stelliums", MetricsOf<StelliumEventFactory>, false, FigureColumns},
    {"TSquares", MetricsOf<TSquareEventFactory>, false, FigureColumns},
    {"Yods", MetricsOf<YodEventFactory>, false, FigureColumns},
    {"GrandTrineActivations", MetricsOf<GrandTrineActivationEventFactory>, false, ActivationColumns},
    {"StelliumActivations", MetricsOf<StelliumActivationEventFactory>, false, ActivationColumns},
    {"TSquareActivations", MetricsOf<TSquareActivationEventFactory>, false, ActivationColumns},
    {"YodActivations", MetricsOf<YodActivationEventFactory>, false, ActivationColumns},
    {"SolarEclipses", MetricsOf<SolarEclipseEventFactory>, false,
     {"Date Time", "Eclipse Type", "Saros Series", "Member Number", "Eclipse Sign"}},
    {"LunarEclipses", MetricsOf<LunarEclipseEventFactory>, false,
     {"Date Time", "Eclipse Type", "Saros Series", "Member Number", "Eclipse Sign"}},
    {"SolarEclipseHotspots", MetricsOf<SolarEclipseHotspotEventFactory>, false,
     {"Date Time", "Eclipse Type", "Saros Series", "Member Number", "Eclipse Sign", "Hotspot Sign"}},
    {"LunarEclipseHotspots", MetricsOf<LunarEclipseHotspotEventFactory>, false,
     {"Date Time", "Eclipse Type", "Saros Series", "Member Number", "Eclipse Sign", "Hotspot Sign"}},
    {"SolarEclipseActivations", MetricsOf<SolarEclipseActivationEventFactory>, false,
     {"Date Time", "Eclipse Type", "Saros Series", "Member Number", "Eclipse Sign", "Phase", "Separation", "Natal Body",
      "Natal Body Sign"}},
    {"LunarEclipseActivations", MetricsOf<LunarEclipseActivationEventFactory>, false,
     {"Date Time", "Eclipse Type", "Saros Series", "Member Number", "Eclipse Sign", "Phase", "Separation", "Natal Body",
      "Natal Body Sign"}},
    {"MundaneParallels", MetricsOf<MundaneParallelEventFactory>, true,
     {"Date Time", "Event Type", "Inner Body", "Inner Body Sign", "Inner Body Latitude", "Outer Body", "Outer Body Sign",
      "Outer Body Latitude"}},
    {"BalancedParallels", MetricsOf<BalancedParallelEventFactory>, true,
     {"Date Time", "Event Type", "Inner Body", "Inner Body Sign", "Inner Body Latitude", "Separation", "Outer Body",
      "Outer Body Sign", "Outer Body Latitude"}},
    {"MidpointParallels", MetricsOf<MidpointParallelEventFactory>, true,
     {"Date Time", "Event Type", "Inner Body", "Inner Body Sign", "Inner Body Latitude", "Outer Body", "Outer Body Sign",
      "Outer Body Latitude", "Transiting Body", "Transiting Body Sign", "Midpoint Sign"}},
    {"SignIngresses", MetricsOf<SignIngressEventFactory>, false, {"Date Time", "Body", "Body Sign", "Ingress Sign"}},
    {"HotspotTransits", MetricsOf<HotspotTransitEventFactory>, false, {"Date Time", "Body", "Body Sign", "Hotspot Sign"}},
    {"StationHotspots", MetricsOf<StationHotspotEventFactory>, true,
     {"Date Time", "Event Type", "Body", "Body Sign", "Hotspot Sign"}},
    {"MundaneArcs", MetricsOf<MundaneArcEventFactory>, false,
     {"Date Time", "Body", "Body Longitude", "Body Sign", "Arc", "Factor", "Arc Multiple"}},
    {"RetrogradeCycles", MetricsOf<RetrogradeCycleEventFactory>, false,
     {"Date Time", "Body", "Pre-Shadow Period (days)", "Retrograde Station Date Time", "Retrograde Station Sign",
      "Retrograde Period (days)", "Direct Station Date Time", "Direct Station Sign", "Post-Shadow Period (days)",
      "Post-Shadow Exit Date Time"}},
    {"InferiorPlanetaryCycles", MetricsOf<InferiorPlanetaryCycleEventFactory>, false,
     {"Date Time", "Body", "Retrograde Station Sign", "Pre Inferior Conjunction Period (days)",
      "Inferior Conjunction Date Time", "Inferior Conjunction Sign", "Post Inferior Conjunction Period (days)",
      "Direct Station Date Time", "Direct Station Sign", "Pre Superior Conjunction Period (days)",
      "Superior Conjunction Date Time", "Superior Conjunction Sign", "Post Superior Conjunction Period (days)"}},
    {"SuperiorPlanetaryCycles", MetricsOf<SuperiorPlanetaryCycleEventFactory>, false,
     {"Date Time", "Body", "Retrograde Station Sign", "Pre Opposition Period (days)", "Solar Opposition Date Time",
      "Solar Opposition Sign", "Post Opposition Period (days)", "Direct Station Date Time", "Direct Station Sign",
      "Pre Conjunction Period (days)", "Solar Conjunction Date Time", "Solar Conjunction Sign",
      "Post Conjunction Period (days)"}},
    {"TransitingAspects", MetricsOf<TransitingAspectEventFactory>, false,
     {"Date Time", "Transiting Body", "Transiting Body Sign", "Phase", "Separation", "Natal Body", "Natal Body Sign"}},
    {"TransitingParallels", MetricsOf<TransitingParallelEventFactory>, true,
     {"Date Time", "Event Type", "Transiting Body", "Transiting Body Sign", "Transiting Body Latitude", "Natal Body",
      "Natal Body Sign", "Natal Body Latitude"}},
    {"StationActivations", MetricsOf<StationActivationEventFactory>, true,
     {"Date Time", "Event Type", "Transiting Body", "Transiting Body Sign", "Separation", "Natal Body",
      "Natal Body Sign"}},
    {"HouseIngresses", MetricsOf<HouseIngressEventFactory>, false, {"Date Time", "Body", "Body Sign", "Ingress House"}},
    {"AspectActivations", MetricsOf<AspectActivationEventFactory>, false,
     {"Date Time", "Inner Body", "Inner Body Sign", "Phase", "Separation", "Outer Body", "Outer Body Sign", "Natal Body",
      "Natal Body Sign"}},
    {"ConjunctionActivations", MetricsOf<ConjunctionActivationEventFactory>, false,
     {"Date Time", "Inner Body", "Inner Body Sign", "Outer Body", "Outer Body Sign", "Phase", "Separation", "Natal Body",
      "Natal Body Sign"}},
    {"ParallelActivations", MetricsOf<ParallelActivationEventFactory>, true,
     {"Date Time", "Event Type", "Inner Body", "Inner Body Sign", "Inner Body Latitude", "Outer Body", "Outer Body Sign",
      "Outer Body Latitude", "Natal Body", "Natal Body Sign", "Natal Body Latitude"}},
    {"TransitingMidpointParallels", MetricsOf<TransitingMidpointParallelEventFactory>, true,
     {"Date Time", "Event Type", "Inner Body", "Inner Body Sign", "Inner Body Latitude", "Outer Body", "Outer Body Sign",
      "Outer Body Latitude", "Midpoint Sign", "Natal Body", "Natal Body Sign"}},
};

// Names each test after its stem instead of a running number, so a failure reads like
// EveryForm/StudyFormDescriptionTest.ShowsItsKindsColumnsBeforeAnyLayoutIsApplied/Yods.
std::string CaseName(const testing::TestParamInfo<FormCase>& info) { return info.param.Stem; }

// Tells which metric kinds the grid is expected to align to the right. A kind without a case here
// is expected not to be, so a new numeric kind has to be added. WholeNumber falls under the
// default too, but the caller leaves it out before asking.
bool IsNumeric(int metricKind)
{
    switch (metricKind) {
    case EventMetric::Arc:
    case EventMetric::Separation:
    case EventMetric::AzimuthalAngle:
    case EventMetric::Speed:
    case EventMetric::Distance:
    case EventMetric::PolarAngle:
    case EventMetric::Measure:
    case EventMetric::Days:
        return true;
    default:
        return false;
    }
}

// Runs each test once per row of Cases. SetUp turns the row's stem into a description, and the
// tests compare that description with the row itself, with the factory's metrics or with a view
// model from NewStudy.
class StudyFormDescriptionTest : public testing::TestWithParam<FormCase> {
protected:
    void SetUp() override
    {
        EnsurePool();
        form = StudyFormDescriptions::ByStem(QString::fromLatin1(GetParam().Stem));
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the bodies use
        // form without testing it for null.
        ASSERT_NE(form, nullptr);
    }

    // The grid column of the factory's metric `index`.
    int ColumnOfMetric(int index) const { return index + (GetParam().HasEventTypeColumn ? 2 : 1); }

    // Builds a study of the form's own kind, picked by the description's model type name, for New
    // York and the month of January 2024. The plane is only a request, since some kinds keep their
    // own whatever is asked.
    std::unique_ptr<KindStudyViewModel> NewStudy(ReferencePlane plane = ReferencePlane::Ecliptic)
    {
        std::shared_ptr<EventGeneratorStudy> model =
            CreateStudy(form->ModelTypeName().toStdString(), "Study", NewYork(), ZodiacSystem::Tropical,
                        CoordinateOrigin::Geocentric, plane, Local(2024, 1, 1), Local(2024, 2, 1));
        return StudyKindTable::CreateViewModel(std::move(model), recording.Bundle());
    }

    // Points at a description that the fixture does not own and so does not delete. The last test
    // expects the lookups by stem and by model type name to give this same address.
    const StudyFormDescription* form = nullptr;
    // The view models are locals of the test bodies, so they are destroyed before the services
    // they were built with.
    RecordingServices recording;
};

// Walks the factory's metrics and the form's columns side by side. They are matched by position,
// so a factory that gains, loses or reorders a metric needs the same change in the form's
// description.
TEST_P(StudyFormDescriptionTest, EveryMetricOfTheKindsFactoryHasItsColumnWithTheFactorysHeaderOnEachPlane)
{
    const std::vector<StudyFormColumn> columns = form->Columns();
    // The roles are not given per plane, so the metrics of one plane are enough to count them. The
    // loop then checks the number of columns on both planes.
    ASSERT_EQ(form->Grid.MetricColumns.size(), GetParam().Metrics(ReferencePlane::Ecliptic).size())
        << "one role per metric of the factory";
    for (ReferencePlane plane : {ReferencePlane::Ecliptic, ReferencePlane::Equatorial}) {
        const std::vector<EventMetric> metrics = GetParam().Metrics(plane);
        // Asked for the metric one past the last, ColumnOfMetric gives the total number of
        // columns: 6 metrics make 8 columns with an event type column and 7 without. The check is
        // fatal because the loop below indexes the columns without testing the range.
        ASSERT_EQ(columns.size(), static_cast<std::size_t>(ColumnOfMetric(static_cast<int>(metrics.size()))));
        EXPECT_EQ(columns[0].Identifier, "DateTime");
        if (GetParam().HasEventTypeColumn) {
            EXPECT_EQ(columns[1].Identifier, "EventTypeName");
        }
        for (int index = 0; index < static_cast<int>(metrics.size()); ++index) {
            const StudyFormColumn& column = columns[static_cast<std::size_t>(ColumnOfMetric(index))];
            const EventMetric& metric = metrics[static_cast<std::size_t>(index)];
            // Adds the metric's header to the message of a failure in this pass of the loop, since
            // the checks below would otherwise not tell which metric failed.
            SCOPED_TRACE(metric.Header);
            // The identifier counts metrics from zero, not columns: behind an event type column,
            // metric 0 stands in column 2 and still has the identifier for 0. It must be the same
            // on both planes, while the header is looked up for the plane.
            EXPECT_EQ(column.Identifier, StudyFormColumn::MetricIdentifier(index));
            EXPECT_EQ(column.HeaderOn(plane).toStdString(), metric.Header);
            // A count (the Saros numbers) aligns as its form gives it; every other metric by its kind.
            if (metric.MetricKind != EventMetric::WholeNumber) {
                EXPECT_EQ(column.AlignRight, IsNumeric(metric.MetricKind));
            }
        }
    }
}

// Every column but the first must be movable, the event type column included. As the test above
// has the metrics fill all places up to the end, the interval column at the back is also the
// factory's last metric.
TEST_P(StudyFormDescriptionTest, OnlyTheTimeColumnStaysInPlaceAndTheIntervalComesLastHidden)
{
    const std::vector<StudyFormColumn> columns = form->Columns();
    for (std::size_t index = 0; index < columns.size(); ++index)
        EXPECT_EQ(columns[index].Reorderable, index != 0) << index;
    EXPECT_EQ(columns.back().Header, "Event Interval");
    EXPECT_FALSE(columns.back().Visible);
}

TEST_P(StudyFormDescriptionTest, ShowsItsKindsColumnsBeforeAnyLayoutIsApplied)
{
    // QStringList equality compares the order as well as the content, so a header in the wrong
    // place fails just like a missing one.
    EXPECT_EQ(form->VisibleHeaders(), GetParam().Visible);
}

// The form shows every list and setting the kind's view model has, and nothing it has not.
TEST_P(StudyFormDescriptionTest, ShowsExactlyTheListsAndSettingsOfItsViewModel)
{
    const auto study = NewStudy();
    // The form and the view model each give a layout key, and the two must agree for both to mean
    // the same layout.
    EXPECT_EQ(study->LayoutKey(), form->LayoutKey());

    std::vector<BodyListRole> shownBodyLists;
    std::vector<DegreeListRole> shownDegreeLists;
    // Turns true only when a pane finds its selections on the view model, and is compared with
    // TypeSelections after the loop. A kind with none of these panes leaves it false and must have
    // no type selections.
    bool showsTypeSelections = false;
    for (const KindPane* pane : form->Panes()) {
        switch (pane->Kind) {
        case PaneKind::BodyList:
            shownBodyLists.push_back(pane->BodyRole);
            // A pane for a list that the view model lacks gets null here, and the message names
            // the pane. The opposite case, a list without a pane, makes the counts after the loop
            // differ.
            EXPECT_NE(study->BodyList(pane->BodyRole), nullptr) << pane->Header.toStdString();
            break;
        case PaneKind::DegreeList:
            shownDegreeLists.push_back(pane->DegreeRole);
            EXPECT_NE(study->DegreeList(pane->DegreeRole), nullptr) << pane->Header.toStdString();
            break;
        case PaneKind::MoonPhases:
            showsTypeSelections = study->MoonPhaseSelections() != nullptr;
            break;
        case PaneKind::SolarEclipseTypes:
        case PaneKind::LunarEclipseTypes:
            // Both eclipse panes are checked against the same accessor, so the solar and lunar
            // cases share this branch.
            showsTypeSelections = study->EclipseTypeSelections() != nullptr;
            break;
        }
    }
    EXPECT_EQ(shownBodyLists.size(), study->BodyLists().size());
    // The view model hands out its body lists as a collection but its degree lists one role at a
    // time, so each role is asked for and those that are not null are counted. A kind with aspects
    // and hotspot degrees but no arcs gives 2. A new role has to be added to this loop.
    std::size_t degreeLists = 0;
    for (DegreeListRole role : {DegreeListRole::Aspects, DegreeListRole::HotspotDegrees, DegreeListRole::Arcs})
        degreeLists += study->DegreeList(role) != nullptr ? 1 : 0;
    EXPECT_EQ(shownDegreeLists.size(), degreeLists);
    EXPECT_EQ(showsTypeSelections, study->TypeSelections() != nullptr);

    // Comparing two truth values makes these checks work both ways: they fail for a row with
    // nothing behind it in the view model and for a property of the view model that has no row.
    EXPECT_EQ(form->HasSetting(SettingKind::EventType), !study->EventTypeItems().empty());
    EXPECT_EQ(form->HasSetting(SettingKind::TransitOrb), study->HasOrb(OrbRole::Transit));
    EXPECT_EQ(form->HasSetting(SettingKind::AspectOrb), study->HasOrb(OrbRole::Aspect));
    // A kind whose one orb serves as its transit orb too shows it once, as the transit orb.
    EXPECT_EQ(form->HasSetting(SettingKind::Orb), study->HasOrb(OrbRole::Orb) && !study->HasOrb(OrbRole::Transit));
    EXPECT_EQ(form->HasSetting(SettingKind::StartTime), study->HasStartTime());
    EXPECT_EQ(form->HasSetting(SettingKind::HouseSystem), study->HasHouseSystem());
    // The three natal rows stand or fall together: a natal kind must have them all, any other kind
    // none.
    for (SettingKind natal : {SettingKind::NatalRecord, SettingKind::NatalDate, SettingKind::NatalTime})
        EXPECT_EQ(form->HasSetting(natal), study->IsNatal());
}

// A kind without a plane row is one whose view model keeps its plane whatever is asked.
TEST_P(StudyFormDescriptionTest, OffersThePlaneExactlyWhenTheStudyCanChangeIt)
{
    const auto study = NewStudy(ReferencePlane::Ecliptic);
    // Read back from the study instead of taken from the argument, because a kind that keeps its
    // own plane may not have started on the one asked for.
    const ReferencePlane before = study->ReferencePlane();
    // Asks for the plane the study is not on, so that the request is a real change. A study that
    // goes from ecliptic to equatorial now differs from before, and the form must have the row;
    // one that stays where it was equals before, and the row must be absent.
    study->SetReferencePlane(before == ReferencePlane::Ecliptic ? ReferencePlane::Equatorial : ReferencePlane::Ecliptic);
    EXPECT_EQ(form->HasSetting(SettingKind::ReferencePlane), study->ReferencePlane() != before);
}

// Five tests over 42 rows make 210 tests.
INSTANTIATE_TEST_SUITE_P(EveryForm, StudyFormDescriptionTest, testing::ValuesIn(Cases), CaseName);

TEST(StudyFormDescriptionsTest, SettingRowsStartWithTheStudyNameAndEndWithTheKindsOwn)
{
    const StudyFormDescription* stations = StudyFormDescriptions::ByModelTypeName("MundaneStationsStudy");
    ASSERT_NE(stations, nullptr);
    QStringList labels;
    for (const SettingRow& row : stations->SettingRows)
        labels.append(row.Label);
    EXPECT_EQ(labels, (QStringList{"Study Name", "Location", "Zodiac", "Coord. Origin", "Ref. Plane", "Start Date",
                                   "End Date", "Event Type"}));
    const StudyFormDescription* limits = StudyFormDescriptions::ByStem("SolarLimitTransits");
    ASSERT_NE(limits, nullptr);
    // One row fewer than the eight above. There index 4 holds "Ref. Plane" and "Start Date"
    // follows at index 5; here "Start Date" is already at index 4, so the missing row is one that
    // stands before the dates.
    EXPECT_EQ(limits->SettingRows.size(), 7u);
    EXPECT_EQ(limits->SettingRows[4].Label, "Start Date");
    const StudyFormDescription* hotspots = StudyFormDescriptions::ByStem("AspectHotspots");
    ASSERT_NE(hotspots, nullptr);
    // The orb is this kind's own setting and closes the list, as "Event Type" does for the
    // stations.
    EXPECT_EQ(hotspots->SettingRows.back().ControlName, "TransitOrbNumericTextBox");
    // An unknown stem gives null, not a fallback description. The timeline check in the next test
    // relies on this.
    EXPECT_EQ(StudyFormDescriptions::ByStem("NoSuchKind"), nullptr);
}

// Every kind but the timeline has its form: one description each, found by stem and by model
// type name, and registered with the main window's selector at start-up.
TEST(StudyFormDescriptionsTest, EveryKindButTheTimelineHasItsDescribedFormRegistered)
{
    StudyDataTemplateSelector selector;
    // Has to run before the loop, which asks this selector for each form. The number must equal
    // the kinds counted at the end, so a new kind raises both.
    EXPECT_EQ(StudyForms::Register(selector), 42);
    std::set<QString> described;
    for (const StudyFormDescription& form : StudyFormDescriptions::All())
        described.insert(form.Stem);
    // A set keeps equal stems once: 42 descriptions with one stem used twice would leave 41
    // entries and fail here.
    EXPECT_EQ(described.size(), StudyFormDescriptions::All().size()) << "a kind described twice";
    int kinds = 0;
    for (const StudyKind& kind : StudyKind::All()) {
        const QString stem = QString::fromStdString(std::string(kind.Stem));
        // The timeline must be missing from the descriptions and from the selector alike. Leaving
        // the pass before the count keeps it out of the 42.
        if (kind.IsTimeline) {
            EXPECT_EQ(StudyFormDescriptions::ByStem(stem), nullptr);
            EXPECT_FALSE(selector.HasForm(stem));
            continue;
        }
        ++kinds;
        const StudyFormDescription* form = StudyFormDescriptions::ByStem(stem);
        // Fatal, because the next check dereferences form.
        ASSERT_NE(form, nullptr) << stem.toStdString() << " has no form";
        EXPECT_EQ(form->Stem, stem);
        const QString typeName = QString::fromStdString(kind.ModelTypeName());
        // Compares addresses: both lookups must lead to the one description, not to two that look
        // alike.
        EXPECT_EQ(StudyFormDescriptions::ByModelTypeName(typeName), form) << stem.toStdString();
        EXPECT_TRUE(selector.HasForm(stem)) << stem.toStdString();
        EXPECT_TRUE(selector.HasForm(typeName)) << stem.toStdString();
    }
    EXPECT_EQ(kinds, 42);
    // Each counted kind was found among the descriptions by its own stem, so equal numbers leave
    // no room for a description whose stem belongs to no kind.
    EXPECT_EQ(described.size(), static_cast<std::size_t>(kinds));
}

}  // namespace
}  // namespace orbalt::test
