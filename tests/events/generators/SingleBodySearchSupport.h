#pragma once

#include <atomic>
#include <memory>
#include <stop_token>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "base/Culture.h"
#include "ephemeris/Body.h"
#include "ephemeris/EphemerisBodiesFactory.h"
#include "ephemeris/EphemerisFactory.h"
#include "events/Event.h"
#include "events/generators/EventGeneratorBase.h"
#include "filter_script/IFilterScriptRunner.h"

namespace orbalt::test {

// A body of the geocentric table by its number.
inline Body GeoBody(int bodyNbr)
{
    static const auto table = EphemerisBodiesFactory::Build(CoordinateOrigin::Geocentric);
    return table->BodiesByNbr().at(bodyNbr);
}

inline std::shared_ptr<Ephemeris> TropicalEphemeris(CoordinateOrigin origin, ReferencePlane plane)
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, origin, plane);
}

// Runs a whole search and waits for its list.
template <typename Generator>
std::vector<Event> Search(Generator& generator, std::vector<Body> bodies, ProgressCallback progress = [](int) {},
                          std::stop_token token = {})
{
    return generator.GetAsync(std::move(bodies), std::move(progress), token).get();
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

inline double DaysBetween(const Event& event, double julDayNbr)
{
    return event.DateTimeUtc().JulianDayNbr() - julDayNbr;
}

inline Culture DecimalCommaCulture()
{
    Culture culture;
    culture.Name = "de-DE";
    culture.DecimalSeparator = ",";
    culture.GroupSeparator = ".";
    culture.ShortDatePattern = "dd.MM.yyyy";
    return culture;
}

// Sets the process-wide culture (the one the pool's workers write with) for a scope.
class ProcessCultureScope {
public:
    explicit ProcessCultureScope(const Culture& culture) { Culture::SetCurrent(culture); }
    ~ProcessCultureScope() { Culture::SetCurrent(Culture::Invariant()); }
    ProcessCultureScope(const ProcessCultureScope&) = delete;
    ProcessCultureScope& operator=(const ProcessCultureScope&) = delete;
};

// A compiled filter stand-in that gives one fixed answer and counts its calls.
class FixedAnswerFilter : public IFilterScriptRunner {
public:
    explicit FixedAnswerFilter(bool answer) : answer_(answer) {}
    bool Run(IFilterBodyPositions*) override
    {
        ++calls_;
        return answer_;
    }
    int Calls() const { return calls_; }

private:
    bool answer_;
    std::atomic<int> calls_{0};
};

}  // namespace orbalt::test
