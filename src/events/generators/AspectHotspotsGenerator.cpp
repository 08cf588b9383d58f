/*
 * Finds exact aspects between two transiting bodies that happen with either body near a chosen
 * critical degree. GetAsync checks the degree lists, picks the step size and starts a search split
 * into pieces. FindEvents handles one piece: it walks the body pairs through the piece's steps
 * and, at each exact aspect, compares both bodies with every hotspot.
 */
#include "events/generators/AspectHotspotsGenerator.h"

#include <utility>

#include "base/TaskFuture.h"
#include "ephemeris/ZodiacMath.h"
#include "events/factories/AspectHotspotEventFactory.h"
#include "events/generators/AspectPairScan.h"
#include "events/generators/BodyPairsFactory.h"

namespace orbalt {

TaskFuture<std::vector<Event>> AspectHotspotsGenerator::GetAsync(double transitOrb, std::vector<Body> innerBodies,
                                                                 std::vector<Body> outerBodies,
                                                                 std::vector<double> aspectAngles,
                                                                 std::vector<double> hotspotDegrees,
                                                                 ProgressCallback progress, std::stop_token token)
{
    try {
        aspectAngles = ZodiacDegrees(std::move(aspectAngles), "aspectAngles");
        hotspotDegrees = ZodiacDegrees(std::move(hotspotDegrees), "hotspotDegrees");
    } catch (const ArgumentError&) {
        // A bad degree list is reported through the returned future instead of being thrown at the
        // caller. Other kinds of exception are not caught here.
        return Refused(std::current_exception());
    }
    // The step size must be read before the lambda below moves innerBodies away.
    const double step = ephemeris_->EphemerisBodies().StepSize(innerBodies);
    // The lambda owns its lists, so they outlive this call. It holds only a pointer to the
    // generator, which therefore has to exist until the search ends.
    return RunSplitSearch(
        step, std::move(progress), std::move(token),
        [this, transitOrb, innerBodies = std::move(innerBodies), outerBodies = std::move(outerBodies),
         aspectAngles = std::move(aspectAngles),
         hotspotDegrees = std::move(hotspotDegrees)](const ScanPiece& piece, std::vector<Event>& events) {
            FindEvents(transitOrb, innerBodies, outerBodies, aspectAngles, hotspotDegrees, piece, events);
        });
}

void AspectHotspotsGenerator::FindEvents(double transitOrb, const std::vector<Body>& innerBodies,
                                         const std::vector<Body>& outerBodies,
                                         const std::vector<double>& aspectAngles,
                                         const std::vector<double>& hotspotDegrees, const ScanPiece& piece,
                                         std::vector<Event>& events)
{
    AspectHotspotEventFactory factory(ephemeris_->ReferencePlane());
    std::vector<BodyPair> pairs = BodyPairsFactory::GetAspectBodyPairs(innerBodies, outerBodies, *ephemeris_);
    // The observer is set before the scan is built, so that no position the scan asks for is taken
    // without it.
    SetObserverIfTopocentric();
    // One scan serves the whole piece, starting at its first sample. The pairs are moved into it
    // and must not be used afterwards.
    AspectPairScan scan(*this, std::move(pairs), aspectAngles, piece.First());

    piece.Scan([&](double t0, double t) {
        scan.Step(t0, t,
                  [&](const BodyPair& pair, double angle, double eventTime, const BodyPosition& inner,
                      const BodyPosition& outer) {
                      // Hotspots are tested at the exact aspect only; a degree within reach of
                      // both bodies still gives one event.
                      for (double hotspot : hotspotDegrees) {
                          // The angle 0.0 tests for a conjunction. With an orb of 1° and the
                          // bodies at 100° and 190°, hotspots at 100.2° and 189.5° each give an
                          // event, while one at 95° gives none.
                          if (!ZodiacMath::IsAspecting(inner.Longitude, hotspot, 0.0, transitOrb) &&
                              !ZodiacMath::IsAspecting(outer.Longitude, hotspot, 0.0, transitOrb))
                              continue;
                          if (HasFilter()) {
                              // The filter sees only the two bodies and the moment; the hotspot is
                              // not part of its input.
                              const BodyPosition positions[] = {inner, outer};
                              if (!ApplyFilter(eventTime, location_, positions))
                                  continue;
                          }
                          events.push_back(factory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(),
                                                              EventType::AspectHotspot, pair.First, inner, angle,
                                                              pair.Second, outer, hotspot));
                      }
                  });
    });
}

}  // namespace orbalt
