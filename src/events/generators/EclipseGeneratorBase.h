#pragma once

#include <algorithm>
#include <future>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

#include "ephemeris/NatalRecord.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/EventGeneratorBase.h"
#include "events/generators/NatalMoment.h"

namespace orbalt {

// Base of the six eclipse generators. They do not sample positions: they ask the ephemeris
// for the next eclipse of the selected types, build their events at its greatest phase and
// resume one day later. `Kind` is SolarEclipseKind or LunarEclipseKind; `Factory` the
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

protected:
    template <typename Kind, typename Factory>
    std::future<std::vector<Event>> GetEclipsesAsync(orbalt::EventType eventType,
                                                     std::vector<typename Kind::EclipseType> eclipseTypes,
                                                     ProgressCallback progress, std::stop_token token);

    template <typename Kind, typename Factory>
    std::future<std::vector<Event>> GetEclipseHotspotsAsync(orbalt::EventType eventType, double transitOrb,
                                                            std::vector<typename Kind::EclipseType> eclipseTypes,
                                                            std::vector<double> hotspots, ProgressCallback progress,
                                                            std::stop_token token);

    template <typename Kind, typename Factory>
    std::future<std::vector<Event>> GetEclipseActivationsAsync(orbalt::EventType eventType, NatalRecord natalRecord,
                                                               const LocalDateTime& natalDateTime, double transitOrb,
                                                               std::vector<typename Kind::EclipseType> eclipseTypes,
                                                               std::vector<double> aspectAngles,
                                                               std::vector<Body> natalBodies, ProgressCallback progress,
                                                               std::stop_token token);

private:
    static std::future<std::vector<Event>> EmptyResult();

    // Earth in a heliocentric study, else the Sun or the Moon.
    int EclipseBodyNbr(int geocentricBodyNbr) const;

    // Walks the eclipses whose greatest phase lies in [start, end). For each, onEclipse(m,
    // timing, position of the eclipse body) returns whether the eclipse was kept; progress
    // is reported only for kept eclipses, but cancellation is checked after every one, so
    // that a filter that rejects everything cannot keep a long run from being stopped.
    template <typename Kind, typename OnEclipse>
    void SearchEclipses(int searchFlag, std::vector<Event>& events, const ProgressCallback& progress,
                        const std::stop_token& token, OnEclipse&& onEclipse);
};

template <typename Kind, typename OnEclipse>
void EclipseGeneratorBase::SearchEclipses(int searchFlag, std::vector<Event>& events, const ProgressCallback& progress,
                                          const std::stop_token& token, OnEclipse&& onEclipse)
{
    const double start = start_.JulianDayNbr();
    const double end = end_.JulianDayNbr();
    const int bodyNbr = EclipseBodyNbr(Kind::GeocentricBodyNbr);
    ProgressReporter reporter(start, end, progress);
    double t = start;
    while (t < end) {
        const auto timing = Kind::Timing(*ephemeris_, t, searchFlag);
        const double greatest = timing.JulianDayNbr;
        if (greatest >= end)
            break;
        const BodyPosition position = ephemeris_->GetBodyPos(bodyNbr, greatest, location_);
        t = greatest + 1.0;
        const bool kept = onEclipse(greatest, timing, position);
        ThrowIfCancelled(token, events);
        if (kept)
            reporter.Report(std::min(t, end));
    }
}

template <typename Kind, typename Factory>
std::future<std::vector<Event>> EclipseGeneratorBase::GetEclipsesAsync(
    orbalt::EventType eventType, std::vector<typename Kind::EclipseType> eclipseTypes, ProgressCallback progress,
    std::stop_token token)
{
    if (eclipseTypes.empty())
        return EmptyResult();
    return RunSearch(
        [this, eventType, eclipseTypes = std::move(eclipseTypes), progress = std::move(progress),
         token](std::vector<Event>& events) {
            const Factory factory(ephemeris_->ReferencePlane());
            SetObserverIfTopocentric();
            const int searchFlag = Kind::SearchFlag(eclipseTypes);
            SearchEclipses<Kind>(
                searchFlag, events, progress, token,
                [&](double greatest, const auto& timing, const BodyPosition& position) {
                    if (HasFilter() && !ApplyFilter(greatest, location_, std::span<const BodyPosition>(&position, 1)))
                        return false;
                    const auto details = Kind::Details(*ephemeris_, greatest, location_);
                    events.push_back(factory.BuildEvent(DateTimeUTC(greatest), location_.TimeZoneId(), eventType,
                                                        timing.EclipseType, details.SarosSeries, details.SarosMember,
                                                        position.Longitude, position.Latitude));
                    return true;
                });
        },
        token);
}

