/*
 * Visits study models with small visitors and checks what VisitMembers hands over: the names,
 * their order, the role given with each, and whether the references lead to the model's real
 * fields. Lister records one entry per call, and MembersOf runs it over a freshly built study of a
 * given kind. The expected list is put together from the OwnMembers table, an optional natal
 * prefix and a tail common to the kinds, then compared as a whole. The timeline, which is not
 * among those kinds, has its own test, and the last test writes through the references instead of
 * recording them.
 */
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "models/StudyKinds.h"
#include "models/TimelineStudy.h"

// The stored form of every kind: which members, in which order, read in which way. The
// documents layer writes and reads the models through these lists alone.
namespace orbalt {
namespace {

// One call of the visitor. The value itself is left out because its type differs from member to
// member, while a single vector has to hold all the calls.
struct Listed {
    std::string Name;
    MemberRole Role;
};

// A visitor that only records. Its call operator is a template so that one object accepts members
// of different types, and the entries keep the order of the calls, which is the order under test.
struct Lister {
    std::vector<Listed> Members;
    template <class T>
    void operator()(std::string_view name, T&, MemberRole role = MemberRole::Stored)
    {
        // The name is copied into a string because the entries are read after the visited study is
        // gone. The role falls back to Stored when a model passes only a name and a value.
        Members.push_back({std::string(name), role});
    }
};

// Builds a throwaway study, so every kind must accept these seven constructor arguments in this
// order. The argument values do not matter here, since only names and roles are returned.
template <class Kind>
std::vector<Listed> MembersOf()
{
    Kind study("", test::Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
               test::Local(2024, 1, 1), test::Local(2024, 2, 1));
    Lister lister;
    // The lister is read after this call, so VisitMembers has to work on this very object; a
    // visitor taken by value would leave the list empty.
    study.VisitMembers(lister);
    return lister.Members;
}

// Put in front of a kind's own members when its row in the table below says true.
const std::vector<std::string> Natal = {"NatalRecord", "NatalDate", "NatalTime"};

// Each kind's own members in stored order, natal ones after the natal trio.
const std::map<std::string, std::pair<bool, std::vector<std::string>>>& OwnMembers()
{
    // The flag tells whether the natal trio comes first. For example, HouseIngressesStudy has true
    // and two names, so its full list is 3 natal + 2 own + 10 common = 15 names. A change to a
    // model's stored members or their order needs the same change in its row.
    static const std::map<std::string, std::pair<bool, std::vector<std::string>>> table = {
        {"AspectActivationsStudy", {true, {"TransitOrb", "InnerBodies", "OuterBodies", "NatalBodies", "Aspects"}}},
        {"AspectHotspotsStudy", {false, {"TransitOrb", "InnerBodies", "OuterBodies", "Aspects", "HotspotDegrees"}}},
        {"BalancedParallelsStudy", {false, {"InnerBodies", "OuterBodies", "Orb", "EventType"}}},
        {"ConjunctionActivationsStudy",
         {true, {"TransitOrb", "InnerBodies", "OuterBodies", "TransitingAspects", "NatalBodies"}}},
        {"GrandTrineActivationsStudy",
         {true, {"AspectOrb", "TransitOrb", "InnerBodies", "MiddleBodies", "OuterBodies", "NatalBodies"}}},
        {"GrandTrinesStudy", {false, {"AspectOrb", "InnerBodies", "MiddleBodies", "OuterBodies"}}},
        {"HeliacalPhenomenonStudy", {false, {"Bodies", "EventType"}}},
        {"HotspotTransitsStudy", {false, {"Bodies", "HotspotDegrees"}}},
        {"HouseIngressesStudy", {true, {"HouseSystem", "TransitingBodies"}}},
        {"InferiorPlanetaryCyclesStudy", {false, {"Bodies"}}},
        {"LatitudeExtremaStudy", {false, {"EventType", "Bodies"}}},
        {"LunarEclipseActivationsStudy",
         {true, {"TransitOrb", "LunarEclipseTypes", "TransitingAspects", "NatalBodies"}}},
        {"LunarEclipseHotspotsStudy", {false, {"TransitOrb", "LunarEclipseTypes", "HotspotDegrees"}}},
        {"LunarEclipsesStudy", {false, {"LunarEclipseTypes"}}},
        {"LunarPhasesStudy", {false, {"MoonPhaseTypes"}}},
        {"MaximumElongationsStudy", {false, {"EventType", "Bodies"}}},
        {"MidpointParallelsStudy", {false, {"InnerBodies", "OuterBodies", "TransitingBodies", "Orb", "EventType"}}},
        {"MundaneArcsStudy", {false, {"StartTime", "Bodies", "Arcs"}}},
        {"MundaneAspectsStudy", {false, {"InnerBodies", "OuterBodies", "Aspects"}}},
        {"MundaneParallelsStudy", {false, {"InnerBodies", "OuterBodies", "EventType"}}},
        {"MundaneStationsStudy", {false, {"Bodies", "EventType"}}},
        {"NodalTransitsStudy", {false, {"Bodies", "EventType"}}},
        {"ParallelActivationsStudy",
         {true, {"InnerBodies", "OuterBodies", "NatalBodies", "TransitOrb", "EventType"}}},
        {"RetrogradeCyclesStudy", {false, {"Bodies"}}},
        {"SignIngressesStudy", {false, {"Bodies"}}},
        {"SolarEclipseActivationsStudy",
         {true, {"TransitOrb", "SolarEclipseTypes", "TransitingAspects", "NatalBodies"}}},
        {"SolarEclipseHotspotsStudy", {false, {"TransitOrb", "SolarEclipseTypes", "HotspotDegrees"}}},
        {"SolarEclipsesStudy", {false, {"SolarEclipseTypes"}}},
        {"SolarLimitTransitsStudy", {false, {"Bodies", "EventType"}}},
        {"SpeedExtremaStudy", {false, {"EventType", "Bodies"}}},
        {"StationActivationsStudy", {true, {"TransitingBodies", "NatalBodies", "TransitOrb", "EventType"}}},
        {"StationHotspotsStudy", {false, {"Bodies", "HotspotDegrees", "TransitOrb", "EventType"}}},
        {"StelliumActivationsStudy",
         {true, {"AspectOrb", "TransitOrb", "InnerBodies", "MiddleBodies", "OuterBodies", "NatalBodies"}}},
        {"StelliumsStudy", {false, {"AspectOrb", "InnerBodies", "MiddleBodies", "OuterBodies"}}},
        {"SuperiorPlanetaryCyclesStudy", {false, {"Bodies"}}},
        {"TSquareActivationsStudy",
         {true, {"AspectOrb", "TransitOrb", "InnerBodies", "MiddleBodies", "OuterBodies", "NatalBodies"}}},
        {"TSquaresStudy", {false, {"AspectOrb", "InnerBodies", "MiddleBodies", "OuterBodies"}}},
        {"TransitingAspectsStudy", {true, {"TransitOrb", "TransitingBodies", "NatalBodies", "TransitingAspects"}}},
        {"TransitingMidpointParallelsStudy",
         {true, {"InnerBodies", "OuterBodies", "NatalBodies", "Orb", "EventType"}}},
        {"TransitingParallelsStudy", {true, {"TransitBodies", "NatalBodies", "EventType"}}},
        {"YodActivationsStudy",
         {true, {"AspectOrb", "TransitOrb", "InnerBodies", "MiddleBodies", "OuterBodies", "NatalBodies"}}},
        {"YodsStudy", {false, {"AspectOrb", "InnerBodies", "MiddleBodies", "OuterBodies"}}},
    };
    return table;
}

TEST(StudyMembersTest, EveryKindListsItsOwnMembersThenTheCommonTailInStoredOrder)
{
    // Both counts are checked before the loop, so a kind added to StudyKinds without a row here,
    // or a row without a kind, stops the test at once.
    ASSERT_EQ(StudyKinds::Count, 42u);
    ASSERT_EQ(OwnMembers().size(), 42u);
    std::set<std::string> seen;
    // The lambda gets the kind as a type, not as an object. An ASSERT inside it returns from the
    // lambda alone, so it ends the check of that kind and not the whole test function.
    StudyKinds::ForEach([&]<class Kind>(std::type_identity<Kind>) {
        const std::string kind(Kind::TypeName);
        SCOPED_TRACE(kind);
        seen.insert(kind);
        // Guards the at() below, which throws for a key that is not in the map.
        ASSERT_TRUE(OwnMembers().contains(kind));
        const auto& [natal, own] = OwnMembers().at(kind);
        std::vector<std::string> expected = natal ? Natal : std::vector<std::string>{};
        expected.insert(expected.end(), own.begin(), own.end());
        for (const char* common : {"FilterScript", "Location", "ZodiacSystem", "CoordinateOrigin", "ReferencePlane",
                                   "StartDateTime", "EndDateTime", "Events", "Id", "Name"}) {
            // This kind does not list its reference plane, so its expected tail has nine names
            // instead of ten.
            if (kind == "SolarLimitTransitsStudy" && std::string_view(common) == "ReferencePlane")
                continue;
            expected.push_back(common);
        }

        std::vector<std::string> names;
        for (const Listed& member : MembersOf<Kind>()) {
            names.push_back(member.Name);
            // These seven are the values MembersOf passes to the constructor. Id, FilterScript and
            // Events belong to the common tail too, but are expected with the role Stored.
            const bool constructorArgument = std::set<std::string>{"Location", "ZodiacSystem", "CoordinateOrigin",
                                                                   "ReferencePlane", "StartDateTime", "EndDateTime",
                                                                   "Name"}
                                                 .contains(member.Name);
            // A study read without its natal record opens not ready; the date and time are needed.
            const bool required = natal && (member.Name == "NatalDate" || member.Name == "NatalTime");
            // Of the natal trio only the date and the time are Required; NatalRecord itself is
            // Stored and may be absent. In HouseIngressesStudy, NatalRecord gives Stored,
            // NatalDate gives Required and Location gives ConstructorArgument.
            const MemberRole role = constructorArgument ? MemberRole::ConstructorArgument
                                    : required          ? MemberRole::Required
                                                        : MemberRole::Stored;
            // The role is looked up by name and not by position, so a member in the wrong place
            // still has its role checked; the comparison after the loop catches the place.
            EXPECT_EQ(member.Role, role) << member.Name;
        }
        // Comparing whole vectors finds a missing, extra, repeated or misplaced name alike.
        EXPECT_EQ(names, expected);
    });
    // A set drops repeats, so 42 entries mean that no two kinds share a TypeName and, with the
    // table's 42 rows, that each row was used.
    EXPECT_EQ(seen.size(), 42u);
}

TEST(StudyMembersTest, TheTimelineReadsAllThreeMembersThroughItsConstructor)
{
    const QUuid source = QUuid::createUuid();
    // The same id is given twice on purpose: the size check at the end shows that the timeline
    // keeps duplicates.
    TimelineStudy timeline(QUuid::createUuid(), "Timeline", {source, source});
    Lister lister;
    timeline.VisitMembers(lister);
    // Has to stop the test on a wrong size, as the lines below index the vector without a check.
    ASSERT_EQ(lister.Members.size(), 3u);
    EXPECT_EQ(lister.Members[0].Name, "StudyIds");
    EXPECT_EQ(lister.Members[1].Name, "Id");
    EXPECT_EQ(lister.Members[2].Name, "Name");
    for (const Listed& member : lister.Members)
        EXPECT_EQ(member.Role, MemberRole::ConstructorArgument);
    EXPECT_EQ(timeline.StudyIds.size(), 2u);
}

// A reading visitor assigns through the references it is handed: what it writes is what the
// model holds afterwards.
TEST(StudyMembersTest, AVisitorAssignsTheModelsOwnFields)
{
    StationHotspotsStudy study("", test::Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                               ReferencePlane::Ecliptic, test::Local(2024, 1, 1), test::Local(2024, 2, 1));
    const QUuid stored = QUuid::createUuid();
    // Chooses by the member's type first, and by name where the value is meant for one member of
    // that type. Members of other types, such as the bodies, are passed over.
    auto reader = [&]<class T>(std::string_view name, T& value, MemberRole role = MemberRole::Stored) {
        // Leaves the members that the constructor took as they were set above.
        if (role == MemberRole::ConstructorArgument)
            return;
        // The branches must be if constexpr: the lambda is instantiated for each member type, and
        // an assignment such as 2.5 to a list of bodies would not compile.
        if constexpr (std::is_same_v<T, double>) {
            if (name == "TransitOrb")
                value = 2.5;
        } else if constexpr (std::is_same_v<T, std::vector<double>>) {
            value = {10.0, 20.0};
        } else if constexpr (std::is_same_v<T, EventTypeEnums::StationHotspotType>) {
            // Written as a plain number and read back as one below, so the check needs no named
            // selection.
            value = static_cast<EventTypeEnums::StationHotspotType>(7);
        } else if constexpr (std::is_same_v<T, QUuid>) {
            value = stored;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            // The filter is a text that may be stored as null.
            if (name == "FilterScript")
                value = "Sun.Longitude > 0";
        }
    };
    study.VisitMembers(reader);
    EXPECT_EQ(study.TransitOrb, 2.5);
    EXPECT_EQ(study.HotspotDegrees, (std::vector<double>{10.0, 20.0}));
    EXPECT_EQ(static_cast<int>(study.EventType), 7);
    // Id and filter text are read through their accessors, so this also shows that the visitor was
    // handed the fields behind those accessors and not temporaries.
    EXPECT_EQ(study.Id(), stored);
    EXPECT_EQ(study.FilterScript(), "Sun.Longitude > 0");
}

}  // namespace
}  // namespace orbalt
