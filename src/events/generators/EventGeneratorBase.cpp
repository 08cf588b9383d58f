/*
 * Holds the work that event generators share: the UTC window, positions of transiting and natal
 * bodies, the filter test, the numeric searches and the final ordering. The constructor fixes the
 * window and the ephemeris that the other methods read. A crossing is first detected between two
 * sampled positions, then refined to an instant by root finding, and the body's position is read
 * again at that instant. PostProcessEvents comes last, because the gap it adds to each event
 * depends on the complete, sorted list.
 */
#include "events/generators/EventGeneratorBase.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "base/TaskFuture.h"
#include "base/TaskPromise.h"
#include "ephemeris/DateBounds.h"
#include "ephemeris/ZodiacMath.h"
#include "events/MetricText.h"
#include "events/generators/IllinoisRootFinder.h"
#include "events/generators/StepFunction.h"
#include "filter_script/FilterBodyPositionsFactory.h"

namespace orbalt {

EventGeneratorBase::EventGeneratorBase(std::shared_ptr<Ephemeris> ephemeris, Location location,
                                       const LocalDateTime& localStart, const LocalDateTime& localEnd,
                                       std::shared_ptr<IFilterScriptRunner> filterRunner)
    : ephemeris_(std::move(ephemeris)), location_(std::move(location)), filterRunner_(std::move(filterRunner))
{
    // The member is tested because the parameter has already been moved from. The test must stay
    // ahead of the filter globals below, which dereference the ephemeris.
    if (!ephemeris_)
        throw ArgumentNullError("Value cannot be null.", "ephemeris");
    // Local times are converted with the time zone of the study's location. The order of the two
    // ends is not checked here; RunEclipseWalk, for one, answers an empty or reversed window with
    // an empty list.
    start_ = DateBounds::Clamp(DateTimeUTC(localStart, location_.TimeZoneId()));
    end_ = DateBounds::Clamp(DateTimeUTC(localEnd, location_.TimeZoneId()));
    filterGlobals_ = FilterBodyPositionsFactory::Create(*ephemeris_, filterRunner_ != nullptr);
}

// The result runs parallel to the bodies: position i belongs to body i, repeated bodies included.
std::vector<BodyPosition> EventGeneratorBase::GetBodyPositions(double julDayNbr, std::span<const Body> bodies,
                                                               const ILocation& observer)
{
    std::vector<BodyPosition> positions;
    positions.reserve(bodies.size());
    for (const Body& body : bodies)
        positions.push_back(ephemeris_->GetBodyPos(body.Nbr(), julDayNbr, observer));
    return positions;
}

BodyPairPositions EventGeneratorBase::GetBodyPairPositions(double julDayNbr, const BodyPair& pair,
                                                          const ILocation& observer)
{
    BodyPosition first = ephemeris_->GetBodyPos(pair.First.Nbr(), julDayNbr, observer);
    BodyPosition second = ephemeris_->GetBodyPos(pair.Second.Nbr(), julDayNbr, observer);
    return {first, second};
}

// Only the first body of each pair is computed for this instant. The second is looked up by body
// number among the natal positions, so these must cover the second body of every pair or the call
// throws.
std::vector<BodyPairPositions> EventGeneratorBase::GetTransitingBodyPairPositions(
    double julDayNbr, const std::unordered_map<int, BodyPosition>& natalPositions, std::span<const BodyPair> pairs,
    const ILocation& observer)
{
    std::vector<BodyPairPositions> positions;
    positions.reserve(pairs.size());
    for (const BodyPair& pair : pairs) {
        BodyPosition transiting = ephemeris_->GetBodyPos(pair.First.Nbr(), julDayNbr, observer);
        auto natal = natalPositions.find(pair.Second.Nbr());
        if (natal == natalPositions.end())
            throw KeyNotFoundError("The given key '" + std::to_string(pair.Second.Nbr()) +
                                   "' was not present in the dictionary.");
        positions.push_back({transiting, natal->second});
    }
    return positions;
}

// Keeps the caller's order and allows a body to be listed twice, unlike
// CalculateNatalPositionsDict.
std::vector<std::pair<Body, BodyPosition>> EventGeneratorBase::CalculateNatalPositions(
    std::span<const Body> natalBodies, double natalJulDayNbr, const ILocation& observer)
{
    std::vector<std::pair<Body, BodyPosition>> positions;
    positions.reserve(natalBodies.size());
    for (const Body& body : natalBodies)
        positions.emplace_back(body, ephemeris_->GetBodyPos(body.Nbr(), natalJulDayNbr, observer));
    return positions;
}

std::unordered_map<int, BodyPosition> EventGeneratorBase::CalculateNatalPositionsDict(std::span<const Body> natalBodies,
                                                                                     double natalJulDayNbr,
                                                                                     const ILocation& observer)
{
    std::unordered_map<int, BodyPosition> positions;
    for (const Body& body : natalBodies) {
        BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), natalJulDayNbr, observer);
        // emplace leaves an existing entry alone and returns false, so a body listed twice is
        // refused here instead of being quietly merged.
        if (!positions.emplace(body.Nbr(), position).second)
            throw ArgumentError("An item with the same key has already been added. Key: " + std::to_string(body.Nbr()));
    }
    return positions;
}

