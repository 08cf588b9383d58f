#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ParallelSearchSupport.h"
#include "ephemeris/NatalRecord.h"
#include "events/generators/BalancedContraparallelGenerator.h"
#include "events/generators/BalancedParallelGenerator.h"
#include "events/generators/BalancedParallelsGenerator.h"
#include "events/generators/BalancedParallelsGeneratorFactory.h"
#include "events/generators/ContraparallelActivationGenerator.h"
#include "events/generators/MidpointContraparallelGenerator.h"
#include "events/generators/MidpointParallelGenerator.h"
#include "events/generators/MidpointParallelsGenerator.h"
#include "events/generators/MidpointParallelsGeneratorFactory.h"
#include "events/generators/MundaneContraparallelGenerator.h"
#include "events/generators/MundaneParallelGenerator.h"
#include "events/generators/MundaneParallelsGenerator.h"
#include "events/generators/MundaneParallelsGeneratorFactory.h"
#include "events/generators/ParallelActivationGenerator.h"
#include "events/generators/ParallelActivationsGenerator.h"
#include "events/generators/ParallelActivationsGeneratorFactory.h"
#include "events/generators/TransitingContraparallelGenerator.h"
#include "events/generators/TransitingMidpointContraparallelGenerator.h"
#include "events/generators/TransitingMidpointParallelGenerator.h"
#include "events/generators/TransitingMidpointParallelsGenerator.h"
#include "events/generators/TransitingMidpointParallelsGeneratorFactory.h"
#include "events/generators/TransitingParallelGenerator.h"
#include "events/generators/TransitingParallelsGenerator.h"
#include "events/generators/TransitingParallelsGeneratorFactory.h"

