#pragma once

#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "events/generators/EclipseGeneratorBase.h"

namespace orbalt {

// Lists the lunar eclipses of the selected types that stand at one of the given aspect
// angles (directed, eclipse minus natal point) to a point of a natal chart.
class LunarEclipseActivationsGenerator : public EclipseGeneratorBase {
public:
    using EclipseGeneratorBase::EclipseGeneratorBase;

    // A natal date-time outside the supported range raises an argument-out-of-range
    // error named "Natal Date" before anything is searched.
    TaskFuture<std::vector<Event>> GetAsync(NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb,
                                            std::vector<LunarEclipseType> eclipseTypes,
                                            std::vector<double> aspectAngles, std::vector<Body> natalBodies,
                                            ProgressCallback progress, std::stop_token token);
};

}  // namespace orbalt
