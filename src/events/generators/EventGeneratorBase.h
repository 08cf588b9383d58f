#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/LocalDateTime.h"
#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/Location.h"
#include "ephemeris/NatalRecord.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "events/Event.h"
#include "events/generators/AdaptiveWalk.h"
#include "events/generators/BodyPair.h"
#include "events/generators/BodyPairPositions.h"
#include "events/generators/CrossingHorizon.h"
#include "events/generators/NatalMoment.h"
#include "events/generators/ScanGrid.h"
#include "events/generators/ScanMode.h"
#include "events/generators/ScanPiece.h"
#include "events/generators/SearchSplit.h"
#include "events/generators/SplitSearchRun.h"
#include "events/generators/StopCheck.h"
#include "filter_script/IFilterBodyPositions.h"
#include "filter_script/IFilterScriptRunner.h"

namespace orbalt {

// Receives whole percents of a run's progress.
using ProgressCallback = std::function<void(int)>;

// Base of every event generator. It holds what one search run needs besides its
// kind-specific arguments (the ephemeris, the observer, the window in UT clamped to the
// supported range, the optional compiled filter with its globals) and the operations all
// searches share: positions, root finders, the filter test and the final sort.
//
// A run is one work item on the ephemeris worker pool (scan, refinement, filter and event
// factories all happen on one worker), or, for the searches whose steps do not depend on
// each other, several: the window is cut at samples of the search's grid into pieces that
// run side by side (RunSplitSearch). Generators are held by shared_ptr, so that a queued
// run keeps its generator alive.
class EventGeneratorBase : public std::enable_shared_from_this<EventGeneratorBase> {
public:
    EventGeneratorBase(std::shared_ptr<Ephemeris> ephemeris, Location location, const LocalDateTime& localStart,
                       const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner);
    virtual ~EventGeneratorBase() = default;
    EventGeneratorBase(const EventGeneratorBase&) = delete;
    EventGeneratorBase& operator=(const EventGeneratorBase&) = delete;

    Ephemeris& GetEphemeris() const { return *ephemeris_; }
    const Location& GetLocation() const { return location_; }
    const DateTimeUTC& Start() const { return start_; }
    const DateTimeUTC& End() const { return end_; }
    bool HasFilter() const { return filterRunner_ != nullptr; }

    // How the split searches cut their window; set before a run starts.
    void SetSplit(const SearchSplit& split) { split_ = split; }
    const SearchSplit& Split() const { return split_; }
    // How the crossing searches walk their grid (adaptive unless set); set before a run starts.
    void SetScanMode(orbalt::ScanMode mode) { scanMode_ = mode; }
    orbalt::ScanMode ScanMode() const { return scanMode_; }

    // Positions, all from Ephemeris::GetBodyPos at one Julian day.
    std::vector<BodyPosition> GetBodyPositions(double julDayNbr, std::span<const Body> bodies,
                                               const ILocation& observer);
    BodyPairPositions GetBodyPairPositions(double julDayNbr, const BodyPair& pair, const ILocation& observer);
    // The transiting body at the Julian day, the natal body from the dictionary.
    std::vector<BodyPairPositions> GetTransitingBodyPairPositions(
        double julDayNbr, const std::unordered_map<int, BodyPosition>& natalPositions, std::span<const BodyPair> pairs,
        const ILocation& observer);
    std::vector<std::pair<Body, BodyPosition>> CalculateNatalPositions(std::span<const Body> natalBodies,
                                                                       double natalJulDayNbr,
                                                                       const ILocation& observer);
    // A body number listed twice raises an argument error.
    std::unordered_map<int, BodyPosition> CalculateNatalPositionsDict(std::span<const Body> natalBodies,
                                                                     double natalJulDayNbr,
                                                                     const ILocation& observer);

    // Refills the filter globals with the positions at the Julian day and the event's own
    // positions, then runs the filter. Only for generators that were given a filter.
    bool ApplyFilter(double julDayNbr, const ILocation& observer, std::span<const BodyPosition> positions);

    // Sorts by Julian day and appends each event's "Event Interval": empty for the first,
    // else the days since the previous event written "0.000". Call once per list. With a
    // stop check, a stop seen on the way empties the list and raises the cancellation.
    static void PostProcessEvents(std::vector<Event>& events, StopCheck stop = {});

