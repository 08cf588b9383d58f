/*
 * Drives the latitude extremum scan: FindEvents passes each body's steps to the derived class's
 * ProcessIteration, while the other methods supply figures for each body from the body table.
 */
#include "events/generators/LatitudeExtremaGeneratorBase.h"

namespace orbalt {

void LatitudeExtremaGeneratorBase::FindEvents(const ScanPiece& piece, const std::vector<Body>& bodies,
                                              const std::vector<ScanWindow>& windows,
                                              std::vector<ExtremumCandidate>& events)
{
    SetObserverIfTopocentric();
    LatitudeExtremumEventFactory factory(ephemeris_->ReferencePlane());
    ScanBodySteps(piece, windows, [&](std::size_t i, double previous, double current) {
        ProcessIteration(factory, events, previous, current, bodies[i]);
    });
}

double LatitudeExtremaGeneratorBase::CyclePeriod(int bodyNbr) const { return BodyTable()->ZodiacCyclePeriod(bodyNbr); }

double LatitudeExtremaGeneratorBase::PairThreshold(int bodyNbr) const
{
    // One fiftieth of the body's largest range in the current plane: a range of 10 gives 0.2.
    return BodyTable()->MaxLatitudeRange(bodyNbr, ephemeris_->ReferencePlane()) / 50.0;
}

}  // namespace orbalt
