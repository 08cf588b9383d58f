/*
 * Builds study models, wraps them in view models through StudyKindTable, and compares what the
 * view models offer with expected values. Each KindCase row carries a factory and its
 * expectations; two parameterized tests run over the rows, one for origins and body lists, the
 * other for event types and check-list rows. Three plain tests then follow single kinds through
 * edits of eclipse types, start times and the choice of house system. EnsurePool comes before any
 * study is made, and each view model receives its services from a RecordingServices local to the
 * test.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ephemeris/EphemerisBodies.h"
#include "viewmodels/StudyKindTable.h"
#include "models/StudyKinds.h"
#include "workspace/StudyTestSupport.h"

// The parts of each study kind beyond the first ten forms, as a table of kinds: the
// coordinate origins it offers, the bodies each of its lists offers on the geocentric and
// the heliocentric body table, its event-type choices and its eclipse-type rows.
namespace orbalt::test {
namespace {

using Strings = std::vector<std::string>;

// The classes a list offers, as the letters P (planets), S (smaller bodies), C (house angles),
// A (lunar axis) and R (only bodies that go retrograde).
struct ListCase {
    // Used to look the list up in the view model, so the order of lists within a row does not
    // matter.
    BodyListRole Role;
    const char* Geocentric;
    // Unused by the kinds that have no heliocentric search.
    const char* Heliocentric;
    // When not empty, the exact names offered on the geocentric table, in any order.
    Strings GeocentricNames = {};
};

// One row of expectations. The factory takes the origin as an argument, so the same row can yield
// both a geocentric and a heliocentric study.
struct KindCase {
    std::string Name;
    std::function<std::shared_ptr<EventGeneratorStudy>(CoordinateOrigin)> Create;
    // True for kinds without a heliocentric search: they offer one origin fewer, and a study
    // stored heliocentric is expected to open geocentric.
    bool GeocentricOnly;
    // Must name every body list of the view model, since the number of lists is compared too.
    // Empty for kinds that offer none.
    std::vector<ListCase> Lists;
    // In display order, with the choice a new study starts on first. Empty when the kind has no
    // event-type choice.
    Strings EventTypes;
    Strings TypeRows = {};
};

// Returns a factory for one kind in which everything but the origin is fixed. The common
// std::function type lets kinds of different classes share one table. Kind needs this constructor
// and must derive from EventGeneratorStudy.
template <class Kind>
std::function<std::shared_ptr<EventGeneratorStudy>(CoordinateOrigin)> Maker()
{
    return [](CoordinateOrigin origin) {
        return std::make_shared<Kind>("Study", NewYork(), ZodiacSystem::Tropical, origin, ReferencePlane::Ecliptic,
                                      Local(2024, 1, 1), Local(2024, 2, 1));
    };
}

// An empty letters string gives false for each class asked about.
bool Has(const char* letters, char letter) { return std::string(letters).find(letter) != std::string::npos; }

Strings Names(const std::vector<Body>& bodies)
{
    Strings names;
    for (const Body& body : bodies)
        names.push_back(body.Name());
    return names;
}

// Reads the names row by row, so the result keeps the order in which the list shows them.
Strings Offered(const BodySelectionList& list)
{
    Strings names;
    for (int row = 0; row < list.Count(); ++row)
        names.push_back(list.BodyAt(row).Name());
    return names;
}

// Takes its argument by value, so sorting leaves the caller's strings in their own order.
Strings Sorted(Strings names)
{
    std::sort(names.begin(), names.end());
    return names;
}

class StudyKindPartsTest : public ::testing::TestWithParam<KindCase> {
protected:
    void SetUp() override { EnsurePool(); }

    // Each list offers, in table order, the bodies of the classes its letters name.
    static void ExpectLists(const KindStudyViewModel& study, const std::vector<ListCase>& lists, bool geocentric)
    {
        // The loop below visits only the expected lists, so a surplus list in the view model would
        // go unnoticed without this count.
        ASSERT_EQ(study.BodyLists().size(), lists.size());
        // The expected bodies are filtered from the study's own table, so the table in use follows
        // the origin the study has.
        const EphemerisBodies& table = *study.Model().EphemerisBodies();
        for (const ListCase& c : lists) {
            // Adds the role's number to any failure in this pass, as the checks are the same for
            // each list.
            SCOPED_TRACE("list " + std::to_string(static_cast<int>(c.Role)));
            const BodySelectionList* list = study.BodyList(c.Role);
            // Stops here on a missing list, because the pointer is dereferenced below. An ASSERT
            // leaves only this helper, and the calling test goes on.
            ASSERT_NE(list, nullptr);
            // Exact names take precedence over the letters, but only on the geocentric table. Both
            // sides are sorted, so order is not checked in this branch.
            if (geocentric && !c.GeocentricNames.empty()) {
                EXPECT_EQ(Sorted(Offered(*list)), Sorted(c.GeocentricNames));
                continue;
            }
            const char* letters = geocentric ? c.Geocentric : c.Heliocentric;
            // Turns each letter into a flag: "PSA" passes true, true, false, true, false, which
            // asks for planets, smaller bodies and the lunar axis. The comparison is ordered, so a
            // list with the right bodies in the wrong order fails.
            EXPECT_EQ(Offered(*list), Names(EphemerisBodies::FilterBodies(table, Has(letters, 'P'), Has(letters, 'S'),
                                                                          Has(letters, 'C'), Has(letters, 'A'),
                                                                          Has(letters, 'R'))));
        }
    }
};

TEST_P(StudyKindPartsTest, OffersItsOriginsAndOnEachPlaceTheBodiesOfItsLists)
{
    const KindCase& c = GetParam();
    // Declared before the view models, so it is destroyed after them.
    RecordingServices recording;
    auto geocentric = StudyKindTable::CreateViewModel(c.Create(CoordinateOrigin::Geocentric), recording.Bundle());
    std::vector<int> origins;
    for (const EnumOption& item : geocentric->CoordinateOriginItems())
        origins.push_back(item.Value);
    // Compared as whole vectors, so an extra, missing or reordered origin fails. Value 2 is
    // expected only from kinds that have a heliocentric search.
    const std::vector<int> offered = c.GeocentricOnly ? std::vector<int>{0, 1} : std::vector<int>{0, 1, 2};
    EXPECT_EQ(origins, offered);
    ExpectLists(*geocentric, c.Lists, true);

    // A study stored heliocentric: a kind with no heliocentric search opens it geocentric.
    auto stored = StudyKindTable::CreateViewModel(c.Create(CoordinateOrigin::Heliocentric), recording.Bundle());
    EXPECT_EQ(stored->CoordinateOrigin(),
              c.GeocentricOnly ? CoordinateOrigin::Geocentric : CoordinateOrigin::Heliocentric);
    // The flag picks the column of letters: a kind that fell back to geocentric is held to its
    // geocentric letters, the others to their heliocentric ones.
    ExpectLists(*stored, c.Lists, c.GeocentricOnly);
}

TEST_P(StudyKindPartsTest, NamesItsEventTypeChoicesAndItsCheckListRows)
{
    const KindCase& c = GetParam();
    RecordingServices recording;
    auto study = StudyKindTable::CreateViewModel(c.Create(CoordinateOrigin::Geocentric), recording.Bundle());
    Strings choices;
    for (const EnumOption& item : study->EventTypeItems())
        choices.push_back(item.Name.toStdString());
    EXPECT_EQ(choices, c.EventTypes);
    // Guards front(), which is undefined on an empty vector. Kinds without choices are covered by
    // the comparison above.
    if (!c.EventTypes.empty()) {
        EXPECT_EQ(study->EventTypeName().toStdString(), c.EventTypes.front()) << "a new study searches all";
    }

    Strings rows;
    // A null pointer means the kind has no check-list; rows then stays empty and matches the
    // default TypeRows.
    if (const TypeSelectionList* types = study->TypeSelections())
        for (int row = 0; row < types->Count(); ++row)
            rows.push_back(types->OptionAt(row).Name.toStdString());
    EXPECT_EQ(rows, c.TypeRows);
}

using enum BodyListRole;

// Fifteen names whose order here is free, because they are compared after sorting.
const Strings Retrograding{"Mercury", "Venus", "Mars",  "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto",
                           "Tenet",   "Vesta", "Juno",  "Ceres",   "Pallas", "Chiron", "Pholus"};
// Unlike the names above, these are compared in order. The position is also the row number, so
// "Hybrid" is row 2.
const Strings SolarEclipseRows{"Total", "Annular", "Hybrid", "Partial"};
const Strings LunarEclipseRows{"Total", "Partial", "Penumbral"};

// Reading a row: {Inner, "PSCA", "PS"} expects planets, smaller bodies, house angles and the lunar
// axis when geocentric, but only planets and smaller bodies when heliocentric. The braces after
// the lists hold the event types, and the eclipse kinds add their check-list rows last. Kinds
// marked true leave the heliocentric letters empty, as those are never read for them.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StudyKindPartsTest,
    ::testing::Values(
        KindCase{"GrandTrines", Maker<GrandTrinesStudy>(), false,
                 {{Inner, "PSCA", "PS"}, {Middle, "PSA", "PS"}, {Outer, "PSA", "PS"}}, {}},
        KindCase{"Stelliums", Maker<StelliumsStudy>(), false,
                 {{Inner, "PSCA", "PS"}, {Middle, "PSA", "PS"}, {Outer, "PSA", "PS"}}, {}},
        KindCase{"TSquares", Maker<TSquaresStudy>(), false,
                 {{Inner, "PSCA", "PS"}, {Middle, "PSA", "PS"}, {Outer, "PSA", "PS"}}, {}},
        KindCase{"Yods", Maker<YodsStudy>(), false, {{Inner, "PSCA", "PS"}, {Middle, "PSA", "PS"}, {Outer, "PSA", "PS"}},
                 {}},
        KindCase{"TransitingAspects", Maker<TransitingAspectsStudy>(), false,
                 {{Transiting, "PSCA", "PS"}, {Natal, "PSCA", "PS"}}, {}},
        KindCase{"TransitingParallels", Maker<TransitingParallelsStudy>(), false,
                 {{Transiting, "PS", "PS"}, {Natal, "PS", "PS"}},
                 {"All Transiting Aspects", "Transiting Parallels", "Transiting Contraparallels"}},
        KindCase{"StationActivations", Maker<StationActivationsStudy>(), true,
                 {{Transiting, "PSR", ""}, {Natal, "PSCA", ""}},
                 {"All Station Activations", "Retrograde Activations", "Direct Activations"}},
        KindCase{"HouseIngresses", Maker<HouseIngressesStudy>(), false, {{Single, "PSCA", "PS"}}, {}},
        KindCase{"AspectActivations", Maker<AspectActivationsStudy>(), false,
                 {{Inner, "PSCA", "PS"}, {Outer, "PSA", "PS"}, {Natal, "PSCA", "PS"}}, {}},
        KindCase{"ConjunctionActivations", Maker<ConjunctionActivationsStudy>(), false,
                 {{Inner, "PSCA", "PS"}, {Outer, "PSA", "PS"}, {Natal, "PSCA", "PS"}}, {}},
        KindCase{"ParallelActivations", Maker<ParallelActivationsStudy>(), false,
                 {{Inner, "PSA", "PS"}, {Outer, "PSA", "PS"}, {Natal, "PSA", "PS"}},
                 {"All Aspect Activations", "Parallel Activations", "Contraparallel Activations"}},
        KindCase{"TransitingMidpointParallels", Maker<TransitingMidpointParallelsStudy>(), false,
                 {{Inner, "PSA", "PS"}, {Outer, "PSA", "PS"}, {Natal, "PSCA", "PS"}},
                 {"All Transiting Midpoint Parallels", "Transiting Midpoint Parallels",
                  "Transiting Midpoint Contraparallels"}},
        KindCase{"GrandTrineActivations", Maker<GrandTrineActivationsStudy>(), false,
                 {{Inner, "PSCA", "PS"}, {Middle, "PSA", "PS"}, {Outer, "PSA", "PS"}, {Natal, "PSCA", "PS"}}, {}},
        KindCase{"StelliumActivations", Maker<StelliumActivationsStudy>(), false,
                 {{Inner, "PSCA", "PS"}, {Middle, "PSA", "PS"}, {Outer, "PSA", "PS"}, {Natal, "PSCA", "PS"}}, {}},
        KindCase{"TSquareActivations", Maker<TSquareActivationsStudy>(), false,
                 {{Inner, "PSCA", "PS"}, {Middle, "PSA", "PS"}, {Outer, "PSA", "PS"}, {Natal, "PSCA", "PS"}}, {}},
        KindCase{"YodActivations", Maker<YodActivationsStudy>(), false,
                 {{Inner, "PSCA", "PS"}, {Middle, "PSA", "PS"}, {Outer, "PSA", "PS"}, {Natal, "PSCA", "PS"}}, {}},
        KindCase{"SignIngresses", Maker<SignIngressesStudy>(), false, {{Single, "PSCA", "PS"}}, {}},
        KindCase{"HotspotTransits", Maker<HotspotTransitsStudy>(), false, {{Single, "PSCA", "PS"}}, {}},
        KindCase{"StationHotspots", Maker<StationHotspotsStudy>(), true, {{Single, "PSR", ""}},
                 {"All Station Hotspots", "Retrograde Station Hotspots", "Direct Station Hotspots"}},
        KindCase{"MundaneArcs", Maker<MundaneArcsStudy>(), false, {{Single, "PSCA", "PS"}}, {}},
        KindCase{"RetrogradeCycles", Maker<RetrogradeCyclesStudy>(), true, {{Single, "PSR", "", Retrograding}}, {}},
        KindCase{"InferiorPlanetaryCycles", Maker<InferiorPlanetaryCyclesStudy>(), true,
                 {{Single, "", "", {"Mercury", "Venus"}}}, {}},
        KindCase{"SuperiorPlanetaryCycles", Maker<SuperiorPlanetaryCyclesStudy>(), true,
                 {{Single, "", "", {"Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"}}}, {}},
        KindCase{"SolarEclipses", Maker<SolarEclipsesStudy>(), false, {}, {}, SolarEclipseRows},
        KindCase{"LunarEclipses", Maker<LunarEclipsesStudy>(), false, {}, {}, LunarEclipseRows},
        KindCase{"SolarEclipseHotspots", Maker<SolarEclipseHotspotsStudy>(), false, {}, {}, SolarEclipseRows},
        KindCase{"LunarEclipseHotspots", Maker<LunarEclipseHotspotsStudy>(), false, {}, {}, LunarEclipseRows},
        KindCase{"SolarEclipseActivations", Maker<SolarEclipseActivationsStudy>(), false, {{Natal, "PSCA", "PS"}}, {},
                 SolarEclipseRows},
        KindCase{"LunarEclipseActivations", Maker<LunarEclipseActivationsStudy>(), false, {{Natal, "PSCA", "PS"}}, {},
                 LunarEclipseRows},
        KindCase{"MundaneParallels", Maker<MundaneParallelsStudy>(), false, {{Inner, "PS", "PS"}, {Outer, "PS", "PS"}},
                 {"All Aspects", "Contraparallel Aspects", "Parallel Aspects"}},
        KindCase{"BalancedParallels", Maker<BalancedParallelsStudy>(), false, {{Inner, "PS", "PS"}, {Outer, "PS", "PS"}},
                 {"All Balanced Aspects", "Balanced Parallels", "Balanced Contraparallels"}},
        KindCase{"MidpointParallels", Maker<MidpointParallelsStudy>(), false,
                 {{Inner, "PS", "PS"}, {Outer, "PS", "PS"}, {Transiting, "PSA", "PS"}},
                 {"All Midpoint Parallels", "Midpoint Parallels", "Midpoint Contraparallels"}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.Name; });

// The solar check-list puts the hybrid eclipse before the partial one, and the study keeps
// its types in the list's order whatever order it was stored in.
TEST(SolarEclipseRowsTest, TheStudyKeepsItsTypesInTheListsOrder)
{
    // A plain TEST has no fixture whose SetUp would do this.
    EnsurePool();
    RecordingServices recording;
    auto model = std::make_shared<SolarEclipsesStudy>("Study", NewYork(), ZodiacSystem::Tropical,
                                                      CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                                                      Local(2024, 1, 1), Local(2025, 1, 1));
    // Stored in the reverse of the list's order on purpose, so that the checks below can tell row
    // order from stored order.
    model->SolarEclipseTypes = {SolarEclipseType::Partial, SolarEclipseType::Total};
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    TypeSelectionList* rows = study->EclipseTypeSelections();
    ASSERT_NE(rows, nullptr);
    // Total is row 0 and Partial row 3, so Total's value is expected first although Partial was
    // stored first. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(rows->SelectedValues(), (std::vector<int>{4, 16}));
    // Row 2 is the hybrid eclipse. Selecting it must put it between the two types already chosen,
    // not at the end.
    ASSERT_TRUE(rows->SetSelected(2, true));
    // Read from the model the test still holds, which shows that the selection is written through
    // to the study itself.
    EXPECT_EQ(model->SolarEclipseTypes,
              (std::vector<SolarEclipseType>{SolarEclipseType::Total, SolarEclipseType::Hybrid, SolarEclipseType::Partial}));
    EXPECT_TRUE(study->IsDirty());
}

// A mundane-arcs study starts on its start date at its start time, as its form shows them;
// a start time that falls after the end keeps it from running.
TEST(MundaneArcsStartTest, TheTravelStartsAtTheStartTimeOfTheStartDate)
{
    EnsurePool();
    RecordingServices recording;
    // The start is given as 07:00 so that the first check can show that this hour is not taken as
    // the start time.
    auto model = std::make_shared<MundaneArcsStudy>("Study", NewYork(), ZodiacSystem::Tropical,
                                                    CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                                                    Local(2024, 3, 20, 7), Local(2024, 3, 21, 6));
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    // A body and an arc are set before anything is checked, so the later switch from defined to
    // undefined comes from the times alone.
    study->ApplyBodiesPreset(BodyListRole::Single, {1});
    study->Arcs()->Add(5.0);
    EXPECT_EQ(model->SearchStart(), Local(2024, 3, 20)) << "a study never given a start time starts at midnight";
    // The start time is an offset from midnight of the start date: 12 hours gives 20 March 12:00,
    // well before the end on 21 March 06:00.
    study->SetStartTime(std::chrono::hours(12));
    EXPECT_EQ(model->SearchStart(), Local(2024, 3, 20, 12));
    EXPECT_TRUE(study->IsParametersDefined());

    // Moves the end to the start date itself. The start at 12:00 still comes before 18:00, so the
    // study can run.
    study->SetEndDateTime(Local(2024, 3, 20, 18));
    EXPECT_TRUE(study->IsParametersDefined());
    // Now 20:00 falls after the 18:00 end on the same day, and the parameters no longer count as
    // defined.
    study->SetStartTime(std::chrono::hours(20));
    EXPECT_FALSE(study->IsParametersDefined());
}

TEST(HouseSystemChoicesTest, TheHouseIngressesOfferTheElevenSystemsInLetterOrder)
{
    EnsurePool();
    RecordingServices recording;
    // Maker returns a factory, and the second pair of parentheses calls it with the origin.
    auto study = StudyKindTable::CreateViewModel(Maker<HouseIngressesStudy>()(CoordinateOrigin::Geocentric),
                                                 recording.Bundle());
    Strings names;
    std::string letters;
    for (const EnumOption& item : study->HouseSystemItems()) {
        names.push_back(item.Name.toStdString());
        // Each option's value is the character code of its house-system letter, so the cast
        // recovers the letter.
        letters.push_back(static_cast<char>(item.Value));
    }
    // The order follows the letters and not the names: "Equal (Ascendant)" has A and precedes
    // "Alcabitus" with B, and "Porphyry" with O precedes "Placidus" with P. Names and letters pair
    // up by position, so a new system needs its entry at the same place in both.
    EXPECT_EQ(names, (Strings{"Equal (Ascendant)", "Alcabitus", "Campanus", "Koch", "Morinus", "Porphyry", "Placidus",
                              "Regiomontanus", "Topocentric (Polich/Page)", "Vehlow Equal", "Whole Sign"}));
    EXPECT_EQ(letters, "ABCKMOPRTVW");
}

}  // namespace
}  // namespace orbalt::test
