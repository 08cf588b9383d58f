/*
 * Follows bodies through their retrograde loops and emits one event per finished loop. ScanCycles
 * takes neighbouring samples and, by the body's stage, looks for the retrograde station, the
 * direct station or the return to the longitude of the retrograde station. The shadow entry lies
 * before the first of these but depends on the direct station's longitude, so it is searched for
 * backwards once that station is known. The value texts are therefore written from the direct
 * station on, in the order of the moments in time. The instants are refined by bisection, and the
 * station refinement and the period text are static helpers that need no cycle.
 */
#include "events/generators/RetrogradeCyclesGenerator.h"

#include <cmath>
#include <utility>

#include "base/TaskFuture.h"
#include "ephemeris/Format.h"
#include "events/MetricText.h"
#include "events/factories/RetrogradeCycleEventFactory.h"
#include "events/generators/ChainedSearchRun.h"
#include "events/generators/StepFunction.h"
#include "events/generators/TurnSearch.h"

namespace orbalt {

namespace {

// The bisections stop once half the bracket is this small (about 43 microseconds).
constexpr double BracketTolerance = 5e-10;
// Each halving shrinks the bracket, so far fewer reach the resolution of a double; the cap
// only keeps a pathological bracket from holding a worker.
constexpr int MaxHalvings = 200;
// Component numbers for GetBodyMetric, which the bisections call because they need one quantity
// per instant and not a whole position.
constexpr int LongitudeComponent = 0;
constexpr int LongitudeSpeedComponent = 3;
// How far back the pre-shadow entry is looked for.
constexpr double PreShadowSearchDays = 365.0;
// How far before its first step a piece of a split run starts following the cycles: more
// than a planet's cycle lasts from its retrograde station to its exit from the shadow.
constexpr double RetrogradeWarmUpDays = 400.0;

}  // namespace

// Sets up the chained search with one cycle per body, matched by index, as the state handed from
// piece to piece.
TaskFuture<std::vector<Event>> RetrogradeCyclesGenerator::GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                                                   std::stop_token token)
{
    // Split over the pool. A cycle runs across steps (the stage each body has reached decides
    // what the next step looks for), so each piece first follows the cycles over a warm-up
    // longer than a planet's cycle lasts, from the retrograde station to the exit from the
    // shadow; the run checks each piece's stages at its start against those the piece
    // before it ended with.
    const double step = ephemeris_->EphemerisBodies().StepSize(bodies);
    using Run = ChainedSearchRun<Event, std::vector<RetrogradeCycle>>;
    Run::Search search;
    search.Initial = GetRetrogradeCycles(static_cast<int>(bodies.size()));
    // Rounded up to cover the full 400 days: a step of 3 days gives 133.33, hence 134 steps or 402
    // days. The test keeps a zero step out of the division.
    search.WarmUpSteps = step > 0 ? static_cast<std::size_t>(std::ceil(RetrogradeWarmUpDays / step)) : 0;
    // Holds a shared pointer to the generator and its own copy of the bodies, as the scan function
    // must not depend on the lifetime of this call's parameters.
    search.Scan = [self = shared_from_this(), this, bodies](const ScanPiece& piece,
                                                            std::vector<RetrogradeCycle>& cycles,
                                                            std::vector<Event>& events) {
        ScanCycles(piece, bodies, cycles, events);
    };
    // Joins first and post-processes afterwards, so that the latter sees the events of the whole
    // run.
    search.Finish = [](std::vector<std::vector<Event>>& pieces, std::stop_token token) {
        std::vector<Event> events = JoinInOrder(pieces, StopCheck(token));
        PostProcessEvents(events, StopCheck(token));
        return events;
    };
    return StartChainedSearch<Event, std::vector<RetrogradeCycle>>(start_.JulianDayNbr(), end_.JulianDayNbr(), step,
                                                                   split_, std::move(search), std::move(progress),
                                                                   std::move(token));
}

// Gives cycles at stage 0. A negative count yields an empty vector; converted directly to size_t
// it would become an enormous size.
std::vector<RetrogradeCycle> RetrogradeCyclesGenerator::GetRetrogradeCycles(int count)
{
    return std::vector<RetrogradeCycle>(count > 0 ? static_cast<std::size_t>(count) : 0);
}

