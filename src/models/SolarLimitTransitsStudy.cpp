/*
 * Searches for crossings of the Sun's declination limits, with the study held to the equatorial
 * plane from its construction on.
 */
#include "models/SolarLimitTransitsStudy.h"

#include "base/TaskFuture.h"
#include "events/factories/SolarLimitTransitEventFactory.h"
#include "events/generators/SolarLimitTransitsGeneratorBase.h"
#include "events/generators/SolarLimitTransitsGeneratorFactory.h"
#include "models/SearchInputs.h"

namespace orbalt {

// Takes a plane like the other kinds' constructors but hands the base the equatorial one, so the
// base's stored plane agrees with what ReferencePlane() answers. The cast to void only keeps the
// compiler from warning about the unused argument.
SolarLimitTransitsStudy::SolarLimitTransitsStudy(std::string name, orbalt::Location location,
                                                 orbalt::ZodiacSystem zodiacSystem,
                                                 orbalt::CoordinateOrigin coordinateOrigin,
                                                 orbalt::ReferencePlane referencePlane,
                                                 const LocalDateTime& startDateTime, const LocalDateTime& endDateTime)
    : EventGeneratorStudy(std::move(name), std::move(location), zodiacSystem, coordinateOrigin,
                          orbalt::ReferencePlane::Equatorial, startDateTime, endDateTime)
{
    (void)referencePlane;
}

std::vector<EventMetric> SolarLimitTransitsStudy::ExportMetrics() const
{
    // The override answers Equatorial whatever was set, so the metrics are those of that plane.
    return SolarLimitTransitEventFactory(ReferencePlane()).Metrics();
}

TaskFuture<std::vector<Event>> SolarLimitTransitsStudy::StartSearch(SearchInputs& in)
{
    auto& generator = in.Adopt<SolarLimitTransitsGeneratorBase>(SolarLimitTransitsGeneratorFactory::Create(
        in.Ephemeris, in.Location, in.Start, in.End, in.FilterRunner, EventType));
    return generator.GetAsync(Bodies, in.Progress, in.Token);
}

}  // namespace orbalt
