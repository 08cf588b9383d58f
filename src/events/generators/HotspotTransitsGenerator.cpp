#include "events/generators/HotspotTransitsGenerator.h"

#include <utility>

#include "events/factories/HotspotTransitEventFactory.h"

namespace orbalt {

std::future<std::vector<Event>> HotspotTransitsGenerator::GetAsync(std::vector<Body> bodies,
                                                                   std::vector<double> hotspotDegrees,
                                                                   ProgressCallback progress, std::stop_token token)
{
    try {
        hotspotDegrees = ZodiacDegrees(std::move(hotspotDegrees), "hotspotDegrees");
    } catch (const ArgumentError&) {
        return Refused(std::current_exception());
    }
    return RunSearch(
        [this, bodies = std::move(bodies), hotspotDegrees = std::move(hotspotDegrees), progress = std::move(progress),
         token](std::vector<Event>& events) { FindEvents(bodies, hotspotDegrees, events, progress, token); },
        token);
}

void HotspotTransitsGenerator::FindEvents(const std::vector<Body>& bodies, const std::vector<double>& hotspotDegrees,
                                          std::vector<Event>& events, const ProgressCallback& progress,
                                          const std::stop_token& token)
{
    SetObserverIfTopocentric();
    const double step = ephemeris_->EphemerisBodies().StepSize(bodies);
    const HotspotTransitEventFactory factory(ephemeris_->ReferencePlane());
    ScanDegreeCrossings(bodies, hotspotDegrees, step, factory, EventType::HotspotTransit, events, progress, token);
}

}  // namespace orbalt
