#include "events/generators/PairActivationsGeneratorBase.h"

namespace orbalt {

std::future<std::vector<Event>> PairActivationsGeneratorBase::GetAsync(
    NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb, std::vector<Body> innerBodies,
    std::vector<Body> outerBodies, std::vector<double> aspectAngles, std::vector<Body> natalBodies,
    ProgressCallback progress, std::stop_token token)
{
    try {
        aspectAngles = ZodiacDegrees(std::move(aspectAngles), "aspectAngles");
    } catch (const ArgumentError&) {
        return Refused(std::current_exception());
    }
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

}  // namespace orbalt
