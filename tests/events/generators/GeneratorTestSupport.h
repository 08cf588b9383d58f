#pragma once

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Culture.h"
#include "base/Errors.h"
#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/EphemerisBodiesFactory.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/NatalRecord.h"
#include "events/Event.h"
#include "events/MetricText.h"
#include "events/factories/BaseEventFactory.h"
#include "events/generators/EventGeneratorBase.h"
#include "filter_script/FilterBodyPositions.h"
#include "filter_script/IFilterScriptRunner.h"

// What the search tests share: the pool, ephemerides and body lists, running a search and
// reading its events back, progress logs, and stand-ins for compiled filters.
namespace orbalt::test {

// Fixture of the search tests: the searches run on the worker pool.
class PoolTest : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsurePool(); }
};

// --- Bodies and ephemerides ------------------------------------------------------------

// Body numbers of the ephemeris's tables.
constexpr int Sun = 0, Moon = 1, Mercury = 2, Venus = 3, Mars = 4, Jupiter = 5, Saturn = 6, Uranus = 7, Neptune = 8,
              Pluto = 9;

inline std::shared_ptr<Ephemeris> TropicalEphemeris(CoordinateOrigin origin = CoordinateOrigin::Geocentric,
                                                    ReferencePlane plane = ReferencePlane::Ecliptic)
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, origin, plane);
}

inline std::shared_ptr<Ephemeris> Geocentric(ReferencePlane plane = ReferencePlane::Ecliptic)
{
    return TropicalEphemeris(CoordinateOrigin::Geocentric, plane);
}

inline std::shared_ptr<Ephemeris> Topocentric() { return TropicalEphemeris(CoordinateOrigin::Topocentric); }

inline std::shared_ptr<Ephemeris> Equatorial(CoordinateOrigin origin = CoordinateOrigin::Geocentric)
{
    return TropicalEphemeris(origin, ReferencePlane::Equatorial);
}

// A body of the geocentric table by its number.
inline Body GeoBody(int bodyNbr)
{
    static const auto table = EphemerisBodiesFactory::Build(CoordinateOrigin::Geocentric);
    return table->BodiesByNbr().at(bodyNbr);
}

// The bodies of the ephemeris's table with these numbers, in this order.
inline std::vector<Body> Bodies(const Ephemeris& ephemeris, const std::vector<int>& numbers)
{
    std::vector<Body> bodies;
    for (int number : numbers)
        bodies.push_back(ephemeris.EphemerisBodies().BodiesByNbr().at(number));
    return bodies;
}

inline std::vector<Body> FastBodies(const Ephemeris& ephemeris)
{
    return Bodies(ephemeris, {Sun, Moon, Mercury, Venus, Mars});
}

inline std::vector<Body> TenPlanets(const Ephemeris& ephemeris)
{
    return Bodies(ephemeris, {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto});
}

inline int BodyNbr(const Ephemeris& ephemeris, const std::string& name)
{
    return ephemeris.EphemerisBodies().BodiesByName().at(name).Nbr();
}

// --- Running a search ------------------------------------------------------------------

inline ProgressCallback IgnoreProgress()
{
    return [](int) {};
}

// The result of a search. A search that never completes is caught by the test program's
// time limit, not by a clock here: a loaded machine or a sanitizer may make any search slow.
inline std::vector<Event> Await(TaskFuture<std::vector<Event>> future) { return future.get(); }

// Runs a whole single-body search and waits for its list.
template <typename Generator>
std::vector<Event> Search(Generator& generator, std::vector<Body> bodies, ProgressCallback progress = IgnoreProgress(),
                          std::stop_token token = {})
{
    return Await(generator.GetAsync(std::move(bodies), std::move(progress), token));
}

// Asks the search to stop at its first progress report; the search must then end
// cancelled with no events.
template <typename Generator>
void ExpectCancelledAtFirstReport(Generator& generator, std::vector<Body> bodies)
{
    std::stop_source stopSource;
    auto future =
        generator.GetAsync(std::move(bodies), [&](int) { stopSource.request_stop(); }, stopSource.get_token());
    EXPECT_THROW(future.get(), OperationCanceledError);
}