namespace orbalt {
namespace {

using namespace test;
using namespace EventTypeEnums;

using Generator = std::shared_ptr<EventGeneratorBase>;

template <typename T>
bool Is(const Generator& generator)
{
    return dynamic_cast<T*>(generator.get()) != nullptr;
}

// One selection value of one factory: the class it must build and, for the parallel
// families, a short search whose event types it must yield.
struct FactoryCase {
    std::string Name;
    std::function<Generator(int selection)> Create;
    int Selection;
    std::function<bool(const Generator&)> IsExpectedClass;
    std::function<std::vector<Event>(const Generator&)> Search;
    std::set<EventType> Types;
};

std::shared_ptr<Ephemeris> SharedEphemeris()
{
    static const std::shared_ptr<Ephemeris> ephemeris = Equatorial();
    return ephemeris;
}

// A window in which every parallel family meets both of its kinds among the fast bodies.
const LocalDateTime WindowStart = Local(2008, 3, 1), WindowEnd = Local(2008, 4, 20);

const NatalRecord& Natal()
{
    static const NatalRecord natal("Natal", Local(1990, 6, 15, 12), "Etc/UTC", "Greenwich", 51.4769, 0.0, 0.0);
    return natal;
}

std::vector<Body> Fast()
{
    return FastBodies(*SharedEphemeris());
}
std::vector<Body> Ten()
{
    return TenPlanets(*SharedEphemeris());
}

template <typename Base>
Base& As(const Generator& generator)
{
    return dynamic_cast<Base&>(*generator);
}

// The three classes of a three-way factory, for the selections 0, 1 and 2.
template <typename ForAll, typename ForFirst, typename ForSecond>
std::vector<FactoryCase> ThreeWay(const std::string& name, std::function<Generator(int)> create,
                                  std::function<std::vector<Event>(const Generator&)> search, EventType first,
                                  EventType second)
{
    return {
        {name, create, 0, Is<ForAll>, search, {first, second}},
        {name, create, 1, Is<ForFirst>, search, {first}},
        {name, create, 2, Is<ForSecond>, search, {second}},
    };
}

std::vector<FactoryCase> Cases()
{
    std::vector<FactoryCase> cases;
    auto add = [&](std::vector<FactoryCase> more) { cases.insert(cases.end(), more.begin(), more.end()); };
    auto location = Greenwich();

    // The mundane factory builds the contraparallel class for 1 and the parallel class for 2.
    add(ThreeWay<MundaneParallelsGenerator, MundaneContraparallelGenerator, MundaneParallelGenerator>(
        "MundaneParallelsGeneratorFactory",
        [=](int selection) {
            return MundaneParallelsGeneratorFactory::Create(SharedEphemeris(), location, WindowStart, WindowEnd,
                                                            nullptr, static_cast<MundaneParallelType>(selection));
        },
        [](const Generator& g) {
            return As<MundaneParallelsGeneratorBase>(g).GetAsync(Fast(), Fast(), [](int) {}, {}).get();
        },
        EventType::Contraparallel, EventType::Parallel));
    add(ThreeWay<TransitingParallelsGenerator, TransitingParallelGenerator, TransitingContraparallelGenerator>(
        "TransitingParallelsGeneratorFactory",
        [=](int selection) {
            return TransitingParallelsGeneratorFactory::Create(SharedEphemeris(), location, WindowStart, WindowEnd,
                                                               nullptr, static_cast<TransitingParallelType>(selection));
        },
        [](const Generator& g) {
            return As<TransitingParallelsGeneratorBase>(g)
                .GetAsync(Natal(), Natal().NatalDateTime(), Fast(), Ten(), [](int) {}, {})
                .get();
        },
        EventType::TransitingParallel, EventType::TransitingContraparallel));
    add(ThreeWay<BalancedParallelsGenerator, BalancedParallelGenerator, BalancedContraparallelGenerator>(
        "BalancedParallelsGeneratorFactory",
        [=](int selection) {
            return BalancedParallelsGeneratorFactory::Create(SharedEphemeris(), location, WindowStart, WindowEnd, 5.0,
                                                             nullptr, static_cast<BalancedParallelType>(selection));
        },
        [](const Generator& g) {
            return As<BalancedParallelsGeneratorBase>(g).GetAsync(Fast(), Fast(), [](int) {}, {}).get();
        },
        EventType::BalancedParallel, EventType::BalancedContraparallel));
    add(ThreeWay<MidpointParallelsGenerator, MidpointParallelGenerator, MidpointContraparallelGenerator>(
        "MidpointParallelsGeneratorFactory",
        [=](int selection) {
            return MidpointParallelsGeneratorFactory::Create(SharedEphemeris(), location, WindowStart, WindowEnd, 3.0,
                                                             nullptr, static_cast<MidpointParallelType>(selection));
        },
        [](const Generator& g) {
            return As<MidpointParallelsGeneratorBase>(g).GetAsync(Fast(), Fast(), Ten(), [](int) {}, {}).get();
        },
        EventType::MidpointParallel, EventType::MidpointContraparallel));
    add(ThreeWay<ParallelActivationsGenerator, ParallelActivationGenerator, ContraparallelActivationGenerator>(
        "ParallelActivationsGeneratorFactory",
        [=](int selection) {
            return ParallelActivationsGeneratorFactory::Create(SharedEphemeris(), location, WindowStart, WindowEnd,
                                                               nullptr, static_cast<ParallelActivationType>(selection));
        },
        [](const Generator& g) {
            return As<ParallelActivationsGeneratorBase>(g)
                .GetAsync(Natal(), Natal().NatalDateTime(), 1.0, Fast(), Fast(), Ten(), [](int) {}, {})
                .get();
        },
        EventType::ParallelActivation, EventType::ContraparallelActivation));
    add(ThreeWay<TransitingMidpointParallelsGenerator, TransitingMidpointParallelGenerator,
                 TransitingMidpointContraparallelGenerator>(
        "TransitingMidpointParallelsGeneratorFactory",
        [=](int selection) {
            return TransitingMidpointParallelsGeneratorFactory::Create(
                SharedEphemeris(), location, WindowStart, WindowEnd, 5.0, nullptr,
                static_cast<TransitingMidpointParallelType>(selection));
        },
        [](const Generator& g) {
            return As<TransitingMidpointParallelsGeneratorBase>(g)
                .GetAsync(Natal(), Natal().NatalDateTime(), Fast(), Fast(), Ten(), [](int) {}, {})
                .get();
        },
        EventType::TransitingMidpointParallel, EventType::TransitingMidpointContraparallel));
    return cases;
}

class GeneratorFactoriesTest : public testing::TestWithParam<FactoryCase> {
protected:
    void SetUp() override { EnsurePool(); }
};

TEST_P(GeneratorFactoriesTest, BuildsTheClassOfTheSelectionWhichYieldsExactlyItsEventTypes)
{
    const FactoryCase& c = GetParam();
    Generator generator = c.Create(c.Selection);
    ASSERT_TRUE(c.IsExpectedClass(generator));
    if (c.Search) {
        EXPECT_EQ(TypesOf(c.Search(generator)), c.Types);
    }
}

INSTANTIATE_TEST_SUITE_P(Selections, GeneratorFactoriesTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<FactoryCase>& info) {
                             return info.param.Name + "_" + std::to_string(info.param.Selection);
                         });

// Values outside the enumeration are refused before anything is built.
TEST(GeneratorFactoriesRangeTest, ValuesOutsideTheSelectionAreRefusedWithTheFactorysMessage)
{
    const std::pair<std::string, std::string> messages[] = {
        {"MundaneParallelsGeneratorFactory", "Unsupported mundane parallels type."},
        {"TransitingParallelsGeneratorFactory", "Unsupported transiting parallel type."},
        {"BalancedParallelsGeneratorFactory", "Unsupported balanced parallel type."},
        {"MidpointParallelsGeneratorFactory", "Unsupported midpoint parallel type."},
        {"ParallelActivationsGeneratorFactory", "Unsupported parallel activation type."},
        {"TransitingMidpointParallelsGeneratorFactory", "Unsupported transiting midpoint parallel type."},
    };
    const std::vector<FactoryCase> cases = Cases();
    for (const auto& [name, message] : messages) {
        auto factory = std::find_if(cases.begin(), cases.end(), [&](const FactoryCase& c) { return c.Name == name; });
        ASSERT_NE(factory, cases.end()) << name;
        for (int selection : {3, -1, 255}) {
            try {
                factory->Create(selection);
                ADD_FAILURE() << name << " accepted " << selection;
            } catch (const ArgumentOutOfRangeError& error) {
                EXPECT_EQ(error.what(), message);
                EXPECT_EQ(error.ParamName(), "eventType");
            }
        }
    }
}

TEST(GeneratorFactoriesRangeTest, TheOrbFactoriesGiveTheGeneratorTheirOrb)
{
    auto ephemeris = SharedEphemeris();
    for (int selection = 0; selection < 3; ++selection) {
        EXPECT_EQ(As<BalancedParallelsGeneratorBase>(
                      BalancedParallelsGeneratorFactory::Create(ephemeris, Greenwich(), WindowStart, WindowEnd, 2.5,
                                                                nullptr, static_cast<BalancedParallelType>(selection)))
                      .Orb(),
                  2.5);
        EXPECT_EQ(As<MidpointParallelsGeneratorBase>(
                      MidpointParallelsGeneratorFactory::Create(ephemeris, Greenwich(), WindowStart, WindowEnd, 1.25,
                                                                nullptr, static_cast<MidpointParallelType>(selection)))
                      .Orb(),
                  1.25);
        EXPECT_EQ(As<TransitingMidpointParallelsGeneratorBase>(
                      TransitingMidpointParallelsGeneratorFactory::Create(
                          ephemeris, Greenwich(), WindowStart, WindowEnd, 0.75, nullptr,
                          static_cast<TransitingMidpointParallelType>(selection)))
                      .Orb(),
                  0.75);
    }
}

}  // namespace
}  // namespace orbalt
