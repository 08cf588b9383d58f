#pragma once

#include <algorithm>
#include <span>
#include <stop_token>
#include <optional>
#include <utility>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/NatalRecord.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/ChainedSearchRun.h"
#include "events/generators/EventGeneratorBase.h"
#include "events/generators/NatalMoment.h"
#include "events/generators/NextPhenomenon.h"

namespace orbalt {

// Base of the six eclipse generators. They do not sample positions: they ask the ephemeris
// for the next eclipse of the selected types, build their events at its greatest phase and
// resume one day later (see RunEclipseWalk for the split over the pool). `Kind` is SolarEclipseKind or LunarEclipseKind; `Factory` the
// event factory of the generator.
//
// No eclipse type selected: the plain and the activation generators return an empty list
// at once. The hotspot generators pass the empty selection on where the library reads it as
// "every type" (the lunar search) and return an empty list where it would mean "no type at
// all" (the solar search, which would then never find an eclipse and run to the end of the
// ephemeris).
class EclipseGeneratorBase : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    // The grid of a split walk: its steps measure the progress and its pieces are the
    // stretches each work item walks.
    static constexpr double WalkStep = 1.0;
    // How far before its stretch a piece starts walking: more than the day an eclipse's
    // successor is searched after it.
    static constexpr double WarmUpDays = 2.0;

protected:
    template <typename Kind, typename Factory>
    TaskFuture<std::vector<Event>> GetEclipsesAsync(orbalt::EventType eventType,
                                                    std::vector<typename Kind::EclipseType> eclipseTypes,
                                                    ProgressCallback progress, std::stop_token token);

    template <typename Kind, typename Factory>
    TaskFuture<std::vector<Event>> GetEclipseHotspotsAsync(orbalt::EventType eventType, double transitOrb,
                                                           std::vector<typename Kind::EclipseType> eclipseTypes,
                                                           std::vector<double> hotspots, ProgressCallback progress,
                                                           std::stop_token token);

    template <typename Kind, typename Factory>
    TaskFuture<std::vector<Event>> GetEclipseActivationsAsync(orbalt::EventType eventType, NatalRecord natalRecord,
                                                              const LocalDateTime& natalDateTime, double transitOrb,
                                                              std::vector<typename Kind::EclipseType> eclipseTypes,
                                                              std::vector<double> aspectAngles,
                                                              std::vector<Body> natalBodies, ProgressCallback progress,
                                                              std::stop_token token);

private:
    static TaskFuture<std::vector<Event>> EmptyResult();

    // Earth in a heliocentric study, else the Sun or the Moon.
    int EclipseBodyNbr(int geocentricBodyNbr) const;

    template <typename Kind>
    using Walk = NextPhenomenon<decltype(Kind::Timing(std::declval<Ephemeris&>(), 0.0, 0)),
                                &decltype(Kind::Timing(std::declval<Ephemeris&>(), 0.0, 0))::EclipseType>;

    // Makes the walk's next search, unless it has one or has passed the end of the window.
    template <typename Kind>
    void SearchNext(Walk<Kind>& walk, int searchFlag);

    // Walks the eclipses whose greatest phase lies in [start, end), each searched from one
    // day after the one before. The run is split over the pool: each piece walks the
    // eclipses of its own stretch of the window, starting a little before it to meet the
    // eclipse the walk over the whole window meets first there, so an eclipse near a
    // boundary is kept once, by the piece its instant falls in. `makeHandler()` runs on the
    // worker before a piece's walk and gives the handler(greatest, timing, position of the
    // eclipse body, events) of each eclipse.
    template <typename Kind, typename MakeHandler>
    TaskFuture<std::vector<Event>> RunEclipseWalk(int searchFlag, MakeHandler makeHandler,
                                                  ProgressCallback progress, std::stop_token token);
};

template <typename Kind>
void EclipseGeneratorBase::SearchNext(Walk<Kind>& walk, int searchFlag)
{
    if (walk.Searched || !(walk.From < end_.JulianDayNbr()))
        return;
    walk.Next = Kind::Timing(*ephemeris_, walk.From, searchFlag);
    walk.Searched = true;
}

