/*
 * Gives search tests a ready ephemeris, bodies picked by number, and two recorders that a search
 * calls into while it runs. A test resolves its bodies against the ephemeris it is going to
 * search, hands over a progress callback or a filter, and reads what was recorded afterwards. Both
 * recorders guard their lists with a mutex and hand out copies, so a reader never holds a
 * reference to a list that is still growing.
 */
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisFactory.h"
#include "events/generators/EventGeneratorBase.h"
#include "filter_script/FilterBodyPositions.h"
#include "filter_script/IFilterScriptRunner.h"

// Helpers of the aspect, activation, transit and arc search tests.
namespace orbalt::test {

enum BodyNbr { Sun = 0, Moon = 1, Mercury = 2, Venus = 3, Mars = 4, Jupiter = 5, Saturn = 6 };

inline std::shared_ptr<Ephemeris> Tropical(CoordinateOrigin origin = CoordinateOrigin::Geocentric)
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, origin, ReferencePlane::Ecliptic);
}

// Bodies come back in the order of the numbers, and a number given twice gives its body twice.
inline std::vector<Body> Bodies(const Ephemeris& ephemeris, const std::vector<int>& numbers)
{
    std::vector<Body> bodies;
    for (int nbr : numbers)
        bodies.push_back(ephemeris.EphemerisBodies().BodiesByNbr().at(nbr));
    return bodies;
}

// Signed: positive when the first instant is the later one. Half a day apart gives 0.5 * 1440 =
// 720.
inline double MinutesBetween(double julDayNbr1, double julDayNbr2) { return (julDayNbr1 - julDayNbr2) * 1440.0; }

// Collects the percents a run reports (on its worker thread).
class ProgressLog {
public:
    ProgressCallback Callback()
    {
        // The callback keeps only a bare pointer to this log, so the log must outlive the run it
        // was given to.
        return [this](int percent) {
            std::lock_guard lock(mutex_);
            values_.push_back(percent);
        };
    }
    std::vector<int> Values()
    {
        std::lock_guard lock(mutex_);
        return values_;
    }

private:
    std::mutex mutex_;
    std::vector<int> values_;
};

// A compiled filter stand-in with a fixed verdict that records the event bodies it was
// shown (Body1 to Body3, -1 where absent).
class RecordingFilter : public IFilterScriptRunner {
public:
    explicit RecordingFilter(bool verdict) : verdict_(verdict) {}

    bool Run(IFilterBodyPositions* globals) override
    {
        // Globals of another type give a null pointer here, and all three bodies are then recorded
        // as -1.
        auto* positions = dynamic_cast<FilterBodyPositions*>(globals);
        std::vector<int> seen;
        for (const char* name : {"Body1", "Body2", "Body3"}) {
            const std::optional<BodyPosition>* position = positions ? positions->Find(name) : nullptr;
            seen.push_back(position && position->has_value() ? (*position)->BodyNbr : -1);
        }
        std::lock_guard lock(mutex_);
        calls_.push_back(seen);
        return verdict_;
    }

    std::vector<std::vector<int>> Calls()
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    bool verdict_;
    std::mutex mutex_;
    std::vector<std::vector<int>> calls_;
};

}  // namespace orbalt::test