    // Root finders. Instants are Julian days (UT).
    // Bisection: predicate(t) is true once the event has happened by t.
    static double ComputeEventTimeGeneric(double t0, double t1, const std::function<bool(double)>& predicate,
                                          double tolerance);
    // f(x, a, b) is called with the trial instant and the current bracket.
    static double ComputeEventTimeForZeroCrossing(double t0, double t1, double f0, double f1,
                                                  const std::function<double(double, double, double)>& f);
    double ComputeEventTimeForMetricZeroCrossing(double t0, double t1, int bodyNbr, int component, double f0,
                                                 double f1, const ILocation& observer);
    double ComputeEventTimeForMetricThreshold(double t0, double t1, int bodyNbr, int component, double threshold,
                                              double value0, const ILocation& observer, bool wrap);
    // value - threshold, brought into [-180, 180] by one correction when wrap is set.
    static double ComputeSignedErrorForThreshold(double value, double threshold, bool wrap);
    static double FindMinimumGoldenSection(double a, double b, const std::function<double(double)>& f,
                                           double tolerance);

protected:
    // Runs `findEvents(events)` as one work item on the pool, then sorts the events and
    // appends their intervals; the future carries the list, the search's error, or the
    // cancellation.
    template <typename FindEvents>
    TaskFuture<std::vector<Event>> RunSearch(FindEvents findEvents, std::stop_token token);

    // A search whose steps do not depend on each other, cut into pieces of the grid of
    // `step` days over the window (see SplitSearchRun): `findPiece(piece, events)` runs on a
    // worker for each piece, takes its positions at piece.First() and scans the piece.
    // Progress, cancellation and errors keep the contract of RunSearch's scans.
    template <typename FindPiece>
    TaskFuture<std::vector<Event>> RunSplitSearch(double step, ProgressCallback progress, std::stop_token token,
                                                  FindPiece findPiece);

    // A split search over one list of bodies, on the grid of the bodies' step:
    // `findPiece(bodies, piece, events)` for each piece.
    template <typename FindPiece>
    TaskFuture<std::vector<Event>> RunSplitBodiesSearch(std::vector<Body> bodies, ProgressCallback progress,
                                                        std::stop_token token, FindPiece findPiece)
    {
        const double step = ephemeris_->EphemerisBodies().StepSize(bodies);
        return RunSplitSearch(step, std::move(progress), std::move(token),
                              [bodies = std::move(bodies), findPiece = std::move(findPiece)](
                                  const ScanPiece& piece, std::vector<Event>& events) {
                                  findPiece(bodies, piece, events);
                              });
    }

    // A split search that relates transits to a natal chart, on the grid of `step`: the
    // natal instant is resolved first (NatalMoment::Resolve), and a refused one fails the
    // returned future before anything is queued; then
    // `findPiece(natalRecord, natalInstant, piece, events)` runs for each piece.
    template <typename FindPiece>
    TaskFuture<std::vector<Event>> RunSplitNatalSearch(NatalRecord natalRecord, const LocalDateTime& natalDateTime,
                                                       double step, ProgressCallback progress, std::stop_token token,
                                                       FindPiece findPiece)
    {
        DateTimeUTC natalInstant;
        try {
            natalInstant = NatalMoment::Resolve(natalRecord, natalDateTime);
        } catch (...) {
            return NatalMoment::Refused(std::current_exception());
        }
        return RunSplitSearch(step, std::move(progress), std::move(token),
                              [natalRecord = std::move(natalRecord), natalInstant, findPiece = std::move(findPiece)](
                                  const ScanPiece& piece, std::vector<Event>& events) {
                                  findPiece(natalRecord, natalInstant, piece, events);
                              });
    }

    // The natal chart is seen from the birth place, the transits from the study's place:
    // with a topocentric origin the observer moves to the natal place for `compute()` and
    // back to the study's place after it.
    template <typename Compute>
    auto SeenFromNatalPlace(const NatalRecord& natalRecord, Compute&& compute);
    // CalculateNatalPositions and CalculateNatalPositionsDict, seen from the natal place.
    std::vector<std::pair<Body, BodyPosition>> CalculateNatalPositionsFrom(const NatalRecord& natalRecord,
                                                                           std::span<const Body> natalBodies,
                                                                           double natalJulDayNbr);
    std::unordered_map<int, BodyPosition> CalculateNatalPositionsDictFrom(const NatalRecord& natalRecord,
                                                                          std::span<const Body> natalBodies,
                                                                          double natalJulDayNbr);

    // Degrees of the zodiac a search is given (hotspots, aspect angles), each folded into
    // [0, 360) before any arithmetic. A value that is not a finite number raises an
    // ArgumentOutOfRangeError for `parameterName`: it would match nothing and leave an
    // empty list that looks like a finished search.
    static std::vector<double> ZodiacDegrees(std::vector<double> degrees, const std::string& parameterName);
    // The result of a search refused before anything was queued.
    static TaskFuture<std::vector<Event>> Refused(std::exception_ptr error);

    // Sets the study's observer on the worker when the origin is topocentric.
    void SetObserverIfTopocentric();