// The calculation runs inside SeenFromNatalPlace because the topocentric place is state of the
// ephemeris, not just an argument of the call; the natal record also serves as the observer.
std::vector<std::pair<Body, BodyPosition>> EventGeneratorBase::CalculateNatalPositionsFrom(
    const NatalRecord& natalRecord, std::span<const Body> natalBodies, double natalJulDayNbr)
{
    return SeenFromNatalPlace(natalRecord,
                              [&] { return CalculateNatalPositions(natalBodies, natalJulDayNbr, natalRecord); });
}

std::unordered_map<int, BodyPosition> EventGeneratorBase::CalculateNatalPositionsDictFrom(
    const NatalRecord& natalRecord, std::span<const Body> natalBodies, double natalJulDayNbr)
{
    return SeenFromNatalPlace(natalRecord,
                              [&] { return CalculateNatalPositionsDict(natalBodies, natalJulDayNbr, natalRecord); });
}

// Returns the script's verdict, where false drops the event. A generator without a filter must not
// get here, since that throws instead of letting the event pass; the eclipse handlers ask
// HasFilter() first.
bool EventGeneratorBase::ApplyFilter(double julDayNbr, const ILocation& observer,
                                     std::span<const BodyPosition> positions)
{
    if (!filterRunner_)
        throw InvalidOperationError("Event filter was applied, but the filter script was not initialized.");
    if (!filterGlobals_)
        throw InvalidOperationError("Event filter was applied, but the filter object was not initialized.");
    // Each test fills globals of its own: runs of one generator at once, or the pieces of
    // one run on several workers, never see each other's positions. Filling them costs a
    // dozen ephemeris calls; making them costs next to nothing.
    std::unique_ptr<IFilterBodyPositions> globals = FilterBodyPositionsFactory::Create(*ephemeris_, true);
    globals->ComputeBodyPositions(julDayNbr, *ephemeris_, observer, positions);
    return filterRunner_->Run(globals.get());
}

// Sorts by UTC instant and gives each event the days since the one before it: after an event at
// day 100, one at day 102.5 gets a gap of 2.5. The first event gets an empty metric, so that all
// carry the same number. A second call on the same list would append a second metric. Events at
// the same instant have no guaranteed order, as std::sort is not stable.
void EventGeneratorBase::PostProcessEvents(std::vector<Event>& events, StopCheck stop)
{
    // A total order on doubles: not-a-number sorts before every number. The sort makes the
    // same comparisons whether the stop is looked at or not; a cancel raised from a
    // comparison leaves the list in some order, and it is emptied.
    auto key = [](const Event& event) { return event.DateTimeUtc().JulianDayNbr(); };
    try {
        std::sort(events.begin(), events.end(), [&](const Event& a, const Event& b) {
            stop.Step();
            double x = key(a), y = key(b);
            // Two not-a-number instants compare as equal, which keeps the strict weak ordering
            // that std::sort requires.
            if (std::isnan(x))
                return !std::isnan(y);
            if (std::isnan(y))
                return false;
            return x < y;
        });
        for (std::size_t i = 0; i < events.size(); ++i) {
            stop.Step();
            if (i == 0)
                events[i].AppendMetric("");
            else
                events[i].AppendMetric(MetricText::Number(key(events[i]) - key(events[i - 1]), "0.000"));
        }
    } catch (const OperationCanceledError&) {
        events.clear();
        throw;
    }
}

// Brings each degree into [0, 360), so -30 becomes 330 and 725 becomes 5. Order and duplicates are
// kept, and a single infinite or not-a-number value refuses the whole list.
std::vector<double> EventGeneratorBase::ZodiacDegrees(std::vector<double> degrees, const std::string& parameterName)
{
    for (double& degree : degrees) {
        if (!std::isfinite(degree))
            throw ArgumentOutOfRangeError("A degree of the zodiac must be a finite number.", parameterName,
                                          NumberFormat::General(degree, Culture::Invariant()));
        degree = ZodiacMath::Norm360(degree);
        // A hair below 0 comes back as 360 itself, which is 0.
        if (degree >= 360.0)
            degree = 0.0;
    }
    return degrees;
}

// Wraps an error found before a run starts in a failed future, so callers meet it where they take
// the result, as with errors of the run itself.
TaskFuture<std::vector<Event>> EventGeneratorBase::Refused(std::exception_ptr error)
{
    return TaskFuture<std::vector<Event>>::Failed(std::move(error));
}

