/*
 * Checks, for each kind of study in a table, which classes of bodies its lists let the user pick.
 * A row holds a factory and the expected lists; the test builds the study, wraps it in its view
 * model through StudyKindTable, and compares each list with its row. A new kind needs a new row
 * here to be covered.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "viewmodels/StudyKindTable.h"
#include "models/StudyKinds.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

// Which classes of the geocentric body table one list of a kind offers.
struct ListOffer {
    BodyListRole Role;
    bool HouseAngles;
    bool LunarAxis;
};

// Lists must name every list of the kind, each role once: the test compares the count first and
// then finds each list by its role.
struct KindOffers {
    std::string Name;
    std::function<std::shared_ptr<EventGeneratorStudy>()> Create;
    std::vector<ListOffer> Lists;
};

// Hands back a factory rather than a study, so that filling the table builds none; each is made
// inside its own test, after SetUp. Kind must derive from EventGeneratorStudy and take these seven
// constructor arguments.
template <class Kind>
std::function<std::shared_ptr<EventGeneratorStudy>()> Maker()
{
    return [] {
        return std::make_shared<Kind>("Study", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                      ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
    };
}

// One row of the type is enough, so a list that offers only some bodies of a class still counts as
// offering it.
bool Offers(const BodySelectionList& list, BodyType type)
{
    for (int row = 0; row < list.Count(); ++row)
        if (list.BodyAt(row).BodyType() == type)
            return true;
    return false;
}

class BodyListOffersTest : public ::testing::TestWithParam<KindOffers> {
protected:
    void SetUp() override { EnsurePool(); }
    // A member of the fixture, so it outlives the view model, which is a local of the test body
    // and is given its bundle.
    RecordingServices recording;
};

TEST_P(BodyListOffersTest, EachListOffersTheHouseAnglesAndTheNodesOnlyWhereTheKindSearchesThem)
{
    auto study = StudyKindTable::CreateViewModel(GetParam().Create(), recording.Bundle());
    // Stops the test on a list too many or too few; a surplus list would otherwise go unnoticed,
    // since the loop asks only for the roles in the row.
    ASSERT_EQ(study->BodyLists().size(), GetParam().Lists.size());
    for (const ListOffer& offer : GetParam().Lists) {
        // A failure in the loop then shows the role, as its number in the enum.
        SCOPED_TRACE(static_cast<int>(offer.Role));
        BodySelectionList* list = study->BodyList(offer.Role);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(Offers(*list, BodyType::Planet));
        EXPECT_EQ(Offers(*list, BodyType::CardinalPoint), offer.HouseAngles);
        EXPECT_EQ(Offers(*list, BodyType::LunarAxis), offer.LunarAxis);
    }
}

using enum BodyListRole;

// Each inner brace reads role, house angles, lunar axis. For MidpointParallels, {Transiting,
// false, true} expects the nodes but no house angles in that list, while its Inner and Outer lists
// expect neither. The first string becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BodyListOffersTest,
    ::testing::Values(
        KindOffers{"GrandTrines", Maker<GrandTrinesStudy>(), {{Inner, true, true}, {Middle, false, true}, {Outer, false, true}}},
        KindOffers{"Yods", Maker<YodsStudy>(), {{Inner, true, true}, {Middle, false, true}, {Outer, false, true}}},
        KindOffers{"TransitingAspects", Maker<TransitingAspectsStudy>(), {{Transiting, true, true}, {Natal, true, true}}},
        KindOffers{"TransitingParallels", Maker<TransitingParallelsStudy>(), {{Transiting, false, false}, {Natal, false, false}}},
        KindOffers{"AspectActivations", Maker<AspectActivationsStudy>(),
                   {{Inner, true, true}, {Outer, false, true}, {Natal, true, true}}},
        KindOffers{"ConjunctionActivations", Maker<ConjunctionActivationsStudy>(),
                   {{Inner, true, true}, {Outer, false, true}, {Natal, true, true}}},
        KindOffers{"ParallelActivations", Maker<ParallelActivationsStudy>(),
                   {{Inner, false, true}, {Outer, false, true}, {Natal, false, true}}},
        KindOffers{"TransitingMidpointParallels", Maker<TransitingMidpointParallelsStudy>(),
                   {{Inner, false, true}, {Outer, false, true}, {Natal, true, true}}},
        KindOffers{"StelliumActivations", Maker<StelliumActivationsStudy>(),
                   {{Inner, true, true}, {Middle, false, true}, {Outer, false, true}, {Natal, true, true}}},
        KindOffers{"MundaneParallels", Maker<MundaneParallelsStudy>(), {{Inner, false, false}, {Outer, false, false}}},
        KindOffers{"BalancedParallels", Maker<BalancedParallelsStudy>(), {{Inner, false, false}, {Outer, false, false}}},
        KindOffers{"MidpointParallels", Maker<MidpointParallelsStudy>(),
                   {{Inner, false, false}, {Outer, false, false}, {Transiting, false, true}}},
        KindOffers{"MundaneAspects", Maker<MundaneAspectsStudy>(), {{Inner, true, true}, {Outer, false, true}}}),
    [](const ::testing::TestParamInfo<KindOffers>& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt::test