template <typename Kind, typename MakeHandler>
TaskFuture<std::vector<Event>> EclipseGeneratorBase::RunEclipseWalk(int searchFlag, MakeHandler makeHandler,
                                                                    ProgressCallback progress,
                                                                    std::stop_token token)
{
    using Run = ChainedSearchRun<Event, Walk<Kind>>;
    const double end = end_.JulianDayNbr();
    if (!(start_.JulianDayNbr() < end))
        return EmptyResult();
    typename Run::Search search;
    search.Initial.From = start_.JulianDayNbr();
    search.WarmUp = [self = shared_from_this(), this, searchFlag](const ScanPiece& piece, const ScanPiece*,
                                                                  Walk<Kind>& walk) {
        // Eclipses of one kind are weeks apart: a walk started a little more than the
        // day's pause before the piece meets the same eclipses there as one from the start.
        walk.From = piece.First() - WarmUpDays;
        for (;;) {
            SearchNext<Kind>(walk, searchFlag);
            piece.ThrowIfStopped();
            if (!walk.Next || walk.Next->JulianDayNbr >= piece.First())
                return;
            walk = Walk<Kind>{walk.Next->JulianDayNbr + 1.0, std::nullopt, false};
        }
    };
    search.Scan = [self = shared_from_this(), this, searchFlag, end, makeHandler](
                      const ScanPiece& piece, Walk<Kind>& walk, std::vector<Event>& events) {
        const int bodyNbr = EclipseBodyNbr(Kind::GeocentricBodyNbr);
        auto handle = makeHandler();
        piece.Scan([&](double, double to) {
            for (;;) {
                SearchNext<Kind>(walk, searchFlag);
                if (!walk.Next)
                    return;
                const auto timing = *walk.Next;
                const double greatest = timing.JulianDayNbr;
                if (greatest >= end || greatest >= to)
                    return;
                const BodyPosition position = ephemeris_->GetBodyPos(bodyNbr, greatest, location_);
                walk = Walk<Kind>{greatest + 1.0, std::nullopt, false};
                handle(greatest, timing, position, events);
            }
        });
    };
    search.Finish = [](std::vector<std::vector<Event>>& pieces, std::stop_token token) {
        std::vector<Event> events = JoinInOrder(pieces, StopCheck(token));
        PostProcessEvents(events, StopCheck(token));
        return events;
    };
    return StartChainedSearch<Event, Walk<Kind>>(start_.JulianDayNbr(), end,
                                                 Walk<Kind>::StepOver(start_.JulianDayNbr(), end, WalkStep), split_,
                                                 std::move(search), std::move(progress), std::move(token));
}

template <typename Kind, typename Factory>
TaskFuture<std::vector<Event>> EclipseGeneratorBase::GetEclipsesAsync(
    orbalt::EventType eventType, std::vector<typename Kind::EclipseType> eclipseTypes, ProgressCallback progress,
    std::stop_token token)
{
    if (eclipseTypes.empty())
        return EmptyResult();
    return RunEclipseWalk<Kind>(
        Kind::SearchFlag(eclipseTypes),
        [this, eventType] {
            SetObserverIfTopocentric();
            return [this, eventType, factory = Factory(ephemeris_->ReferencePlane())](
                       double greatest, const auto& timing, const BodyPosition& position, std::vector<Event>& events) {
                if (HasFilter() && !ApplyFilter(greatest, location_, std::span<const BodyPosition>(&position, 1)))
                    return;
                const auto details = Kind::Details(*ephemeris_, greatest, location_);
                events.push_back(factory.BuildEvent(DateTimeUTC(greatest), location_.TimeZoneId(), eventType,
                                                    timing.EclipseType, details.SarosSeries, details.SarosMember,
                                                    position.Longitude, position.Latitude));
            };
        },
        std::move(progress), std::move(token));
}

