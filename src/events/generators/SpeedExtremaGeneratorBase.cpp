#include "events/generators/SpeedExtremaGeneratorBase.h"

#include <algorithm>
#include <utility>

namespace orbalt {

double SpeedExtremaGeneratorBase::ComputeDelta(double a, double b) { return std::max(1e-7, 0.2 * (b - a)); }

void SpeedExtremaGeneratorBase::FindEvents(const std::vector<Body>& bodies, std::vector<ExtremumCandidate>& events,
                                           const ProgressCallback& progress, const std::stop_token& token)
{
    SetObserverIfTopocentric();
    const double first = SearchStart().JulianDayNbr();
    const double step = ephemeris_->EphemerisBodies().StepSize(bodies);
    SpeedExtremumEventFactory factory(ephemeris_->ReferencePlane());
    const double derivativeStep = ComputeDelta(first, first + step);

    std::vector<double> previousAccelerations(bodies.size());
    std::vector<double> currentAccelerations(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i)
        previousAccelerations[i] = ephemeris_->GetBodyAcceleration(bodies[i].Nbr(), first, derivativeStep, location_);

    ScanSearchRange(step, events, progress, token, [&](double previous, double current) {
        for (std::size_t i = 0; i < bodies.size(); ++i)
            currentAccelerations[i] = ProcessIteration(current, previous, bodies[i], previousAccelerations[i],
                                                       derivativeStep, factory, events);
        std::swap(previousAccelerations, currentAccelerations);
    });
}

double SpeedExtremaGeneratorBase::CyclePeriod(int bodyNbr) const { return BodyTable()->SpeedCyclePeriod(bodyNbr); }

double SpeedExtremaGeneratorBase::PairThreshold(int bodyNbr) const
{
    return BodyTable()->MaxAbsDegPerDay(bodyNbr) / 50.0;
}

}  // namespace orbalt
