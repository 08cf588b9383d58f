#pragma once

#include <array>
#include <functional>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include "base/LocalDateTime.h"
#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/NatalRecord.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/generators/BodyTriad.h"
#include "events/generators/ConfigurationFigure.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// The search shared by the grand trine, T-square, yod and stellium generators and their
// activations of natal points. There is no exact angle to bracket: the range is walked in
// steps of a quarter day and every triad of bodies is tested for standing in its figure
// within the orb. Each stay inside the orb gives at most one moment, the instant of least
// deviation from the exact figure (a coarse scan of the stay, then a refinement).
class ConfigurationGeneratorBase : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    static constexpr double Step = 0.25;
    static constexpr double CoarseStep = 0.05;
    static constexpr double Tolerance = 5e-10;

    enum class Refinement { GoldenSection, Ternary };

    // The instant of least error in [left, right]: the best sample of a 0.05-day scan
    // (the earliest on ties), refined within one sample on either side of it.
    static double FindMinimumError(double left, double right, const std::function<double(double)>& error,
                                   Refinement refinement);
    // Narrows [low, high] by thirds to the tolerance, at most 500 times.
    static double FindMinimumTernary(double low, double high, const std::function<double(double)>& error);

protected:
    // A configuration at its least deviation, inside the range: the triad's positions in
    // triad order and, for a T-square or a yod, the apex's.
    struct ConfigurationMoment {
        double JulianDay;
        const BodyTriad& Triad;
        std::array<BodyPosition, 3> Positions;
        std::optional<BodyPosition> ApexPosition;
    };
    using MomentHandler = std::function<void(const ConfigurationMoment&)>;
    using NatalPositions = std::vector<std::pair<Body, BodyPosition>>;

    // One event per configuration moment that the filter keeps.
    template <typename Factory>
    TaskFuture<std::vector<Event>> RunConfigurationSearch(ConfigurationFigure::Kind kind, EventType eventType,
                                                          std::vector<Body> innerBodies,
                                                          std::vector<Body> middleBodies,
                                                          std::vector<Body> outerBodies, double aspectOrb,
                                                          ProgressCallback progress, std::stop_token token);

    // One event per configuration moment and natal body that a transiting body of the
    // configuration stands on, within the transit orb. The natal date-time is read in the
    // natal record's zone; a zone the database does not know, or an instant outside the
    // supported range ("Natal Date"), fails the returned future before anything is queued.
    template <typename Factory>
    TaskFuture<std::vector<Event>> RunActivationSearch(ConfigurationFigure::Kind kind, EventType eventType,
                                                       double aspectOrb, NatalRecord natalRecord,
                                                       LocalDateTime natalDateTime, double transitOrb,
                                                       std::vector<Body> innerBodies, std::vector<Body> middleBodies,
                                                       std::vector<Body> outerBodies, std::vector<Body> natalBodies,
                                                       ProgressCallback progress, std::stop_token token);

    // The scan of one piece of the run, on the calling thread; hands each configuration
    // moment to `onMoment`.
    void FindConfigurations(const ScanPiece& piece, ConfigurationFigure::Kind kind, Refinement refinement,
                            const std::vector<Body>& innerBodies, const std::vector<Body>& middleBodies,
                            const std::vector<Body>& outerBodies, double aspectOrb, const MomentHandler& onMoment);

    // The natal bodies at the natal instant, seen from the natal place; a body listed
    // twice is kept once.
    NatalPositions CalculateNatalPositionsOnce(const std::vector<Body>& natalBodies, const DateTimeUTC& natalInstant,
                                               const NatalRecord& natalRecord);

    // Whether the filter, when there is one, keeps the moment; the filter sees the triad,
    // then the apex, then the natal position when one is given.
    bool PassesFilter(const ConfigurationMoment& moment, const BodyPosition* natalPosition);
    // The directed angles first from second, second from third and third from first.
    static std::array<double, 3> Separations(const ConfigurationMoment& moment);
    // One of the three transiting bodies is within the transit orb of the natal longitude.
    static bool Activates(const ConfigurationMoment& moment, const BodyPosition& natalPosition, double transitOrb);

