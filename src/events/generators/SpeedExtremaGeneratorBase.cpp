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
                                           const std::vector<ScanWindow>& windows,
                                           std::vector<ExtremumCandidate>& events)
{
    SetObserverIfTopocentric();
    // The derivative step is the run's, set by its first step wherever the piece starts.
    const double first = SearchStart().JulianDayNbr();
    const double derivativeStep = ComputeDelta(first, first + ScanStep(bodies));
    SpeedExtremumEventFactory factory(ephemeris_->ReferencePlane());

    // A body's acceleration is taken afresh at the first sample of its window in the piece,
    // then carried from step to step: at each sample it is the same number either way.
    std::vector<double> previousAccelerations(bodies.size());
    std::vector<double> currentAccelerations(bodies.size());
    std::vector<bool> carried(bodies.size(), false);
    piece.Scan([&](double previous, double current) {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (!windows[i].Holds(previous, current)) {
                carried[i] = false;
                continue;
            }
            if (!carried[i]) {
                previousAccelerations[i] =
                    ephemeris_->GetBodyAcceleration(bodies[i].Nbr(), previous, derivativeStep, location_);
                carried[i] = true;
            }
            currentAccelerations[i] = ProcessIteration(current, previous, bodies[i], previousAccelerations[i],
                                                       derivativeStep, factory, events);
        }
        std::swap(previousAccelerations, currentAccelerations);
    });
}

double SpeedExtremaGeneratorBase::CyclePeriod(int bodyNbr) const { return BodyTable()->SpeedCyclePeriod(bodyNbr); }

double SpeedExtremaGeneratorBase::PairThreshold(int bodyNbr) const
{
    return BodyTable()->MaxAbsDegPerDay(bodyNbr) / 50.0;
}

}  // namespace orbalt