    // When the token has fired: empties the events and raises the cancellation.
    static void ThrowIfCancelled(const std::stop_token& token, std::vector<Event>& events);

    // The scan of one list of bodies over one piece of a split search: the bodies' positions
    // at the piece's first sample, then at every sample beforeStep(t0, t) and one position
    // per body, calling visit(t0, t, body index, current position, previous position) in
    // list order.
    template <typename BeforeStep, typename Visit>
    void ScanBodies(const ScanPiece& piece, std::span<const Body> bodies, BeforeStep&& beforeStep, Visit&& visit);
    template <typename Visit>
    void ScanBodies(const ScanPiece& piece, std::span<const Body> bodies, Visit&& visit)
    {
        ScanBodies(piece, bodies, [](double, double) {}, visit);
    }

    // ScanBodies that leaves out the samples a body does not need, walking the piece with an
    // AdaptiveWalk over the bodies. quietDays(i, position), or quietDays(i, position,
    // julDayNbr) with the instant of the sample, tells for how many days from the sample of
    // that position body i cannot have made a crossing (0 when nothing can be said). The
    // events, their order and their instants are the fixed grid's. beforeStep runs only at
    // the steps that visit a body. The fixed-grid mode visits every step.
    template <typename BeforeStep, typename QuietDays, typename Visit>
    void ScanBodiesSkipping(const ScanPiece& piece, std::span<const Body> bodies, BeforeStep&& beforeStep,
                            QuietDays&& quietDays, Visit&& visit);
    // The bodies' longitude speed bounds (CrossingHorizon), all 0 in the fixed-grid mode.
    std::vector<double> LongitudeSpeedBounds(std::span<const Body> bodies) const;
    // The bodies' latitude (or declination) speed bounds (CrossingHorizon), all 0 in the
    // fixed-grid mode.
    std::vector<double> LatitudeSpeedBounds(std::span<const Body> bodies) const;
    // The quiet days of each body's longitude from a set of degrees, for ScanBodiesSkipping:
    // the gap to the nearest degree (ahead only, for a body that moves only forward) over
    // the body's speed bound; none in the fixed-grid mode.
    class LongitudeHorizons {
    public:
        LongitudeHorizons(const EventGeneratorBase& generator, std::span<const Body> bodies,
                          std::span<const double> degrees);
        double operator()(std::size_t i, const BodyPosition& position) const;

    private:
        std::vector<double> speedBounds_;
        std::vector<bool> forwardOnly_;
        std::span<const double> degrees_;
    };

    // Where a body's longitude passed a degree of the zodiac between two samples: the exact
    // instant and the body's position then, seen from the study's place.
    struct LongitudeCrossing {
        double JulianDayNbr;
        BodyPosition Position;
    };
    std::optional<LongitudeCrossing> FindLongitudeCrossing(double t0, double t, int bodyNbr, double degree,
                                                           const BodyPosition& previous,
                                                           const BodyPosition& current);
    // The scan for the crossings of fixed degrees (in [0, 360)) by each body's longitude:
    // one event per crossing that passes the filter, built by `factory` with the degree.
    template <typename Factory>
    void ScanDegreeCrossings(const ScanPiece& piece, std::span<const Body> bodies, std::span<const double> degrees,
                             const Factory& factory, orbalt::EventType eventType, std::vector<Event>& events);

    // Reports (t - s) * 100 / (e - s) as a whole percent when it grew.
    class ProgressReporter {
    public:
        ProgressReporter(double start, double end, const ProgressCallback& progress)
            : start_(start), end_(end), progress_(progress)
        {
        }
        void Report(double t);

    private:
        double start_, end_;
        const ProgressCallback& progress_;
        int lastPercent_ = 0;
    };

