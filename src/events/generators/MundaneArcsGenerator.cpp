#include "events/generators/MundaneArcsGenerator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Errors.h"
#include "base/TaskFuture.h"
#include "ephemeris/ZodiacMath.h"
#include "events/factories/MundaneArcEventFactory.h"
#include "events/generators/StepFunction.h"

namespace orbalt {

namespace {

// The step shrinks with the smallest arc, so an arc of 0 would never let the time move.
void RequireUsableArcs(const std::vector<double>& arcs)
{
    for (double arc : arcs) {
        if (!std::isfinite(arc) || arc == 0.0)
            throw ArgumentOutOfRangeError("A mundane arc must be a finite number of degrees other than 0.", "arcs");
    }
}

double SmallestArc(const std::vector<double>& arcs)
{
    if (arcs.empty())
        return 1.0;
    double smallest = std::fabs(arcs.front());
    for (double arc : arcs)
        smallest = std::min(smallest, std::fabs(arc));
    return smallest;
}

}  // namespace

TaskFuture<std::vector<Event>> MundaneArcsGenerator::GetAsync(std::vector<Body> bodies, std::vector<double> arcs,
                                                              ProgressCallback progress, std::stop_token token)
{
    // One work item, not split over the pool: an arc is counted from the body's longitude
    // at the start, through its net travel summed step by step and the multiples bracketing
    // it; a piece starting mid-window would need that sum, which only the scan from the
    // start gives to the bit.
    return RunSearch(
        [this, bodies = std::move(bodies), arcs = std::move(arcs), progress = std::move(progress),
         token](std::vector<Event>& events) { FindEvents(bodies, arcs, events, progress, token); },
        token);
}

void MundaneArcsGenerator::FindEvents(const std::vector<Body>& bodies, const std::vector<double>& arcs,
                                      std::vector<Event>& events, const ProgressCallback& progress,
                                      const std::stop_token& token)
{
    RequireUsableArcs(arcs);
    SetObserverIfTopocentric();
    const double start = start_.JulianDayNbr();
    const double end = end_.JulianDayNbr();
    MundaneArcEventFactory factory(ephemeris_->ReferencePlane());
    const double smallestArc = SmallestArc(arcs);

    // Progress runs once from 0 to 100 over all bodies: the time walked against the
    // bodies' ranges laid end to end.
    ProgressReporter reporter(0.0, static_cast<double>(bodies.size()) * (end - start), progress);
    double walked = 0.0;

    for (const Body& body : bodies) {
        const int nbr = body.Nbr();
        // At most half the smallest arc, and half a degree, per step at the body's
        // fastest; a body without a table entry (0 there) steps as if at 1 degree a day.
        const double step = 0.5 * std::min(1.0, smallestArc) *
                            std::min(1.0, 1.0 / ephemeris_->EphemerisBodies().MaxAbsDegPerDay(nbr));
        if (!(end + step > end))
            throw ArgumentOutOfRangeError("A mundane arc is too small to step through the date range.", "arcs");

        const double startLongitude = ephemeris_->GetBodyPos(nbr, start, location_).Longitude;
        double previousLongitude = startLongitude;
        // Per arc the two multiples that enclose the net travel; at the start one arc
        // either side of 0, so the start itself is not reported.
        std::vector<double> lower(arcs.size()), upper(arcs.size());
        for (std::size_t k = 0; k < arcs.size(); ++k) {
            lower[k] = -std::fabs(arcs[k]);
            upper[k] = std::fabs(arcs[k]);
        }

        double t0 = start;
        double t = start + step;
        double netTravel = 0.0, previousNetTravel = 0.0;
        while (t <= end) {
            double longitude = ephemeris_->GetBodyPos(nbr, t, location_).Longitude;
            netTravel += StepFunction::Travel(previousLongitude, longitude);
            for (std::size_t k = 0; k < arcs.size(); ++k) {
                const double arc = std::fabs(arcs[k]);
                double multiple;
                if (StepFunction::NetTravelTransitOccurred(previousNetTravel, netTravel, upper[k])) {
                    multiple = upper[k];
                    lower[k] = multiple;
                    upper[k] = multiple + arc;
                } else if (StepFunction::NetTravelTransitOccurred(previousNetTravel, netTravel, lower[k])) {
                    multiple = lower[k];
                    upper[k] = multiple;
                    lower[k] = multiple - arc;
                } else {
                    continue;
                }
                double eventTime =
                    ComputeEventTimeForMetricThreshold(t0, t, nbr, 0, ZodiacMath::Norm360(startLongitude + multiple),
                                                       previousLongitude, location_, true);
                BodyPosition position = ephemeris_->GetBodyPos(nbr, eventTime, location_);
                if (HasFilter()) {
                    const BodyPosition positions[] = {position};
                    if (!ApplyFilter(eventTime, location_, positions))
                        continue;
                }
                events.push_back(factory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(),
                                                    EventType::MundaneArc, body, position, arcs[k], multiple));
            }
            ThrowIfCancelled(token, events);
            previousLongitude = longitude;
            previousNetTravel = netTravel;
            walked += t - t0;
            reporter.Report(walked);
            t0 = t;
            t = (step > end - t && end - t > 0) ? end : t + step;
        }
    }
}

}  // namespace orbalt
