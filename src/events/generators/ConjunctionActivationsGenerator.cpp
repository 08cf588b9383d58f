#include "events/generators/ConjunctionActivationsGenerator.h"

#include <utility>

#include "ephemeris/ZodiacMath.h"
#include "events/factories/ConjunctionActivationEventFactory.h"
#include "events/generators/AspectPairScan.h"
#include "events/generators/BodyPairsFactory.h"

namespace orbalt {

std::future<std::vector<Event>> ConjunctionActivationsGenerator::GetAsync(
    NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb, std::vector<Body> innerBodies,
    std::vector<Body> outerBodies, std::vector<double> aspectAngles, std::vector<Body> natalBodies,
    ProgressCallback progress, std::stop_token token)
{
    return RunNatalSearch(
        std::move(natalRecord), natalDateTime,
        [this, transitOrb, innerBodies = std::move(innerBodies), outerBodies = std::move(outerBodies),
         aspectAngles = std::move(aspectAngles), natalBodies = std::move(natalBodies), progress = std::move(progress),
         token](const NatalRecord& natalRecord, const DateTimeUTC& natalInstant, std::vector<Event>& events) {
            FindEvents(natalRecord, natalInstant, transitOrb, innerBodies, outerBodies, aspectAngles, natalBodies,
                       events, progress, token);
        },
        token);
}

void ConjunctionActivationsGenerator::FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant,
                                                 double transitOrb, const std::vector<Body>& innerBodies,
                                                 const std::vector<Body>& outerBodies,
                                                 const std::vector<double>& aspectAngles,
                                                 const std::vector<Body>& natalBodies, std::vector<Event>& events,
                                                 const ProgressCallback& progress, const std::stop_token& token)
{
    double step = ephemeris_->EphemerisBodies().StepSize(innerBodies);
    ConjunctionActivationEventFactory factory(ephemeris_->ReferencePlane());
    std::vector<BodyPair> pairs = BodyPairsFactory::GetAspectBodyPairs(innerBodies, outerBodies, *ephemeris_);

    auto natalPositions = CalculateNatalPositionsFrom(natalRecord, natalBodies, natalInstant.JulianDayNbr());

    // Between the transiting bodies only the conjunction is sought; the listed angles
    // relate the meeting point to the natal bodies.
    static constexpr double conjunction[] = {0.0};
    AspectPairScan scan(*this, std::move(pairs), conjunction, start_.JulianDayNbr());
    ScanSteps(step, events, progress, token, [&](double t0, double t) {
        scan.Step(t0, t,
                  [&](const BodyPair& pair, double, double eventTime, const BodyPosition& inner,
                      const BodyPosition& outer) {
                      for (const auto& [natalBody, natalPosition] : natalPositions) {
                          if (HasFilter()) {
                              const BodyPosition positions[] = {inner, outer, natalPosition};
                              if (!ApplyFilter(eventTime, location_, positions))
                                  continue;
                          }
                          for (double angle : aspectAngles) {
                              if (!ZodiacMath::IsAspecting(outer.Longitude, natalPosition.Longitude, angle, transitOrb))
                                  continue;
                              double measured = ZodiacMath::Norm360(outer.Longitude - natalPosition.Longitude);
                              events.push_back(factory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(),
                                                                  EventType::ConjunctionActivation, pair.First, inner,
                                                                  pair.Second, outer, measured, natalBody,
                                                                  natalPosition));
                          }
                      }
                  });
    });
}

}  // namespace orbalt