// The mundane parallels (and contraparallels) of the generator's kind between the two
// lists; a balanced search is given the orb.
template <typename Generator>
std::vector<Event> MundaneParallels(std::shared_ptr<Ephemeris> ephemeris, std::vector<Body> inner,
                                    std::vector<Body> outer, const LocalDateTime& start, const LocalDateTime& end,
                                    double orb = 0.0)
{
    auto generator = std::make_shared<Generator>(ephemeris, Greenwich(), start, end, nullptr);
    if constexpr (requires(Generator& g) { g.SetOrb(orb); })
        generator->SetOrb(orb);
    return Await(generator->GetAsync(std::move(inner), std::move(outer), IgnoreProgress(), {}));
}

// An activation search of one transiting pair, inner then outer (aspect or conjunction
// activations), observed from Greenwich.
template <typename Generator>
std::vector<Event> PairActivations(std::shared_ptr<Ephemeris> ephemeris, const NatalRecord& chart,
                                   const LocalDateTime& start, const LocalDateTime& end, double transitOrb, int inner,
                                   int outer, std::vector<double> angles, const std::vector<int>& natal,
                                   std::shared_ptr<IFilterScriptRunner> filter = nullptr, ProgressCallback progress = {})
{
    auto generator = std::make_shared<Generator>(ephemeris, Greenwich(), start, end, std::move(filter));
    return Await(generator->GetAsync(chart, chart.NatalDateTime(), transitOrb, Bodies(*ephemeris, {inner}),
                                     Bodies(*ephemeris, {outer}), std::move(angles), Bodies(*ephemeris, natal),
                                     std::move(progress), {}));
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

// Sets the process-wide culture (the one the pool's workers write with) for a scope.
class ProcessCultureScope {
public:
    explicit ProcessCultureScope(const Culture& culture) { Culture::SetCurrent(culture); }
    ~ProcessCultureScope() { Culture::SetCurrent(Culture::Invariant()); }
    ProcessCultureScope(const ProcessCultureScope&) = delete;
    ProcessCultureScope& operator=(const ProcessCultureScope&) = delete;
};

// --- Reading events back ---------------------------------------------------------------

// Two runs gave the same rows: the same instants to the bit, the same types, sentences and
// value texts, in the same order.
inline void ExpectSameRows(const std::vector<Event>& actual, const std::vector<Event>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(actual[i].DateTimeUtc().JulianDayNbr(), expected[i].DateTimeUtc().JulianDayNbr());
        EXPECT_EQ(actual[i].DateTime(), expected[i].DateTime());
        EXPECT_EQ(actual[i].EventType(), expected[i].EventType());
        EXPECT_EQ(actual[i].EventDescription(), expected[i].EventDescription());
        EXPECT_EQ(actual[i].EventMetrics(), expected[i].EventMetrics());
    }
}

inline double Instant(const Event& event) { return event.DateTimeUtc().JulianDayNbr(); }

inline double DaysBetween(const Event& event, double julDayNbr) { return Instant(event) - julDayNbr; }

inline double MinutesBetween(double julDayNbr1, double julDayNbr2) { return (julDayNbr1 - julDayNbr2) * 1440.0; }

// Minutes from the event's instant to a published UTC instant (positive when the event is later).
inline double MinutesFrom(const Event& event, int year, int month, int day, int hour, int minute)
{
    return MinutesBetween(Instant(event), JulianDay(year, month, day, hour, minute));
}

constexpr double Minutes = 1.0 / 1440.0;

inline std::size_t ColumnIndex(const BaseEventFactory& factory, const std::string& header)
{
    const auto& metrics = factory.Metrics();
    for (std::size_t i = 0; i < metrics.size(); ++i)
        if (metrics[i].Header == header)
            return i;
    throw std::invalid_argument("No column " + header);
}

// The value of the event in the factory's column of that header.
inline const std::string& Column(const Event& event, const BaseEventFactory& factory, const std::string& header)
{
    return event.EventMetrics().at(ColumnIndex(factory, header));
}

inline double Number(const std::string& text) { return std::stod(text); }

// The value of one column read back as a number.
inline double NumberAt(const Event& event, std::size_t index) { return Number(event.EventMetrics().at(index)); }

// The body named in the value column `index` of an event (the first column of a body block).
inline int BodyAt(const Ephemeris& ephemeris, const Event& event, std::size_t index)
{
    return BodyNbr(ephemeris, event.EventMetrics().at(index));
}

inline std::set<EventType> TypesOf(const std::vector<Event>& events)
{
    std::set<EventType> types;
    for (const Event& event : events)
        types.insert(event.EventType());
    return types;
}