// Advances the bodies' cycles in place over the piece's steps, so that on return they hold the
// state at its end. A finder moves its cycle by one stage at most, and the next moment is looked
// for from the following step on.
void RetrogradeCyclesGenerator::ScanCycles(const ScanPiece& piece, std::span<const Body> bodies,
                                           std::vector<RetrogradeCycle>& cycles, std::vector<Event>& events)
{
    SetObserverIfTopocentric();
    const RetrogradeCycleEventFactory factory(ephemeris_->ReferencePlane());
    ScanBodies(piece, bodies,
               [&](double t0, double t, std::size_t i, const BodyPosition& current, const BodyPosition& previous) {
                   RetrogradeCycle& cycle = cycles[i];
                   // One moment per body and sample at most.
                   switch (cycle.Stage) {
                   case 0:
                       FindRetrogradeStation(t, t0, bodies[i], current, previous, cycle);
                       break;
                   case 1:
                       FindDirectStation(t, t0, bodies[i], current, previous, cycle);
                       break;
                   case 2:
                       // Stage 2 is reached only through stage 1, whose entry stored this
                       // position, so value() has something to return. The longitude is passed as
                       // a plain number and stays valid when the finder resets the cycle.
                       FindPostShadowExit(t, t0, bodies[i], current, previous,
                                          cycle.RetrogradeStationPosition.value().Longitude, factory, cycle, events);
                       break;
                   default:
                       break;
                   }
               });
}

// Starts a cycle at the turn from direct to retrograde motion. It stores time and position but
// writes no texts yet, because the values of the shadow entry, still unknown, come before the
// station's in the list.
void RetrogradeCyclesGenerator::FindRetrogradeStation(double t, double t0, const Body& body,
                                                      const BodyPosition& current, const BodyPosition& previous,
                                                      RetrogradeCycle& cycle)
{
    // Compares the two sampled speeds, so the refinement is paid for only in a step that shows a
    // turn.
    if (!StepFunction::RetrogradeStationOccurred(previous.LongitudeSpeed, current.LongitudeSpeed))
        return;
    const std::optional<double> station =
        ComputeStationEventTime(*ephemeris_, t0, t, body.Nbr(), &StepFunction::RetrogradeStationOccurred, location_);
    if (!station)
        return;
    const double root = *station;
    BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    // The filter decides on the retrograde station alone whether the cycle is followed.
    if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
        return;
    cycle.RetrogradeStationTime = DateTimeUTC(root);
    cycle.RetrogradeStationPosition = position;
    cycle.Stage = 1;
}

// Handles the turn back to direct motion, which also fixes where the shadow begins. It finds the
// entry and then writes the texts of three moments in one go: entry, retrograde station, direct
// station.
void RetrogradeCyclesGenerator::FindDirectStation(double t, double t0, const Body& body, const BodyPosition& current,
                                                  const BodyPosition& previous, RetrogradeCycle& cycle)
{
    if (!StepFunction::DirectStationOccurred(previous.LongitudeSpeed, current.LongitudeSpeed))
        return;
    const std::optional<double> station =
        ComputeStationEventTime(*ephemeris_, t0, t, body.Nbr(), &StepFunction::DirectStationOccurred, location_);
    if (!station)
        return;
    const double root = *station;
    cycle.DirectStationTime = DateTimeUTC(root);
    // Must be set before the shadow search, which takes this longitude as its target.
    cycle.DirectStationPosition = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    FindPreShadowEntry(body, cycle);

    // The entry position is present whichever way the search ended, since its fallback fills it
    // too.
    AddPreShadowEntryEventValues(cycle.PreShadowEntryPosition.value(), cycle.PreShadowEntryTime,
                                 cycle.RetrogradeStationTime, cycle.Values);
    AddRetroStationEventValues(cycle.RetrogradeStationTime, cycle.RetrogradeStationPosition.value(), cycle.Values);
    AddDirectStationEventValues(*cycle.DirectStationPosition, cycle.RetrogradeStationTime, cycle.DirectStationTime,
                                cycle.Values);
    cycle.Stage = 2;
}

// Walks back from the retrograde station to the latest step in which the body passed the longitude
// it will turn direct at. If it turns retrograde at 20 degrees and direct at 8, the entry is the
// moment it last went through 8 before reaching 20. Relies on both stations being stored.
void RetrogradeCyclesGenerator::FindPreShadowEntry(const Body& body, RetrogradeCycle& cycle)
{
    const double target = cycle.DirectStationPosition.value().Longitude;
    const double retrogradeTime = cycle.RetrogradeStationTime.JulianDayNbr();
    // StepSize takes a list of bodies; with this one alone, the step depends on it and not on the
    // other bodies of the run.
    const Body single[] = {body};
    const double step = ephemeris_->EphemerisBodies().StepSize(single);

    double tHi = retrogradeTime;
    double lonHi = ephemeris_->GetBodyPos(body.Nbr(), retrogradeTime, location_).Longitude;
    // Goes back by whole steps while they stay within the limit: with a step of 3 days, the
    // earliest sample lies 363 days before the station. The step must be positive for the loop to
    // move at all.
    for (double tLo = retrogradeTime - step; tLo >= retrogradeTime - PreShadowSearchDays; tLo -= step) {
        double lonLo = ephemeris_->GetBodyPos(body.Nbr(), tLo, location_).Longitude;
        // The later sample first: seen backwards, the body passed the target.
        if (StepFunction::AspectOccurred(lonHi, target, lonLo, target, 0.0)) {
            // Passes the longitude at the later end, since the backward bisection keeps its known
            // value there.
            double root = ComputeTransitEventTimeBackward(tLo, tHi, body.Nbr(), target, lonHi);
            cycle.PreShadowEntryPosition = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
            cycle.PreShadowEntryTime = DateTimeUTC(root);
            return;
        }
        // The older sample becomes the later end of the next step back, so a step costs one
        // ephemeris call.
        tHi = tLo;
        lonHi = lonLo;
    }
    // Not within a year: the shadow is taken to begin at the station itself.
    cycle.PreShadowEntryTime = cycle.RetrogradeStationTime;
    // Filling the position as well keeps the caller's value() valid. The period from entry to
    // station then comes out as zero.
    cycle.PreShadowEntryPosition = cycle.RetrogradeStationPosition;
}

