/*
 * Supplies the eclipse searches with an empty result that needs no walk, and with the number of
 * the body whose position is reported, chosen by coordinate origin.
 */
#include "events/generators/EclipseGeneratorBase.h"

#include "base/TaskFuture.h"
#include "base/TaskPromise.h"

namespace orbalt {

namespace {

constexpr int EarthNbr = 14;

}  // namespace

TaskFuture<std::vector<Event>> EclipseGeneratorBase::EmptyResult()
{
    return TaskFuture<std::vector<Event>>::Ready();
}

int EclipseGeneratorBase::EclipseBodyNbr(int geocentricBodyNbr) const
{
    return ephemeris_->CoordinateOrigin() == CoordinateOrigin::Heliocentric ? EarthNbr : geocentricBodyNbr;
}

}  // namespace orbalt
