#pragma once

#include <initializer_list>
#include <vector>

#include "ephemeris/Body.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// Base of the parallel and contraparallel searches. Two bodies are parallel when their
// declinations are equal and contraparallel when they are equal in size and opposite in
// sign; "declination" is the second angular component of a position, so on the ecliptic
// plane the searches compare ecliptic latitudes.
class ParallelAspectGeneratorBase : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    // The instant in [t0, t1] at which the first declination minus the second is zero; the
    // value at t0 comes from the declinations given, the one at t1 from fresh positions.
    double ComputeEventTimeForParallel(double t0, double t1, int firstBodyNbr, int secondBodyNbr,
                                       double firstDeclination0, double secondDeclination0, const ILocation& observer);
    // The same for the sum of the two declinations.
    double ComputeEventTimeForContraparallel(double t0, double t1, int firstBodyNbr, int secondBodyNbr,
                                             double firstDeclination0, double secondDeclination0,
                                             const ILocation& observer);

protected:
    // The lists concatenated in order, each body number once: the bodies whose fastest
    // member sets the step of a search over several lists.
    static std::vector<Body> DistinctBodies(std::initializer_list<const std::vector<Body>*> lists);

private:
    template <typename Combine>
    double ComputeEventTime(double t0, double t1, int firstBodyNbr, int secondBodyNbr, double firstDeclination0,
                            double secondDeclination0, const ILocation& observer, Combine combine);
};

}  // namespace orbalt