// The eclipse searches call this on the worker before a piece is walked, because positions read
// earlier would be seen from whatever place the ephemeris last had.
void EventGeneratorBase::SetObserverIfTopocentric()
{
    if (ephemeris_->CoordinateOrigin() == CoordinateOrigin::Topocentric)
        ephemeris_->SetTopocentricLocation(location_);
}

// The list is emptied before the throw, so a cancelled run leaves no partial result behind.
void EventGeneratorBase::ThrowIfCancelled(const std::stop_token& token, std::vector<Event>& events)
{
    if (token.stop_requested()) {
        events.clear();
        throw OperationCanceledError();
    }
}

// Outside adaptive mode the bounds stay 0 and no ephemeris work is done, but there is still one
// entry per body, so indexing by body remains valid.
std::vector<double> EventGeneratorBase::LongitudeSpeedBounds(std::span<const Body> bodies) const
{
    std::vector<double> bounds(bodies.size(), 0.0);
    if (scanMode_ == orbalt::ScanMode::Adaptive)
        for (std::size_t i = 0; i < bodies.size(); ++i)
            bounds[i] = CrossingHorizon::LongitudeSpeedBound(*ephemeris_, bodies[i]);
    return bounds;
}

std::vector<double> EventGeneratorBase::LatitudeSpeedBounds(std::span<const Body> bodies) const
{
    std::vector<double> bounds(bodies.size(), 0.0);
    if (scanMode_ == orbalt::ScanMode::Adaptive)
        for (std::size_t i = 0; i < bodies.size(); ++i)
            bounds[i] = CrossingHorizon::LatitudeSpeedBound(*ephemeris_, bodies[i]);
    return bounds;
}

// Speed bounds and forward flags are both stored in the order of the bodies, so the index later
// given to operator() must be the body's place in that same list.
EventGeneratorBase::LongitudeHorizons::LongitudeHorizons(const EventGeneratorBase& generator,
                                                          std::span<const Body> bodies,
                                                          std::span<const double> degrees)
    : speedBounds_(generator.LongitudeSpeedBounds(bodies)), degrees_(degrees)
{
    for (const Body& body : bodies)
        forwardOnly_.push_back(generator.scanMode_ == orbalt::ScanMode::Adaptive &&
                               CrossingHorizon::MovesOnlyForward(*generator.ephemeris_, body));
}

// A body that never turns back can only meet a degree ahead of it, which allows a longer quiet
// stretch. At longitude 100 with degrees 90 and 150, the gap ahead is 50, while the nearest degree
// is only 10 away.
double EventGeneratorBase::LongitudeHorizons::operator()(std::size_t i, const BodyPosition& position) const
{
    const double gap = forwardOnly_[i] ? CrossingHorizon::GapAhead(position.Longitude, degrees_)
                                       : CrossingHorizon::GapToNearest(position.Longitude, degrees_);
    return CrossingHorizon::QuietDays(gap, speedBounds_[i]);
}

// The sampled longitudes are tested first, so the root search with its ephemeris calls runs only
// for a step that holds a crossing.
std::optional<EventGeneratorBase::LongitudeCrossing> EventGeneratorBase::FindLongitudeCrossing(
    double t0, double t, int bodyNbr, double degree, const BodyPosition& previous, const BodyPosition& current)
{
    // The degree stands in for a second body that does not move, which makes the crossing a
    // conjunction, angle 0, with it.
    if (!StepFunction::AspectOccurred(previous.Longitude, degree, current.Longitude, degree, 0.0))
        return std::nullopt;
    constexpr int longitudeComponent = 0;
    // The wrap flag is needed because longitude jumps from 360 to 0, which would otherwise look
    // like a huge change of error.
    const double root = ComputeEventTimeForMetricThreshold(t0, t, bodyNbr, longitudeComponent, degree,
                                                           previous.Longitude, location_, true);
    return LongitudeCrossing{root, ephemeris_->GetBodyPos(bodyNbr, root, location_)};
}

void EventGeneratorBase::ProgressReporter::Report(double t)
{
    // At the window's end the run is done: (e - s) * 100 / (e - s) can come out a hair
    // below 100 in floating point, which would leave the bar at 99.
    int percent = t >= end_ ? 100 : Rounding::ToInt32Saturating((t - start_) * 100.0 / (end_ - start_));
    // Calls back only when the whole percentage has risen, so many small steps within one percent
    // cause a single call.
    if (percent > lastPercent_ && progress_)
        progress_(percent);
    lastPercent_ = percent;
}