template <typename Kind, typename Factory>
TaskFuture<std::vector<Event>> EclipseGeneratorBase::GetEclipseHotspotsAsync(
    orbalt::EventType eventType, double transitOrb, std::vector<typename Kind::EclipseType> eclipseTypes,
    std::vector<double> hotspots, ProgressCallback progress, std::stop_token token)
{
    try {
        hotspots = ZodiacDegrees(std::move(hotspots), "hotspots");
    } catch (const ArgumentError&) {
        return Refused(std::current_exception());
    }
    if (eclipseTypes.empty() && Kind::SearchFlag(eclipseTypes) != 0)
        return EmptyResult();
    return RunEclipseWalk<Kind>(
        Kind::SearchFlag(eclipseTypes),
        [this, eventType, transitOrb, hotspots = std::move(hotspots)] {
            SetObserverIfTopocentric();
            return [this, eventType, transitOrb, &hotspots, factory = Factory(ephemeris_->ReferencePlane())](
                       double greatest, const auto& timing, const BodyPosition& position, std::vector<Event>& events) {
                const auto details = Kind::Details(*ephemeris_, greatest, location_);
                for (double hotspot : hotspots) {
                    if (!ZodiacMath::IsAspecting(position.Longitude, hotspot, 0.0, transitOrb))
                        continue;
                    if (HasFilter() && !ApplyFilter(greatest, location_, std::span<const BodyPosition>(&position, 1)))
                        continue;
                    events.push_back(factory.BuildEvent(DateTimeUTC(greatest), location_.TimeZoneId(), eventType,
                                                        timing.EclipseType, details.SarosSeries, details.SarosMember,
                                                        position.Longitude, position.Latitude, hotspot));
                }
            };
        },
        std::move(progress), std::move(token));
}

template <typename Kind, typename Factory>
TaskFuture<std::vector<Event>> EclipseGeneratorBase::GetEclipseActivationsAsync(
    orbalt::EventType eventType, NatalRecord natalRecord, const LocalDateTime& natalDateTime, double transitOrb,
    std::vector<typename Kind::EclipseType> eclipseTypes, std::vector<double> aspectAngles,
    std::vector<Body> natalBodies, ProgressCallback progress, std::stop_token token)
{
    try {
        aspectAngles = ZodiacDegrees(std::move(aspectAngles), "aspectAngles");
    } catch (const ArgumentError&) {
        return Refused(std::current_exception());
    }
    DateTimeUTC natalTime;
    try {
        natalTime = NatalMoment::Resolve(natalRecord, natalDateTime);
    } catch (...) {
        return NatalMoment::Refused(std::current_exception());
    }
    if (eclipseTypes.empty())
        return EmptyResult();
    return RunEclipseWalk<Kind>(
        Kind::SearchFlag(eclipseTypes),
        [this, eventType, natalRecord = std::move(natalRecord), natalJulDayNbr = natalTime.JulianDayNbr(), transitOrb,
         aspectAngles = std::move(aspectAngles), natalBodies = std::move(natalBodies)] {
            // Seen from the natal place, then back at the study's.
            auto natalPositions = CalculateNatalPositionsFrom(natalRecord, natalBodies, natalJulDayNbr);
            return [this, eventType, transitOrb, &aspectAngles, natalPositions = std::move(natalPositions),
                    factory = Factory(ephemeris_->ReferencePlane())](double greatest, const auto& timing,
                                                                     const BodyPosition& position,
                                                                     std::vector<Event>& events) {
                const auto details = Kind::Details(*ephemeris_, greatest, location_);
                for (const auto& [natalBody, natalPosition] : natalPositions) {
                    const BodyPosition pair[] = {position, natalPosition};
                    if (HasFilter() && !ApplyFilter(greatest, location_, pair))
                        continue;
                    // The directed angle, so that an eclipse behind a natal point matches
                    // 270 and not 90.
                    const double cycleAngle = ZodiacMath::Norm360(position.Longitude - natalPosition.Longitude);
                    for (double aspectAngle : aspectAngles) {
                        if (!ZodiacMath::IsAspecting(position.Longitude, natalPosition.Longitude, aspectAngle,
                                                     transitOrb))
                            continue;
                        events.push_back(factory.BuildEvent(DateTimeUTC(greatest), location_.TimeZoneId(), eventType,
                                                            timing.EclipseType, details.SarosSeries,
                                                            details.SarosMember, position.Longitude,
                                                            position.Latitude, cycleAngle, natalBody, natalPosition));
                    }
                }
            };
        },
        std::move(progress), std::move(token));
}

}  // namespace orbalt
