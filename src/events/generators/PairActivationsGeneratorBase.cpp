/*
 * Starts the activation search. The angles are checked first, the inner bodies give the step, and
 * RunSplitNatalSearch receives a callback that runs the concrete class's FindEvents on a piece.
 * The callback owns its lists but holds the generator as a raw this, which must stay valid while
 * pieces are scanned.
 */
#include "events/generators/PairActivationsGeneratorBase.h"

#include "base/TaskFuture.h"

namespace orbalt {

TaskFuture<std::vector<Event>> PairActivationsGeneratorBase::GetAsync(
    NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb, std::vector<Body> innerBodies,
    std::vector<Body> outerBodies, std::vector<double> aspectAngles, std::vector<Body> natalBodies,
    ProgressCallback progress, std::stop_token token)
{
    try {
        aspectAngles = ZodiacDegrees(std::move(aspectAngles), "aspectAngles");
    } catch (const ArgumentError&) {
        // An ArgumentError is handed back through the returned future; other exception types still
        // reach the caller.
        return Refused(std::current_exception());
    }
    // The inner bodies set the step.
    const double step = ephemeris_->EphemerisBodies().StepSize(innerBodies);
    // innerBodies is moved into the callback here, so the step has to be taken before.
    return RunSplitNatalSearch(
        std::move(natalRecord), natalDateTime, step, std::move(progress), std::move(token),
        [this, transitOrb, innerBodies = std::move(innerBodies), outerBodies = std::move(outerBodies),
         aspectAngles = std::move(aspectAngles), natalBodies = std::move(natalBodies)](
            const NatalRecord& natalRecord, const DateTimeUTC& natalInstant, const ScanPiece& piece,
            std::vector<Event>& events) {
            FindEvents(natalRecord, natalInstant, transitOrb, innerBodies, outerBodies, aspectAngles, natalBodies,
                       piece, events);
        });
}

}  // namespace orbalt
