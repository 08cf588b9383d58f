/*
 * Checks the state and rules of the study models without running a search. Studies are built
 * either by type name through CreateStudy or by type through Make, then changed with setters and
 * read back. The tests cover what a new study holds, how origin, reference plane and filter text
 * react to being set, how a natal record is split into date and time, and which default settings
 * reach which kind. A fixed time zone lookup stands in for a real one, so the built-in defaults
 * come out the same on each run.
 */
#include <chrono>
#include <map>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Errors.h"
#include "filter_script/IFilterScriptRunner.h"
#include "models/DefaultSettingsModel.h"
#include "models/StudyKinds.h"

namespace orbalt {
namespace {

using test::Local;

// Gives each test a study that differs from the others only in kind, origin and plane. The name is
// empty and the range is January 2024, which no test here depends on.
template <class Kind>
std::unique_ptr<Kind> Make(CoordinateOrigin origin = CoordinateOrigin::Geocentric,
                           ReferencePlane plane = ReferencePlane::Ecliptic)
{
    return std::make_unique<Kind>("", test::Greenwich(), ZodiacSystem::Tropical, origin, plane, Local(2024, 1, 1),
                                  Local(2024, 2, 1));
}

// A runner to put into a study where the test needs one that is not null. The test compares the
// pointer and does not rely on the result of Run.
class AcceptAll : public IFilterScriptRunner {
public:
    bool Run(IFilterBodyPositions*) override { return true; }
};

// Each kind's words, as new studies are named after them.
TEST(StudyModelsTest, EveryKindIsCreatedByItsTypeNameWithItsDefaultName)
{
    // The names are written out because they do not always follow from the type name:
    // TSquaresStudy becomes "T-Squares", with a hyphen that splitting at capitals would not give.
    const std::map<std::string, std::string> names = {
        {"MundaneStationsStudy", "Mundane Stations"},
        {"NodalTransitsStudy", "Nodal Transits"},
        {"LatitudeExtremaStudy", "Latitude Extrema"},
        {"SpeedExtremaStudy", "Speed Extrema"},
        {"SolarLimitTransitsStudy", "Solar Limit Transits"},
        {"HeliacalPhenomenonStudy", "Heliacal Phenomenon"},
        {"MaximumElongationsStudy", "Maximum Elongations"},
        {"MundaneAspectsStudy", "Mundane Aspects"},
        {"AspectHotspotsStudy", "Aspect Hotspots"},
        {"LunarPhasesStudy", "Lunar Phases"},
        {"GrandTrinesStudy", "Grand Trines"},
        {"StelliumsStudy", "Stelliums"},
        {"TSquaresStudy", "T-Squares"},
        {"YodsStudy", "Yods"},
        {"TransitingAspectsStudy", "Transiting Aspects"},
        {"TransitingParallelsStudy", "Transiting Parallels"},
        {"StationActivationsStudy", "Station Activations"},
        {"HouseIngressesStudy", "House Ingresses"},
        {"AspectActivationsStudy", "Aspect Activations"},
        {"ConjunctionActivationsStudy", "Conjunction Activations"},
        {"ParallelActivationsStudy", "Parallel Activations"},
        {"TransitingMidpointParallelsStudy", "Transiting Midpoint Parallels"},
        {"GrandTrineActivationsStudy", "Grand Trine Activations"},
        {"StelliumActivationsStudy", "Stellium Activations"},
        {"TSquareActivationsStudy", "T-Square Activations"},
        {"YodActivationsStudy", "Yod Activations"},
        {"SignIngressesStudy", "Sign Ingresses"},
        {"HotspotTransitsStudy", "Hotspot Transits"},
        {"StationHotspotsStudy", "Station Hotspots"},
        {"MundaneArcsStudy", "Mundane Arcs"},
        {"RetrogradeCyclesStudy", "Retrograde Cycles"},
        {"InferiorPlanetaryCyclesStudy", "Inferior Planetary Cycles"},
        {"SuperiorPlanetaryCyclesStudy", "Superior Planetary Cycles"},
        {"SolarEclipsesStudy", "Solar Eclipses"},
        {"LunarEclipsesStudy", "Lunar Eclipses"},
        {"SolarEclipseHotspotsStudy", "Solar Eclipse Hotspots"},
        {"LunarEclipseHotspotsStudy", "Lunar Eclipse Hotspots"},
        {"SolarEclipseActivationsStudy", "Solar Eclipse Activations"},
        {"LunarEclipseActivationsStudy", "Lunar Eclipse Activations"},
        {"MundaneParallelsStudy", "Mundane Parallels"},
        {"BalancedParallelsStudy", "Balanced Parallels"},
        {"MidpointParallelsStudy", "Midpoint Parallels"},
    };
    // A map keeps one entry per key, so this count also shows that no type name was entered twice.
    ASSERT_EQ(names.size(), 42u);
    for (const auto& [typeName, defaultName] : names) {
        SCOPED_TRACE(typeName);
        auto study = CreateStudy(typeName, "", test::Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                 ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
        // Ends the test before the null pointer would be used below.
        ASSERT_NE(study, nullptr);
        EXPECT_EQ(study->DefaultName(), defaultName);
        // The default name is only offered: a study created with an empty name keeps it empty
        // until someone sets one.
        EXPECT_EQ(study->Name(), "");
        EXPECT_EQ(study->FilterScript(), "");
        EXPECT_FALSE(study->Id().isNull());
        EXPECT_TRUE(study->Events().empty());
        EXPECT_FALSE(study->ExportMetrics().empty());
        // The outer check is on the result of Visit, the inner one on the object it passes: the
        // concrete kind must carry the type name it was created by.
        EXPECT_TRUE(StudyKinds::Visit(*study, [&](auto& kind) { EXPECT_EQ(kind.TypeName, typeName); }));
    }
    // The timeline has a model class but is not created this way. An unsupported name gives null
    // and no exception, so callers have to test the result.
    EXPECT_EQ(CreateStudy("TimelineStudy", "", test::Greenwich(), ZodiacSystem::Tropical,
                          CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1)),
              nullptr);
}

TEST(StudyModelsTest, TwoModelsNeverShareAnIdentifier)
{
    auto first = Make<SignIngressesStudy>();
    auto second = Make<SignIngressesStudy>();
    EXPECT_NE(first->Id(), second->Id());
}

TEST(StudyModelsTest, TheBodyTableChangesOnlyBetweenHeliocentricAndTheOtherOrigins)
{
    // Walks one study through the origins: geocentric to topocentric keeps the table, heliocentric
    // replaces it, and setting heliocentric again keeps the replacement.
    auto study = Make<SignIngressesStudy>();
    const auto geocentric = study->EphemerisBodies();
    study->SetCoordinateOrigin(CoordinateOrigin::Topocentric);
    EXPECT_EQ(study->EphemerisBodies(), geocentric);
    EXPECT_EQ(study->CoordinateOrigin(), CoordinateOrigin::Topocentric);
    study->SetCoordinateOrigin(CoordinateOrigin::Heliocentric);
    const auto heliocentric = study->EphemerisBodies();
    EXPECT_NE(heliocentric, geocentric);
    study->SetCoordinateOrigin(CoordinateOrigin::Heliocentric);
    EXPECT_EQ(study->EphemerisBodies(), heliocentric);
    // A study built heliocentric from the start must pick its table by origin as well, without a
    // call of the setter. The sizes are compared, so the two tables must differ in content and not
    // just be separate objects.
    EXPECT_NE(Make<SignIngressesStudy>(CoordinateOrigin::Heliocentric)->EphemerisBodies()->Bodies().size(),
              geocentric->Bodies().size());
}

TEST(StudyModelsTest, SettingTheFilterTextDropsTheCompiledFilterEvenForTheSameText)
{
    // The order matters to callers: the runner has to be set after the text, because setting the
    // text clears it, even when the text is equal.
    auto study = Make<SignIngressesStudy>();
    study->SetFilterScript("Sun.Longitude > 10");
    study->SetFilterScriptRunner(std::make_shared<AcceptAll>());
    study->SetFilterScript("Sun.Longitude > 10");
    EXPECT_EQ(study->FilterScriptRunner(), nullptr);
}

TEST(StudyModelsTest, SolarLimitTransitsStayOnTheEquatorialPlane)
{
    // The ecliptic plane is offered twice, to the constructor and to the setter, and both times
    // the study stays equatorial without an error.
    auto study = Make<SolarLimitTransitsStudy>(CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
    EXPECT_EQ(study->ReferencePlane(), ReferencePlane::Equatorial);
    study->SetReferencePlane(ReferencePlane::Ecliptic);
    EXPECT_EQ(study->ReferencePlane(), ReferencePlane::Equatorial);
    // The export column follows the plane in force and not the one asked for. The stations study
    // below, built with the same arguments, keeps the ecliptic and shows the longitude header.
    EXPECT_EQ(study->ExportMetrics().at(1).Header, "Body Right Asc");
    auto stations = Make<MundaneStationsStudy>(CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
    EXPECT_EQ(stations->ExportMetrics().at(1).Header, "Body Longitude");
}

TEST(StudyModelsTest, ANewLunarPhasesStudyLooksForAllEightPhasesInOrder)
{
    auto study = Make<LunarPhasesStudy>();
    // Stops here on a wrong size, since the loop indexes the list up to 7.
    ASSERT_EQ(study->MoonPhaseTypes.size(), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(static_cast<int>(study->MoonPhaseTypes[i]), i);
}

TEST(StudyModelsTest, ANewStudyHoldsEmptyListsZeroOrbsAndTheFirstSelection)
{
    // Three kinds are used because no single one of them has all the fields checked here. The
    // search lists start empty, so a caller has to fill them before a run can look for anything.
    auto hotspots = Make<StationHotspotsStudy>();
    EXPECT_TRUE(hotspots->Bodies.empty());
    EXPECT_TRUE(hotspots->HotspotDegrees.empty());
    EXPECT_EQ(hotspots->TransitOrb, 0.0);
    EXPECT_EQ(hotspots->EventType, EventTypeEnums::StationHotspotType::All);
    auto arcs = Make<MundaneArcsStudy>();
    EXPECT_EQ(arcs->StartTime, Ticks(0));
    auto houses = Make<HouseIngressesStudy>();
    // Compared as a number, as are the zero defaults further down.
    EXPECT_EQ(static_cast<int>(houses->HouseSystem), 0);
    EXPECT_FALSE(houses->HasNatalRecord());
    // Unlike the record, the date and the time can be read while no record is set; they then give
    // the first day of year 1 and zero ticks.
    EXPECT_EQ(houses->NatalDate(), Local(1, 1, 1));
    EXPECT_EQ(houses->NatalTime(), Ticks(0));
    // The zero record of the defaults, as a document naming nothing reads.
    const DefaultSettingsModel zero;
    EXPECT_EQ(zero.StartDateTime, Local(1, 1, 1));
    EXPECT_EQ(zero.EndDateTime, Local(1, 1, 1));
    EXPECT_EQ(static_cast<int>(zero.HouseSystem), 0);
}

// A natal study without its record is not ready: asking never throws, reading does.
TEST(StudyModelsTest, ANatalStudyWithoutItsRecordSaysSoAndRefusesToHandOutNone)
{
    auto study = Make<TransitingAspectsStudy>();
    EXPECT_FALSE(study->HasNatalRecord());
    // Written as try and catch so that the message can be checked along with the type.
    try {
        (void)study->NatalRecord();
        // Reached only when the call above did not throw. FAIL returns from the test, so a missing
        // exception cannot pass unnoticed.
        FAIL() << "no error";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "NatalRecord has not been set");
    }
}

TEST(StudyModelsTest, TheNatalMomentIsTheDatePlusTheTimeWhateverTimeTheDateHolds)
{
    auto study = Make<AspectActivationsStudy>();
    // The date deliberately holds noon. The two parts are added, 12:00 + 6 h = 18:00; a date cut
    // to midnight would give 06:00.
    study->SetNatalDate(Local(1990, 5, 1, 12));
    study->SetNatalTime(std::chrono::hours(6));
    EXPECT_EQ(study->NatalDateTime(), Local(1990, 5, 1, 18));
}

TEST(StudyModelsTest, AChosenRecordIsCopiedAndSplitIntoDateAndTime)
{
    auto study = Make<HouseIngressesStudy>();
    NatalRecord record("Chart", Local(1985, 11, 3, 21, 45, 30), "Europe/Paris", "Paris", 48.85, 2.35, 100.0);
    // One call sets three things: the record, its date at midnight and its time of day. Here 3
    // November 1985 21:45:30 becomes 3 November and 21 h 45 min 30 s.
    study->AssignNatalRecord(record);
    // The caller's record is changed after the call to show that the study holds its own copy.
    record.SetName("Changed afterwards");
    EXPECT_EQ(study->NatalRecord().Name(), "Chart");
    EXPECT_EQ(study->NatalDate(), Local(1985, 11, 3));
    EXPECT_EQ(study->NatalTime(), std::chrono::hours(21) + std::chrono::minutes(45) + std::chrono::seconds(30));
    // Setting the record alone leaves the date and the time as they were.
    study->SetNatalRecord(NatalRecord("Other", Local(2000, 1, 1), "Etc/UTC", "", 0, 0, 0));
    // The new record says 1 January 2000, yet the earlier date stays. Code that wants all three to
    // agree has to use AssignNatalRecord.
    EXPECT_EQ(study->NatalDate(), Local(1985, 11, 3));
}

// A lookup with two fixed answers, just enough to tell the two places of the built-in defaults
// apart.
class FixedZones : public ITimeZoneLookup {
public:
    std::string ZoneIdOf(double latitude, double longitude) const override
    {
        // The location at 40.71278, -74.00597 meets both conditions and gets America/New_York. The
        // natal place at 39.948889, -75.15 fails the latitude test and gets the invented zone,
        // which could not have come from anywhere but this lookup.
        return latitude > 40.0 && longitude < -73.0 ? "America/New_York" : "Test/StateHouse";
    }
};

TEST(StudyModelsTest, TheBuiltInDefaultsTakeTheirZonesFromTheLookup)
{
    // The lookup is a temporary that ends with this statement, so the zones have to be asked for
    // during the call.
    const DefaultSettingsModel defaults = DefaultSettingsModel::BuiltIn(FixedZones());
    EXPECT_EQ(defaults.Location.Name(), "New York, NY");
    EXPECT_EQ(defaults.Location.TimeZoneId(), "America/New_York");
    EXPECT_EQ(defaults.Location.Latitude(), 40.71278);
    EXPECT_EQ(defaults.Location.Longitude(), -74.00597);
    EXPECT_EQ(defaults.Location.Height(), 33.0);
    EXPECT_EQ(defaults.ZodiacSystem, ZodiacSystem::Tropical);
    EXPECT_EQ(defaults.CoordinateOrigin, CoordinateOrigin::Geocentric);
    EXPECT_EQ(defaults.ReferencePlane, ReferencePlane::Ecliptic);
    EXPECT_EQ(static_cast<int>(defaults.HouseSystem), 87);
    EXPECT_EQ(defaults.StartDateTime, Local(2000, 1, 1));
    EXPECT_EQ(defaults.EndDateTime, Local(2030, 1, 1));
    EXPECT_EQ(defaults.AspectOrb, 3.0);
    EXPECT_EQ(defaults.TransitOrb, 3.0);
    EXPECT_EQ(defaults.NatalRecord.Name(), "U.S. Independence Day");
    EXPECT_EQ(defaults.NatalRecord.NatalDateTime(), Local(1776, 7, 4, 11));
    EXPECT_EQ(defaults.NatalRecord.TimeZoneId(), "Test/StateHouse");
    EXPECT_EQ(defaults.NatalRecord.LocationName(), "Pennsylvania State House");
    EXPECT_EQ(defaults.NatalRecord.Latitude(), 39.948889);
    EXPECT_EQ(defaults.NatalRecord.Longitude(), -75.15);
    EXPECT_EQ(defaults.NatalRecord.Height(), 39.0);

    // Location and natal record must be copied with the model. If a copy shared them, renaming
    // them here would change the original as well.
    DefaultSettingsModel copy = defaults;
    copy.Location.SetName("Elsewhere");
    copy.NatalRecord.SetName("Someone");
    EXPECT_EQ(defaults.Location.Name(), "New York, NY");
    EXPECT_EQ(defaults.NatalRecord.Name(), "U.S. Independence Day");
}

// What a new study takes on its model from the defaults: the natal kinds their record, date
// and time, and the orbs or house system their kind keeps there; the others nothing.
TEST(StudyModelsTest, NewStudiesTakeTheirModelDefaults)
{
    // The orbs are set to 4.0 and 1.5, different from each other and from the built-in 3.0, so a
    // swapped or ignored orb shows in the checks.
    DefaultSettingsModel defaults = DefaultSettingsModel::BuiltIn(FixedZones());
    defaults.AspectOrb = 4.0;
    defaults.TransitOrb = 1.5;
    defaults.HouseSystem = HouseSystem::Placidus;

    auto aspects = Make<TransitingAspectsStudy>();
    aspects->AssignModelDefaults(defaults);
    EXPECT_EQ(aspects->NatalRecord().Name(), "U.S. Independence Day");
    // The record's moment, 4 July 1776 11:00, is split as AssignNatalRecord does it, into midnight
    // of that day and 11 hours.
    EXPECT_EQ(aspects->NatalDate(), Local(1776, 7, 4));
    EXPECT_EQ(aspects->NatalTime(), std::chrono::hours(11));
    EXPECT_EQ(aspects->TransitOrb, 1.5);

    // This kind has a single field called Orb, and it is filled from the default TransitOrb, 1.5,
    // not from AspectOrb.
    auto midpoints = Make<TransitingMidpointParallelsStudy>();
    midpoints->AssignModelDefaults(defaults);
    EXPECT_EQ(midpoints->Orb, 1.5);

    // The kind with both orbs shows that each default lands in the field of the same name.
    auto trines = Make<GrandTrineActivationsStudy>();
    trines->AssignModelDefaults(defaults);
    EXPECT_EQ(trines->AspectOrb, 4.0);
    EXPECT_EQ(trines->TransitOrb, 1.5);

    auto houses = Make<HouseIngressesStudy>();
    houses->AssignModelDefaults(defaults);
    EXPECT_EQ(houses->HouseSystem, HouseSystem::Placidus);

    // This kind has no orb of its own, so the natal record is what there is to check.
    auto parallels = Make<TransitingParallelsStudy>();
    parallels->AssignModelDefaults(defaults);
    EXPECT_TRUE(parallels->HasNatalRecord());

    // Orbs of the other kinds go through their view models.
    auto figures = Make<GrandTrinesStudy>();
    figures->AssignModelDefaults(defaults);
    // AspectOrb keeps its starting 0.0 although the defaults say 4.0. Code that creates such a
    // study must not count on this call for its orb.
    EXPECT_EQ(figures->AspectOrb, 0.0);
    auto hotspots = Make<AspectHotspotsStudy>();
    hotspots->AssignModelDefaults(defaults);
    EXPECT_EQ(hotspots->TransitOrb, 0.0);

    // Every natal kind has its record afterwards.
    StudyKinds::ForEach([&]<class Kind>(std::type_identity<Kind>) {
        // Chosen at compile time by base class, so a natal kind newly added to StudyKinds is
        // covered here without a change to the test.
        if constexpr (std::is_base_of_v<NatalStudy, Kind>) {
            auto study = Make<Kind>();
            study->AssignModelDefaults(defaults);
            EXPECT_TRUE(study->HasNatalRecord()) << Kind::TypeName;
        }
    });
}

}  // namespace
}  // namespace orbalt