private:
    void ProcessEntry(ConfigurationFigure::Kind kind, Refinement refinement, const BodyTriad& triad, double previous,
                      double entry, const ConfigurationFigure::Longitudes& atEntry, double aspectOrb,
                      const MomentHandler& onMoment);
};

template <typename Factory>
TaskFuture<std::vector<Event>> ConfigurationGeneratorBase::RunConfigurationSearch(
    ConfigurationFigure::Kind kind, EventType eventType, std::vector<Body> innerBodies, std::vector<Body> middleBodies,
    std::vector<Body> outerBodies, double aspectOrb, ProgressCallback progress, std::stop_token token)
{
    return RunSplitSearch(
        Step, std::move(progress), std::move(token),
        [this, kind, eventType, innerBodies = std::move(innerBodies), middleBodies = std::move(middleBodies),
         outerBodies = std::move(outerBodies), aspectOrb](const ScanPiece& piece, std::vector<Event>& events) {
            Factory factory(ephemeris_->ReferencePlane());
            FindConfigurations(piece, kind, Refinement::GoldenSection, innerBodies, middleBodies, outerBodies,
                               aspectOrb, [&](const ConfigurationMoment& moment) {
                                   if (!PassesFilter(moment, nullptr))
                                       return;
                                   auto [s1, s2, s3] = Separations(moment);
                                   const BodyTriad& t = moment.Triad;
                                   const auto& p = moment.Positions;
                                   events.push_back(factory.BuildEvent(DateTimeUTC(moment.JulianDay),
                                                                       location_.TimeZoneId(), eventType, t.First, p[0],
                                                                       s1, t.Second, p[1], s2, t.Third, p[2], s3));
                               });
        });
}

template <typename Factory>
TaskFuture<std::vector<Event>> ConfigurationGeneratorBase::RunActivationSearch(
    ConfigurationFigure::Kind kind, EventType eventType, double aspectOrb, NatalRecord natalRecord,
    LocalDateTime natalDateTime, double transitOrb, std::vector<Body> innerBodies, std::vector<Body> middleBodies,
    std::vector<Body> outerBodies, std::vector<Body> natalBodies, ProgressCallback progress, std::stop_token token)
{
    return RunSplitNatalSearch(
        std::move(natalRecord), natalDateTime, Step, std::move(progress), std::move(token),
        [this, kind, eventType, aspectOrb, transitOrb, innerBodies = std::move(innerBodies),
         middleBodies = std::move(middleBodies), outerBodies = std::move(outerBodies),
         natalBodies = std::move(natalBodies)](const NatalRecord& natalRecord, const DateTimeUTC& natalInstant,
                                               const ScanPiece& piece, std::vector<Event>& events) {
            Factory factory(ephemeris_->ReferencePlane());
            NatalPositions natalPositions = CalculateNatalPositionsOnce(natalBodies, natalInstant, natalRecord);
            FindConfigurations(
                piece, kind, Refinement::Ternary, innerBodies, middleBodies, outerBodies, aspectOrb,
                [&](const ConfigurationMoment& moment) {
                    auto [s1, s2, s3] = Separations(moment);
                    const BodyTriad& t = moment.Triad;
                    const auto& p = moment.Positions;
                    for (const auto& [natalBody, natalPosition] : natalPositions) {
                        if (!Activates(moment, natalPosition, transitOrb) || !PassesFilter(moment, &natalPosition))
                            continue;
                        events.push_back(factory.BuildEvent(DateTimeUTC(moment.JulianDay), location_.TimeZoneId(),
                                                            eventType, t.First, p[0], s1, t.Second, p[1], s2, t.Third,
                                                            p[2], s3, natalBody, natalPosition));
                    }
                });
        });
}

}  // namespace orbalt