// Ends the cycle when the body, direct again, regains the longitude at which it turned retrograde.
// With that station at 20 degrees, samples at 19.6 and 20.3 enclose the exit.
void RetrogradeCyclesGenerator::FindPostShadowExit(double t, double t0, const Body& body, const BodyPosition& current,
                                                   const BodyPosition& previous, double retrogradeStationLongitude,
                                                   const RetrogradeCycleEventFactory& factory, RetrogradeCycle& cycle,
                                                   std::vector<Event>& events)
{
    const double target = retrogradeStationLongitude;
    // The target stands still, so it is given for both samples; with angle 0 the aspect test
    // becomes a test for passing a fixed longitude.
    if (!StepFunction::AspectOccurred(previous.Longitude, target, current.Longitude, target, 0.0))
        return;
    double root = ComputeTransitEventTime(t0, t, body.Nbr(), target, previous.Longitude);
    BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    cycle.PostShadowExitTime = DateTimeUTC(root);
    const std::string& zone = location_.TimeZoneId();
    AddPostShadowExitEventValues(position, cycle.DirectStationTime, cycle.PostShadowExitTime, cycle.Values);
    // Dated at the shadow entry, the earliest moment of the cycle, and not at the exit just found.
    // The list now holds 18 values: 4 for the entry, 4 for the retrograde station and 5 each for
    // the direct station and the exit.
    events.push_back(
        factory.BuildEvent(cycle.PreShadowEntryTime, zone, EventType::RetrogradeCycle, body, cycle.GetEventValues()));
    // Follows the event because it clears the values. The body then waits for its next retrograde
    // station.
    cycle.Reset();
}

// Refines a station between t0 and t; the test passed in decides which kind of turn counts.
// TurnSearch::Find gets the speeds at both ends, the speed function and a bisection to narrow a
// bracket. The result can be empty, and callers then leave their cycle unchanged.
std::optional<double> RetrogradeCyclesGenerator::ComputeStationEventTime(Ephemeris& ephemeris, double t0, double t,
                                                                         int bodyNbr, bool (*test)(double, double),
                                                                         const ILocation& observer)
{
    auto speed = [&](double x) { return ephemeris.GetBodyMetric(bodyNbr, LongitudeSpeedComponent, x, observer); };
    // Halves the bracket, keeping the turn between lo and hi. Only the speed at lo is remembered,
    // as the test compares it with the one at the middle; the value at the upper end is not
    // needed.
    auto bisect = [&](double a, double b, double fa, double) {
        double lo = a, hi = b;
        double speedLo = fa;
        double mid = (lo + hi) * 0.5;
        double speedMid = speed(mid);
        for (int halvings = 0; halvings < MaxHalvings; ++halvings) {
            // A turn in the lower half pulls hi down. Otherwise the turn is taken to be in the
            // upper half, without another test, and lo moves up together with its speed.
            if (test(speedLo, speedMid)) {
                hi = mid;
            } else {
                lo = mid;
                speedLo = speedMid;
            }
            mid = (lo + hi) * 0.5;
            // Checked before the next speed is computed, which saves a call on the last round. A
            // bracket of one day takes 30 halvings: half of it is then 2^-31, about 4.7e-10 days.
            // Written as a negation, it also stops on NaN.
            if (!(mid - lo > BracketTolerance))
                break;
            speedMid = speed(mid);
        }
        return (lo + mid) * 0.5;
    };
    return TurnSearch::Find(t0, t, speed(t0), speed(t), test, speed, bisect);
}

