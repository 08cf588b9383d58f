#include "events/generators/EclipseGeneratorBase.h"

namespace orbalt {

namespace {

constexpr int EarthNbr = 14;

}  // namespace

std::future<std::vector<Event>> EclipseGeneratorBase::EmptyResult()
{
    std::promise<std::vector<Event>> promise;
    promise.set_value({});
    return promise.get_future();
}

int EclipseGeneratorBase::EclipseBodyNbr(int geocentricBodyNbr) const
{
    return ephemeris_->CoordinateOrigin() == CoordinateOrigin::Heliocentric ? EarthNbr : geocentricBodyNbr;
}

}  // namespace orbalt
