#include "events/generators/AspectActivationsGenerator.h"

#include <utility>

#include "ephemeris/ZodiacMath.h"
#include "events/factories/AspectActivationEventFactory.h"
#include "events/generators/AspectPairScan.h"
#include "events/generators/BodyPairsFactory.h"

namespace orbalt {

std::future<std::vector<Event>> AspectActivationsGenerator::GetAsync(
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

void AspectActivationsGenerator::FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant,
                                            double transitOrb, const std::vector<Body>& innerBodies,
                                            const std::vector<Body>& outerBodies,
                                            const std::vector<double>& aspectAngles,
                                            const std::vector<Body>& natalBodies, std::vector<Event>& events,
                                            const ProgressCallback& progress, const std::stop_token& token)
{
    double step = ephemeris_->EphemerisBodies().StepSize(innerBodies);
    AspectActivationEventFactory factory(ephemeris_->ReferencePlane());
    std::vector<BodyPair> pairs = BodyPairsFactory::GetAspectBodyPairs(innerBodies, outerBodies, *ephemeris_);

    auto natalPositions = CalculateNatalPositionsFrom(natalRecord, natalBodies, natalInstant.JulianDayNbr());

    AspectPairScan scan(*this, std::move(pairs), aspectAngles, start_.JulianDayNbr());
    ScanSteps(step, events, progress, token, [&](double t0, double t) {
        scan.Step(t0, t,
                  [&](const BodyPair& pair, double angle, double eventTime, const BodyPosition& inner,
                      const BodyPosition& outer) {
                      for (const auto& [natalBody, natalPosition] : natalPositions) {
                          if (!ZodiacMath::IsAspecting(inner.Longitude, natalPosition.Longitude, 0.0, transitOrb) &&
                              !ZodiacMath::IsAspecting(outer.Longitude, natalPosition.Longitude, 0.0, transitOrb))
                              continue;
                          if (HasFilter()) {
                              const BodyPosition positions[] = {inner, outer, natalPosition};
                              if (!ApplyFilter(eventTime, location_, positions))
                                  continue;
                          }
                          events.push_back(factory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(),
                                                              EventType::AspectActivation, pair.First, inner, angle,
                                                              pair.Second, outer, natalBody, natalPosition));
                      }
                  });
    });
}

}  // namespace orbalt