template <typename Kind, typename Factory>
std::future<std::vector<Event>> EclipseGeneratorBase::GetEclipseHotspotsAsync(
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
    return RunSearch(
        [this, eventType, transitOrb, eclipseTypes = std::move(eclipseTypes), hotspots = std::move(hotspots),
         progress = std::move(progress), token](std::vector<Event>& events) {
            const Factory factory(ephemeris_->ReferencePlane());
            SetObserverIfTopocentric();
            const int searchFlag = Kind::SearchFlag(eclipseTypes);
            SearchEclipses<Kind>(
                searchFlag, events, progress, token,
                [&](double greatest, const auto& timing, const BodyPosition& position) {
                    const auto details = Kind::Details(*ephemeris_, greatest, location_);
                    for (double hotspot : hotspots) {
                        if (!ZodiacMath::IsAspecting(position.Longitude, hotspot, 0.0, transitOrb))
                            continue;
                        if (HasFilter() &&
                            !ApplyFilter(greatest, location_, std::span<const BodyPosition>(&position, 1)))
                            continue;
                        events.push_back(factory.BuildEvent(
                            DateTimeUTC(greatest), location_.TimeZoneId(), eventType, timing.EclipseType,
                            details.SarosSeries, details.SarosMember, position.Longitude, position.Latitude, hotspot));
                    }
                    return true;
                });
        },
        token);
}

template <typename Kind, typename Factory>
std::future<std::vector<Event>> EclipseGeneratorBase::GetEclipseActivationsAsync(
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
    return RunSearch(
        [this, eventType, natalRecord = std::move(natalRecord), natalJulDayNbr = natalTime.JulianDayNbr(), transitOrb,
         eclipseTypes = std::move(eclipseTypes), aspectAngles = std::move(aspectAngles),
         natalBodies = std::move(natalBodies), progress = std::move(progress), token](std::vector<Event>& events) {
            const Factory factory(ephemeris_->ReferencePlane());
            const auto natalPositions = CalculateNatalPositionsFrom(natalRecord, natalBodies, natalJulDayNbr);
            const int searchFlag = Kind::SearchFlag(eclipseTypes);
            SearchEclipses<Kind>(
                searchFlag, events, progress, token,
                [&](double greatest, const auto& timing, const BodyPosition& position) {
                    const auto details = Kind::Details(*ephemeris_, greatest, location_);
                    for (const auto& [natalBody, natalPosition] : natalPositions) {
                        const BodyPosition pair[] = {position, natalPosition};
                        if (HasFilter() && !ApplyFilter(greatest, location_, pair))
                            continue;
                        // The directed angle, so that an eclipse behind a natal point
                        // matches 270 and not 90.
                        const double cycleAngle = ZodiacMath::Norm360(position.Longitude - natalPosition.Longitude);
                        for (double aspectAngle : aspectAngles) {
                            if (!ZodiacMath::IsAspecting(position.Longitude, natalPosition.Longitude, aspectAngle,
                                                         transitOrb))
                                continue;
                            events.push_back(factory.BuildEvent(
                                DateTimeUTC(greatest), location_.TimeZoneId(), eventType, timing.EclipseType,
                                details.SarosSeries, details.SarosMember, position.Longitude, position.Latitude,
                                cycleAngle, natalBody, natalPosition));
                        }
                    }
                    return true;
                });
        },
        token);
}

}  // namespace orbalt
