/*
 * Searches two body lists for directed aspects. GetAsync prepares the angles and fixes the step,
 * then hands RunSplitSearch a lambda that runs FindEvents for a piece of the range. FindEvents
 * builds its own event factory and pair scan for its piece and reads the captured lists by const
 * reference. The scan calls back with an aspect's time and both positions, and the filter, if
 * there is one, decides whether it becomes an event.
 */
#include "events/generators/MundaneAspectsGenerator.h"

#include <utility>

#include "base/TaskFuture.h"
#include "events/factories/MundaneAspectEventFactory.h"
#include "events/generators/AspectPairScan.h"
#include "events/generators/BodyPairsFactory.h"

namespace orbalt {

TaskFuture<std::vector<Event>> MundaneAspectsGenerator::GetAsync(std::vector<Body> innerBodies,
                                                                 std::vector<Body> outerBodies,
                                                                 std::vector<double> aspectAngles,
                                                                 ProgressCallback progress, std::stop_token token)
{
    try {
        // The angles are checked before the search is handed over. An ArgumentError does not leave
        // this call as an exception; it is passed to Refused, whose future is returned.
        aspectAngles = ZodiacDegrees(std::move(aspectAngles), "aspectAngles");
    } catch (const ArgumentError&) {
        return Refused(std::current_exception());
    }
    // Only the inner list sets the step: every searched pair has its faster, lower-ranked
    // body on the inner side.
    const double step = ephemeris_->EphemerisBodies().StepSize(innerBodies);
    // The step has to be computed before this call, because the captures move innerBodies into the
    // lambda and leave the parameter unspecified.
    return RunSplitSearch(
        step, std::move(progress), std::move(token),
        [this, innerBodies = std::move(innerBodies), outerBodies = std::move(outerBodies),
         aspectAngles = std::move(aspectAngles)](const ScanPiece& piece, std::vector<Event>& events) {
            FindEvents(innerBodies, outerBodies, aspectAngles, piece, events);
        });
}

void MundaneAspectsGenerator::FindEvents(const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                                         const std::vector<double>& aspectAngles, const ScanPiece& piece,
                                         std::vector<Event>& events)
{
    SetObserverIfTopocentric();
    MundaneAspectEventFactory factory(ephemeris_->ReferencePlane());
    AspectPairScan scan(*this, BodyPairsFactory::GetAspectBodyPairs(innerBodies, outerBodies, *ephemeris_),
                        aspectAngles, piece.First());

    piece.Scan([&](double t0, double t) {
        scan.Step(t0, t,
                  [&](const BodyPair& pair, double angle, double eventTime, const BodyPosition& inner,
                      const BodyPosition& outer) {
                      if (HasFilter()) {
                          const BodyPosition positions[] = {inner, outer};
                          // The return leaves only the innermost lambda: a rejected aspect is
                          // dropped and the scan goes on. The filter sees the inner body first,
                          // then the outer.
                          if (!ApplyFilter(eventTime, location_, positions))
                              return;
                      }
                      events.push_back(factory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(),
                                                          EventType::MundaneAspect, pair.First, inner, angle,
                                                          pair.Second, outer));
                  });
    });
}

}  // namespace orbalt