    std::shared_ptr<Ephemeris> ephemeris_;
    Location location_;
    std::shared_ptr<IFilterScriptRunner> filterRunner_;
    // The globals of the filter's origin, made by the constructor to refuse an origin the
    // filter language cannot serve; each filter test fills a fresh object of the same kind.
    std::unique_ptr<IFilterBodyPositions> filterGlobals_;
    DateTimeUTC start_;
    DateTimeUTC end_;
    SearchSplit split_;
    orbalt::ScanMode scanMode_ = orbalt::ScanMode::Adaptive;
};

template <typename FindEvents>
TaskFuture<std::vector<Event>> EventGeneratorBase::RunSearch(FindEvents findEvents, std::stop_token token)
{
    return SwissEphemerisThreadPool::RunAsync(
        [self = shared_from_this(), findEvents = std::move(findEvents), token]() mutable {
            std::vector<Event> events;
            events.reserve(64);
            findEvents(events);
            PostProcessEvents(events, StopCheck(token));
            StopCheck(token).Now();
            return events;
        },
        token);
}

template <typename FindPiece>
TaskFuture<std::vector<Event>> EventGeneratorBase::RunSplitSearch(double step, ProgressCallback progress,
                                                                  std::stop_token token, FindPiece findPiece)
{
    std::optional<ScanGrid> grid;
    try {
        grid.emplace(start_.JulianDayNbr(), end_.JulianDayNbr(), step);
    } catch (...) {
        return Refused(std::current_exception());
    }
    return SplitSearchRun::Start(
        *grid, split_,
        [self = shared_from_this(), findPiece = std::move(findPiece)](const ScanPiece& piece,
                                                                      std::vector<Event>& events) {
            findPiece(piece, events);
        },
        std::move(progress), std::move(token));
}

template <typename Compute>
auto EventGeneratorBase::SeenFromNatalPlace(const NatalRecord& natalRecord, Compute&& compute)
{
    // Whichever way compute() ends, the observer is back at the study's place: a caller
    // that survives an error goes on seeing from there.
    class ObserverMove {
    public:
        ObserverMove(EventGeneratorBase& generator, const NatalRecord& natalRecord) : generator_(generator)
        {
            generator_.ephemeris_->SetTopocentricLocation(natalRecord);
        }
        ~ObserverMove()
        {
            try {
                generator_.ephemeris_->SetTopocentricLocation(generator_.location_);
            } catch (...) {
                // Setting an observer only fails on an invalid place; the study's place was
                // set before this move, so there is nothing left to do here.
            }
        }
        ObserverMove(const ObserverMove&) = delete;
        ObserverMove& operator=(const ObserverMove&) = delete;

    private:
        EventGeneratorBase& generator_;
    };
    std::optional<ObserverMove> move;
    if (ephemeris_->CoordinateOrigin() == CoordinateOrigin::Topocentric)
        move.emplace(*this, natalRecord);
    return compute();
}

template <typename BeforeStep, typename Visit>
void EventGeneratorBase::ScanBodies(const ScanPiece& piece, std::span<const Body> bodies, BeforeStep&& beforeStep,
                                    Visit&& visit)
{
    std::vector<BodyPosition> previous = GetBodyPositions(piece.First(), bodies, location_);
    std::vector<BodyPosition> current = previous;
    piece.Scan([&](double t0, double t) {
        beforeStep(t0, t);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            current[i] = ephemeris_->GetBodyPos(bodies[i].Nbr(), t, location_);
            visit(t0, t, i, current[i], previous[i]);
        }
        std::swap(previous, current);
    });
}

template <typename BeforeStep, typename QuietDays, typename Visit>
void EventGeneratorBase::ScanBodiesSkipping(const ScanPiece& piece, std::span<const Body> bodies,
                                            BeforeStep&& beforeStep, QuietDays&& quietDays, Visit&& visit)
{
    if (scanMode_ == orbalt::ScanMode::FixedGrid) {
        ScanBodies(piece, bodies, beforeStep, visit);
        return;
    }
    auto quietFrom = [&](std::size_t i, const BodyPosition& position, double julDayNbr) {
        if constexpr (std::is_invocable_v<QuietDays&, std::size_t, const BodyPosition&, double>)
            return quietDays(i, position, julDayNbr);
        else
            return quietDays(i, position);
    };
    auto sample = [&](std::size_t i, double julDayNbr) {
        return ephemeris_->GetBodyPos(bodies[i].Nbr(), julDayNbr, location_);
    };
    AdaptiveWalk<BodyPosition> walk(piece.First(), bodies.size(), sample, quietFrom);
    piece.Scan([&](double t0, double t) {
        walk.Step(
            t0, t, sample, quietFrom, [&] { beforeStep(t0, t); },
            [&](std::size_t i, const BodyPosition& current, const BodyPosition& previous) {
                visit(t0, t, i, current, previous);
            });
    });
}

template <typename Factory>
void EventGeneratorBase::ScanDegreeCrossings(const ScanPiece& piece, std::span<const Body> bodies,
                                             std::span<const double> degrees, const Factory& factory,
                                             orbalt::EventType eventType, std::vector<Event>& events)
{
    ScanBodiesSkipping(
        piece, bodies, [](double, double) {}, LongitudeHorizons(*this, bodies, degrees),
        [&](double t0, double t, std::size_t i, const BodyPosition& current, const BodyPosition& previous) {
            for (double degree : degrees) {
                const auto crossing = FindLongitudeCrossing(t0, t, bodies[i].Nbr(), degree, previous, current);
                if (!crossing)
                    continue;
                const auto& [root, position] = *crossing;
                if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
                    continue;
                events.push_back(factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), eventType,
                                                    bodies[i], position, degree));
            }
        });
}

}  // namespace orbalt
