#include "events/generators/SpeedExtremaGeneratorBase.h"

#include <algorithm>
#include <utility>

namespace orbalt {

double SpeedExtremaGeneratorBase::ComputeDelta(double a, double b) { return std::max(1e-7, 0.2 * (b - a)); }

double SpeedExtremaGeneratorBase::ScanStep(const std::vector<Body>& bodies) const
{
    return ephemeris_->EphemerisBodies().StepSize(bodies);
}

void SpeedExtremaGeneratorBase::FindEvents(const ScanPiece& piece, const std::vector<Body>& bodies,
                                           std::vector<ExtremumCandidate>& events)
{
    SetObserverIfTopocentric();
    // The derivative step is the run's, set by its first step wherever the piece starts.
    const double first = SearchStart().JulianDayNbr();
    const double derivativeStep = ComputeDelta(first, first + ScanStep(bodies));
    SpeedExtremumEventFactory factory(ephemeris_->ReferencePlane());

    std::vector<double> previousAccelerations(bodies.size());
    std::vector<double> currentAccelerations(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i)
        previousAccelerations[i] =
            ephemeris_->GetBodyAcceleration(bodies[i].Nbr(), piece.First(), derivativeStep, location_);

    piece.Scan([&](double previous, double current) {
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