// Bisects for the instant the body passes a fixed longitude. The caller must have seen the
// crossing between t0 and t, and longitudeAtT0 must belong to t0: a half without a crossing sends
// the search to the other half unchecked.
double RetrogradeCyclesGenerator::ComputeTransitEventTime(double t0, double t, int bodyNbr, double targetLongitude,
                                                          double longitudeAtT0)
{
    auto longitude = [&](double x) { return ephemeris_->GetBodyMetric(bodyNbr, LongitudeComponent, x, location_); };
    double lo = t0, hi = t;
    double lonLo = longitudeAtT0;
    double mid = (lo + hi) * 0.5;
    double lonMid = longitude(mid);
    for (int halvings = 0; halvings < MaxHalvings; ++halvings) {
        if (StepFunction::AspectOccurred(lonLo, targetLongitude, lonMid, targetLongitude, 0.0)) {
            hi = mid;
        } else {
            lo = mid;
            // The remembered longitude has to move with lo, or the next test would compare samples
            // from two different brackets.
            lonLo = lonMid;
        }
        mid = (lo + hi) * 0.5;
        if (!(mid - lo > BracketTolerance))
            break;
        lonMid = longitude(mid);
    }
    // The last two halves are not told apart, so the result is the middle of the lower one.
    return (lo + mid) * 0.5;
}

// The mirror image of the forward bisection, for a crossing detected with the later sample first.
// It keeps the longitude at hi and tests from there towards the middle, so the halves are judged
// in the same order in which the caller found the step.
double RetrogradeCyclesGenerator::ComputeTransitEventTimeBackward(double t0, double t, int bodyNbr,
                                                                  double targetLongitude, double longitudeAtT)
{
    auto longitude = [&](double x) { return ephemeris_->GetBodyMetric(bodyNbr, LongitudeComponent, x, location_); };
    double lo = t0, hi = t;
    double lonHi = longitudeAtT;
    double mid = (lo + hi) * 0.5;
    double lonMid = longitude(mid);
    for (int halvings = 0; halvings < MaxHalvings; ++halvings) {
        // True when the crossing lies between mid and hi.
        if (StepFunction::AspectOccurred(lonHi, targetLongitude, lonMid, targetLongitude, 0.0)) {
            lo = mid;
        } else {
            hi = mid;
            lonHi = lonMid;
        }
        mid = (lo + hi) * 0.5;
        if (!(hi - mid > BracketTolerance))
            break;
        lonMid = longitude(mid);
    }
    // Returns the middle of the upper half, as the forward search does with the lower.
    return (mid + hi) * 0.5;
}

// Days from the first instant to the second with three decimals: Julian days 2460000.25 and
// 2460021.75 give 21.500. The difference is signed, so the earlier moment goes first.
std::string RetrogradeCyclesGenerator::PeriodText(const DateTimeUTC& from, const DateTimeUTC& to)
{
    return MetricText::Number(to.JulianDayNbr() - from.JulianDayNbr(), "0.000");
}

// The three texts shared by the four moments. Adding one here would lengthen the event's list by
// four and shift the values behind it.
void RetrogradeCyclesGenerator::AddPlaceValues(const BodyPosition& position, std::vector<std::string>& values)
{
    values.push_back(MetricText::Number(position.Longitude, "0.00000"));
    values.push_back(Format::SignPositionNoDirection(position.Longitude));
    values.push_back(MetricText::Number(position.Latitude, "0.00000"));
}

// Writes no time of its own, because the entry's time is the date of the event.
void RetrogradeCyclesGenerator::AddPreShadowEntryEventValues(const BodyPosition& position,
                                                             const DateTimeUTC& preShadowTime,
                                                             const DateTimeUTC& retrogradeTime,
                                                             std::vector<std::string>& values)
{
    AddPlaceValues(position, values);
    values.push_back(PeriodText(preShadowTime, retrogradeTime));
}

// Has no leading period: the days from the entry to this station were already written with the
// entry.
void RetrogradeCyclesGenerator::AddRetroStationEventValues(const DateTimeUTC& time, const BodyPosition& position,
                                                           std::vector<std::string>& values)
{
    values.push_back(time.ToString());
    AddPlaceValues(position, values);
}

void RetrogradeCyclesGenerator::AddDirectStationEventValues(const BodyPosition& position,
                                                            const DateTimeUTC& retrogradeTime,
                                                            const DateTimeUTC& directTime,
                                                            std::vector<std::string>& values)
{
    values.push_back(PeriodText(retrogradeTime, directTime));
    values.push_back(directTime.ToString());
    AddPlaceValues(position, values);
}

// Last block of the list; its period counts from the direct station.
void RetrogradeCyclesGenerator::AddPostShadowExitEventValues(const BodyPosition& position,
                                                             const DateTimeUTC& directTime,
                                                             const DateTimeUTC& exitTime,
                                                             std::vector<std::string>& values)
{
    values.push_back(PeriodText(directTime, exitTime));
    values.push_back(exitTime.ToString());
    AddPlaceValues(position, values);
}

}  // namespace orbalt