// Expects the predicate to be false from t0 up to the event and true from there to t1; the ends
// themselves are not tested. If it is true throughout, the search closes in on t0, and if false
// throughout, on t1. With a bracket of 0 to 8, a switch at 3 and a tolerance of 1, it tests 4 and
// 2, then returns 2.5.
double EventGeneratorBase::ComputeEventTimeGeneric(double t0, double t1, const std::function<bool(double)>& predicate,
                                                   double tolerance)
{
    // Bisection; each halving shrinks the bracket, so a hundred of them reach the
    // resolution of a double whatever tolerance is asked for.
    constexpr int maxHalvings = 200;
    double a = t0, b = t1;
    double m = (a + b) / 2.0;
    int halvings = 0;
    do {
        if (predicate(m))
            b = m;
        else
            a = m;
        m = (a + b) / 2.0;
    } while (m - a > tolerance && ++halvings < maxHalvings);
    return (a + m) / 2.0;
}

// f0 and f1 are the values already known at t0 and t1, which saves evaluating the ends again. They
// must differ in sign for a root to be bracketed.
double EventGeneratorBase::ComputeEventTimeForZeroCrossing(double t0, double t1, double f0, double f1,
                                                           const std::function<double(double, double, double)>& f)
{
    return IllinoisRootFinder::Solve(f, t0, t1, f0, f1, IllinoisRootFinder::Variant::Inside);
}

// Works on the raw metric with no wrap at 360, so a longitude reaching some degree belongs in
// ComputeEventTimeForMetricThreshold instead.
double EventGeneratorBase::ComputeEventTimeForMetricZeroCrossing(double t0, double t1, int bodyNbr, int component,
                                                                 double f0, double f1, const ILocation& observer)
{
    auto metric = [&](double x, double, double) { return ephemeris_->GetBodyMetric(bodyNbr, component, x, observer); };
    return IllinoisRootFinder::Solve(metric, t0, t1, f0, f1, IllinoisRootFinder::Variant::Clamped);
}

// Turns reaching a threshold into a zero crossing of the signed error. The caller supplies only
// the value at t0; the one at t1 is read from the ephemeris. Both ends and every trial point must
// use the same wrap setting, or their signs would not be comparable.
double EventGeneratorBase::ComputeEventTimeForMetricThreshold(double t0, double t1, int bodyNbr, int component,
                                                              double threshold, double value0,
                                                              const ILocation& observer, bool wrap)
{
    auto error = [&](double x, double, double) {
        return ComputeSignedErrorForThreshold(ephemeris_->GetBodyMetric(bodyNbr, component, x, observer), threshold,
                                              wrap);
    };
    double fa = ComputeSignedErrorForThreshold(value0, threshold, wrap);
    double fb = error(t1, t0, t1);
    return IllinoisRootFinder::Solve(error, t0, t1, fa, fb, IllinoisRootFinder::Variant::Clamped);
}

// With wrap, the error takes the short way round the circle and so stays continuous across 0. For
// a threshold of 1, a value of 359 gives 358, corrected to -2, and a value of 2 gives 1, so the
// sign changes at the threshold. One correction is enough only while value and threshold both lie
// within 0 to 360.
double EventGeneratorBase::ComputeSignedErrorForThreshold(double value, double threshold, bool wrap)
{
    double e = value - threshold;
    if (wrap) {
        if (e > 180.0)
            return e - 360.0;
        if (e < -180.0)
            return e + 360.0;
    }
    return e;
}

// Expects a single minimum between a and b; with several, it may settle on one that is not the
// lowest. Returns the middle of the final interval, not the value of f there.
double EventGeneratorBase::FindMinimumGoldenSection(double a, double b, const std::function<double(double)>& f,
                                                    double tolerance)
{
    // The lower fraction is the square of the upper, and together they make 1, so one inner point
    // can be reused in each pass. On 0 to 1 the points are 0.382 and 0.618; cutting at 0.618
    // leaves 0.382, which is 0.618 of the new length.
    constexpr double lowerFraction = 0.3819660112501051;
    constexpr double upperFraction = 0.6180339887498949;
    // Each pass shrinks the interval by the golden ratio; the cap only guards against a
    // tolerance that a double cannot reach.
    constexpr int maxPasses = 300;
    double d = b - a;
    double x1 = a + lowerFraction * d, x2 = a + upperFraction * d;
    double f1 = f(x1), f2 = f(x2);
    for (int pass = 0; d > tolerance && pass < maxPasses; ++pass) {
        // A larger f2 means the minimum cannot lie above x2, so that end is cut off; equal values
        // cut the lower end.
        if (f2 > f1) {
            b = x2;
            // The old x1 and f1 must be handed over before they are overwritten below. This leaves
            // just one new call of f per pass.
            x2 = x1;
            f2 = f1;
            d = b - a;
            x1 = a + lowerFraction * d;
            f1 = f(x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            d = b - a;
            x2 = a + upperFraction * d;
            f2 = f(x2);
        }
    }
    return (a + b) / 2.0;
}

}  // namespace orbalt