// The Julian day (UT) of a date-time column of an event of a study in UTC, as the row keeps
// it (MetricText::DateTime); NaN for a text that is no date-time.
inline double DisplayTimeJulianDay(const std::string& text)
{
    const std::optional<LocalDateTime> time = MetricText::DateTimeOf(text);
    if (!time)
        return std::numeric_limits<double>::quiet_NaN();
    return JulianDay(time->Year(), time->Month(), time->Day(), time->Hour(), time->Minute(), time->Second());
}

// --- Positions computed afresh ---------------------------------------------------------

// Declinations agree this closely at a refined instant: the root finders stop within 5e-10
// day, and no body's declination moves by more than 7 degrees a day.
constexpr double DeclinationTolerance = 1e-7;

// The second angular component (declination, or ecliptic latitude) of a body, computed
// afresh on the calling thread.
inline double Declination(Ephemeris& ephemeris, int body, double julianDay)
{
    return ephemeris.GetBodyPos(body, julianDay, Greenwich()).Latitude;
}

inline double Longitude(Ephemeris& ephemeris, int body, double julianDay)
{
    return ephemeris.GetBodyPos(body, julianDay, Greenwich()).Longitude;
}

// Whether the two bodies' declinations are equal (parallel) or opposite at the instant.
inline bool IsExact(Ephemeris& ephemeris, bool parallel, int first, int second, double julianDay)
{
    double a = Declination(ephemeris, first, julianDay), b = Declination(ephemeris, second, julianDay);
    return std::fabs(parallel ? a - b : a + b) < DeclinationTolerance;
}

// --- Filter stand-ins ------------------------------------------------------------------

// A stand-in for a compiled filter expression: keeps an event when the rule holds for the
// globals the generator filled, and counts its runs.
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
    std::atomic<int> runs_{0};
};

inline std::shared_ptr<RuleFilter> Filter(RuleFilter::Rule rule)
{
    return std::make_shared<RuleFilter>(std::move(rule));
}

// A filter with the same answer for every event.
inline std::shared_ptr<RuleFilter> FixedAnswer(bool answer)
{
    return Filter([answer](const FilterBodyPositions&) { return answer; });
}

// The event body of that name ("Body", "Body2"...) as the filter sees it.
inline const BodyPosition& EventBody(const FilterBodyPositions& globals, std::string_view name)
{
    const std::optional<BodyPosition>* position = globals.Find(name);
    if (!position || !position->has_value())
        throw std::runtime_error("The filter globals hold no " + std::string(name) + ".");
    return **position;
}

// Keeps the events whose first body ("Body") stands outside [from, to) degrees of longitude.
inline std::shared_ptr<RuleFilter> RejectLongitudes(double from, double to)
{
    return Filter([from, to](const FilterBodyPositions& globals) {
        double longitude = EventBody(globals, "Body").Longitude;
        return !(longitude >= from && longitude < to);
    });
}

// A filter with a fixed verdict that records the event bodies it was shown (Body1 to Body5).
class RecordingFilter : public IFilterScriptRunner {
public:
    using Shown = std::vector<std::optional<BodyPosition>>;
    explicit RecordingFilter(bool verdict) : verdict_(verdict) {}

    bool Run(IFilterBodyPositions* globals) override
    {
        auto* positions = dynamic_cast<FilterBodyPositions*>(globals);
        Shown shown;
        for (const char* name : {"Body1", "Body2", "Body3", "Body4", "Body5"}) {
            const std::optional<BodyPosition>* position = positions ? positions->Find(name) : nullptr;
            shown.push_back(position ? *position : std::nullopt);
        }
        std::lock_guard lock(mutex_);
        seen_.push_back(shown);
        return verdict_;
    }

    // The positions of each run.
    std::vector<Shown> Seen()
    {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    // The numbers of Body1 to Body3 of each run, -1 where absent.
    std::vector<std::vector<int>> Calls()
    {
        std::vector<std::vector<int>> calls;
        for (const Shown& shown : Seen()) {
            std::vector<int> numbers;
            for (std::size_t i = 0; i < 3; ++i)
                numbers.push_back(shown[i] ? shown[i]->BodyNbr : -1);
            calls.push_back(numbers);
        }
        return calls;
    }

private:
    bool verdict_;
    std::mutex mutex_;
    std::vector<Shown> seen_;
};

}  // namespace orbalt::test
