/*
 * Checks that the results of real study runs survive being saved and reopened. Three studies of
 * different kinds generate their events, a writer turns them into one document text, and the
 * reader builds studies from that text again. The events of one study are compared value by value,
 * and the whole document is then written once more and must give the same text. A separate test
 * checks the column counts that reading events depends on.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "documents/WorkspaceDocumentJson.h"
#include "documents/WorkspaceDocumentWriter.h"
#include "time_zone_lookup/ITimeZoneLookup.h"
#include "models/MundaneStationsStudy.h"
#include "models/SignIngressesStudy.h"
#include "models/StudyKinds.h"
#include "models/TransitingAspectsStudy.h"

namespace orbalt {
namespace {

// Gives the same zone for any coordinates, so the built-in default settings need no real lookup.
class NewYorkZone : public ITimeZoneLookup {
public:
    std::string ZoneIdOf(double, double) const override { return "America/New_York"; }
};

// Takes the bodies from the study's own ephemeris set, in the order of the given numbers.
std::vector<Body> BodiesOf(const GeneratorStudy& study, std::initializer_list<int> numbers)
{
    std::vector<Body> bodies;
    for (int number : numbers)
        bodies.push_back(study.EphemerisBodies()->BodiesByNbr().at(number));
    return bodies;
}

// A document's events are refused unless each has one value per column of its study; the
// count must not depend on the plane, which changes only the headers.
TEST(RealRunDocument, EveryKindHasAsManyColumnsOnEitherPlane)
{
    // The type_identity argument carries only the type, so the lambda can construct each kind
    // itself. That requires every kind to have a constructor with these seven arguments.
    StudyKinds::ForEach([]<class Kind>(std::type_identity<Kind>) {
        auto make = [](ReferencePlane plane) {
            return Kind("x", test::Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, plane,
                        test::Local(2000, 1, 1), test::Local(2000, 1, 2));
        };
        EXPECT_EQ(make(ReferencePlane::Ecliptic).ExportMetrics().size(),
                  make(ReferencePlane::Equatorial).ExportMetrics().size())
            << Kind::TypeName;
    });
}

class RealRunDocumentTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, ahead of any event generation.
    static void SetUpTestSuite() { test::EnsurePool(); }
};

// The events of real runs are saved and read back unchanged, text for text.
TEST_F(RealRunDocumentTest, SavesAndReopensTheEventsOfRealRuns)
{
    SignIngressesStudy ingresses("Ingresses", test::NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                 ReferencePlane::Ecliptic, test::Local(2020, 1, 1), test::Local(2021, 1, 1));
    ingresses.Bodies = BodiesOf(ingresses, {0, 2});
    MundaneStationsStudy stations("Stations", test::Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                  ReferencePlane::Equatorial, test::Local(2020, 1, 1), test::Local(2022, 1, 1));
    stations.Bodies = BodiesOf(stations, {2, 3});
    TransitingAspectsStudy aspects("Aspects", test::NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                   ReferencePlane::Ecliptic, test::Local(2020, 1, 1), test::Local(2020, 7, 1));
    aspects.AssignNatalRecord(NatalRecord("Ada", test::Local(1990, 6, 15, 12), "Europe/London", "London", 51.5, -0.13, 36));
    aspects.TransitingBodies = BodiesOf(aspects, {0, 4});
    aspects.NatalBodies = BodiesOf(aspects, {0, 1});
    aspects.TransitingAspects = {0, 90, 180};
    aspects.TransitOrb = 1.0;
    // The list type is spelled out because the three addresses have different types and need their
    // common base.
    for (EventGeneratorStudy* study : std::initializer_list<EventGeneratorStudy*>{&ingresses, &stations, &aspects}) {
        study->GenerateEvents([](int) {}, {});
        // A run without events would let the later comparisons pass without comparing anything, so
        // the test stops here.
        ASSERT_FALSE(study->Events().empty()) << study->Name();
    }

    WorkspaceDocumentWriter writer("Runs", DefaultSettingsModel::BuiltIn(NewYorkZone()));
    for (EventGeneratorStudy* study : std::initializer_list<EventGeneratorStudy*>{&ingresses, &stations, &aspects})
        writer.AddStudy(*study, nullptr);
    std::string text = writer.Finish();

    WorkspaceDocument document = WorkspaceDocumentJson::Read(text);
    ASSERT_EQ(document.Studies.size(), 3u);
    const EventList& original = stations.Events();
    // Index 1 is the stations study, the second one added to the writer.
    const EventList& read = document.Studies[1].Study->Events();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(read.size(), original.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i]->DateTimeUtc().ToString(), original[i]->DateTimeUtc().ToString());
        EXPECT_EQ(read[i]->DateTime().Time(), original[i]->DateTime().Time());
        EXPECT_EQ(read[i]->EventMetrics(), original[i]->EventMetrics());
        EXPECT_EQ(read[i]->EventDescription(), original[i]->EventDescription());
    }
    // Comparing the whole text also covers the other two studies, whose events are not compared
    // one by one above.
    EXPECT_EQ(WorkspaceDocumentJson::Write(document), text);
}

}  // namespace
}  // namespace orbalt
