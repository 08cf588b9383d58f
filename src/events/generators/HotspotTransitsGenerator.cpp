/*
 * Searches a window for the instants at which bodies reach any of a list of degrees. GetAsync
 * checks the degrees before it starts the split search, and each piece of that search runs
 * FindEvents. FindEvents prepares the observer and the event factory, then leaves the stepping and
 * root finding to the shared degree-crossing scan.
 */
#include "events/generators/HotspotTransitsGenerator.h"

#include <utility>

#include "base/TaskFuture.h"
#include "events/factories/HotspotTransitEventFactory.h"

namespace orbalt {

TaskFuture<std::vector<Event>> HotspotTransitsGenerator::GetAsync(std::vector<Body> bodies,
                                                                  std::vector<double> hotspotDegrees,
                                                                  ProgressCallback progress, std::stop_token token)
{
    try {
        hotspotDegrees = ZodiacDegrees(std::move(hotspotDegrees), "hotspotDegrees");
    } catch (const ArgumentError&) {
        // A degree that is refused reaches the caller through the returned future, not as an
        // exception from the call, and no search is started.
        return Refused(std::current_exception());
    }
    return RunSplitBodiesSearch(
        std::move(bodies), std::move(progress), std::move(token),
        [this, hotspotDegrees = std::move(hotspotDegrees)](const std::vector<Body>& bodies, const ScanPiece& piece,
                                                           std::vector<Event>& events) {
            FindEvents(bodies, hotspotDegrees, piece, events);
        });
}

void HotspotTransitsGenerator::FindEvents(const std::vector<Body>& bodies, const std::vector<double>& hotspotDegrees,
                                          const ScanPiece& piece, std::vector<Event>& events)
{
    // Done again for each piece, before the scan computes its first position.
    SetObserverIfTopocentric();
    const HotspotTransitEventFactory factory(ephemeris_->ReferencePlane());
    ScanDegreeCrossings(piece, bodies, hotspotDegrees, factory, EventType::HotspotTransit, events);
}

}  // namespace orbalt
