#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Errors.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisFactory.h"
#include "events/Event.h"
#include "events/generators/EventGeneratorBase.h"
#include "filter_script/FilterBodyPositions.h"
#include "filter_script/IFilterScriptRunner.h"

namespace orbalt::test {

// Fixture of the search tests: the searches run on the worker pool.
class PoolTest : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsurePool(); }
};

inline std::shared_ptr<Ephemeris> Geocentric(ReferencePlane plane = ReferencePlane::Ecliptic)
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, plane);
}

inline std::shared_ptr<Ephemeris> Topocentric()
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic);
}

// The bodies of the ephemeris's table with these numbers, in this order.
inline std::vector<Body> Bodies(const Ephemeris& ephemeris, std::initializer_list<int> numbers)
{
    std::vector<Body> bodies;
    for (int number : numbers)
        bodies.push_back(ephemeris.EphemerisBodies().BodiesByNbr().at(number));
    return bodies;
}

// The result of a search, failing the test rather than hanging when it never completes.
inline std::vector<Event> Await(std::future<std::vector<Event>> future)
{
    if (future.wait_for(std::chrono::minutes(2)) != std::future_status::ready)
        throw std::runtime_error("The search did not complete within two minutes.");
    return future.get();
}

// Minutes from the event's instant to a published UTC instant (positive when the event is later).
inline double MinutesFrom(const Event& event, int year, int month, int day, int hour, int minute)
{
    return (event.DateTimeUtc().JulianDayNbr() - JulianDay(year, month, day, hour, minute)) * 1440.0;
}

// Collects the percents a search reports; reports arrive on the worker thread.
class ProgressLog {
public:
    ProgressCallback Callback()
    {
        return [this](int percent) {
            std::lock_guard lock(mutex_);
            percents_.push_back(percent);
        };
    }
    std::vector<int> Percents()
    {
        std::lock_guard lock(mutex_);
        return percents_;
    }

private:
    std::mutex mutex_;
    std::vector<int> percents_;
};

inline ProgressCallback IgnoreProgress()
{
    return [](int) {};
}

// A stand-in for a compiled filter expression: keeps an event when the rule holds for the
// globals the generator filled.
class RuleFilter : public IFilterScriptRunner {
public:
    using Rule = std::function<bool(const FilterBodyPositions&)>;
    explicit RuleFilter(Rule rule) : rule_(std::move(rule)) {}

    bool Run(IFilterBodyPositions* globals) override
    {
        auto* positions = dynamic_cast<FilterBodyPositions*>(globals);
        if (!positions)
            throw ArgumentNullError("Value cannot be null.", "globals");
        ++runs_;
        return rule_(*positions);
    }
    int Runs() const { return runs_; }

private:
    Rule rule_;
    int runs_ = 0;
};

inline std::shared_ptr<RuleFilter> Filter(RuleFilter::Rule rule) { return std::make_shared<RuleFilter>(std::move(rule)); }

// The event body of that name ("Body", "Body2"...) as the filter sees it.
inline const BodyPosition& EventBody(const FilterBodyPositions& globals, std::string_view name)
{
    const std::optional<BodyPosition>* position = globals.Find(name);
    if (!position || !position->has_value())
        throw std::runtime_error("The filter globals hold no " + std::string(name) + ".");
    return **position;
}

}  // namespace orbalt::test
