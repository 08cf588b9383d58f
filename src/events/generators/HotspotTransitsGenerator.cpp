#include "events/generators/HotspotTransitsGenerator.h"

#include <utility>

#include "ephemeris/ZodiacMath.h"
#include "events/factories/HotspotTransitEventFactory.h"

namespace orbalt {

std::future<std::vector<Event>> HotspotTransitsGenerator::GetAsync(std::vector<Body> bodies,
                                                                   std::vector<double> hotspotDegrees,
                                                                   ProgressCallback progress, std::stop_token token)
{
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
    // A degree is a point of the circle: -10 stands for 350 in the refinement and in the
    // row, as it does in the crossing test.
    std::vector<double> degrees;
    degrees.reserve(hotspotDegrees.size());
    for (double listedDegree : hotspotDegrees)
        degrees.push_back(ZodiacMath::Norm360(listedDegree));
    ScanDegreeCrossings(bodies, degrees, step, factory, EventType::HotspotTransit, events, progress, token);
}

}  // namespace orbalt
