#include "events/generators/SpeedExtremaGeneratorBase.h"

#include <algorithm>
#include <utility>

namespace orbalt {

double SpeedExtremaGeneratorBase::ComputeDelta(double a, double b) { return std::max(1e-7, 0.2 * (b - a)); }

void SpeedExtremaGeneratorBase::FindEvents(const ScanPiece& piece, const std::vector<Body>& bodies,
                                           const std::vector<ScanWindow>& windows,
                                           std::vector<ExtremumCandidate>& events)
{
    SetObserverIfTopocentric();
    // A body's derivative step is a fifth of its own scan step, as alone.
    std::vector<double> derivativeSteps;
    derivativeSteps.reserve(windows.size());
    for (const ScanWindow& window : windows)
        derivativeSteps.push_back(ComputeDelta(0.0, window.Step));
    SpeedExtremumEventFactory factory(ephemeris_->ReferencePlane());

    // A body's acceleration is taken afresh at the sample before its first step in the piece,
    // then carried from step to step (its steps in a piece follow one another): at each
    // sample it is the same number either way.
    std::vector<double> accelerations(bodies.size());
    std::vector<bool> carried(bodies.size(), false);
    ScanBodySteps(piece, windows, [&](std::size_t i, double previous, double current) {
        if (!carried[i]) {
            accelerations[i] =
                ephemeris_->GetBodyAcceleration(bodies[i].Nbr(), previous, derivativeSteps[i], location_);
            carried[i] = true;
        }
        accelerations[i] =
            ProcessIteration(current, previous, bodies[i], accelerations[i], derivativeSteps[i], factory, events);
    });
}

double SpeedExtremaGeneratorBase::CyclePeriod(int bodyNbr) const { return BodyTable()->SpeedCyclePeriod(bodyNbr); }

double SpeedExtremaGeneratorBase::PairThreshold(int bodyNbr) const
{
    return BodyTable()->MaxAbsDegPerDay(bodyNbr) / 50.0;
}

}  // namespace orbalt
