#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/StudyKinds.h"
#include "viewmodels/StudyKindTable.h"
#include "workspace/StudyTestSupport.h"

// Every kind of study, through the list of kinds: switching the coordinate origin to the
// other body table and back keeps ticked every body that both tables offer.
namespace orbalt::test {
namespace {

constexpr int SunNbr = 0;

struct KindCase {
    std::string Name;
    std::string_view TypeName;
};

std::vector<KindCase> EveryKind()
{
    std::vector<KindCase> kinds;
    StudyKinds::ForEach([&](auto kind) {
        using Kind = typename decltype(kind)::type;
        std::string name(Kind::TypeName);
        kinds.push_back({name.substr(0, name.size() - std::string_view("Study").size()), Kind::TypeName});
    });
    return kinds;
}

std::vector<int> Numbers(const std::vector<Body>& bodies)
{
    std::vector<int> numbers;
    for (const Body& body : bodies)
        numbers.push_back(body.Nbr());
    return numbers;
}

bool Offers(const KindStudyViewModel& study, CoordinateOrigin origin)
{
    const auto& items = study.CoordinateOriginItems();
    return std::any_of(items.begin(), items.end(),
                       [&](const EnumOption& item) { return item.Value == static_cast<int>(origin); });
}

class OriginSwitchTicksTest : public ::testing::TestWithParam<KindCase> {
protected:
    void SetUp() override { EnsurePool(); }
    RecordingServices recording;
};

// The Sun, Mercury, Venus and Mars are ticked wherever a list offers them. The heliocentric
// table offers the three planets but not the Sun, so they come back ticked and the Sun does
// not; the Earth is not ticked in its place. A kind with no heliocentric search switches to
// the topocentric origin, which keeps the table and every tick.
TEST_P(OriginSwitchTicksTest, SwitchingTheOriginAndBackKeepsTheBodiesBothOriginsOffer)
{
    std::shared_ptr<EventGeneratorStudy> model =
        CreateStudy(GetParam().TypeName, "Study", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                    ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
    ASSERT_NE(model, nullptr);
    auto study = StudyKindTable::CreateViewModel(model, recording.Bundle());
    const bool heliocentric = Offers(*study, CoordinateOrigin::Heliocentric);
    const CoordinateOrigin away = heliocentric ? CoordinateOrigin::Heliocentric : CoordinateOrigin::Topocentric;

    std::vector<std::vector<int>> kept;
    for (BodySelectionList* list : study->BodyLists()) {
        list->ApplyPreset({SunNbr, 2, 3, 4});
        std::vector<int> ticked = list->SelectedNumbers();
        if (heliocentric) {
            std::erase(ticked, SunNbr);
            // Each list of a kind with a heliocentric search offers the planets on both tables.
            EXPECT_EQ(ticked, (std::vector<int>{2, 3, 4}));
        }
        kept.push_back(ticked);
    }
    for (CoordinateOrigin origin : {away, CoordinateOrigin::Geocentric}) {
        SCOPED_TRACE("origin " + std::to_string(static_cast<int>(origin)));
        study->SetCoordinateOrigin(origin);
        ASSERT_EQ(study->CoordinateOrigin(), origin);
        const std::vector<BodySelectionList*> lists = study->BodyLists();
        ASSERT_EQ(lists.size(), kept.size());
        for (std::size_t i = 0; i < lists.size(); ++i) {
            SCOPED_TRACE("list " + std::to_string(static_cast<int>(lists[i]->Role())));
            EXPECT_EQ(lists[i]->SelectedNumbers(), kept[i]);
            // The study's own list holds the same bodies, as the new table names them.
            EXPECT_EQ(Numbers(lists[i]->Target()), kept[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OriginSwitchTicksTest, ::testing::ValuesIn(EveryKind()),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt::test
