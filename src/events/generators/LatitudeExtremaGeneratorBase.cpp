#include "events/generators/LatitudeExtremaGeneratorBase.h"

namespace orbalt {

double LatitudeExtremaGeneratorBase::ScanStep(const std::vector<Body>& bodies) const
{
    return ephemeris_->EphemerisBodies().StepSize(bodies);
}

void LatitudeExtremaGeneratorBase::FindEvents(const ScanPiece& piece, const std::vector<Body>& bodies,
                                              const std::vector<ScanWindow>& windows,
                                              std::vector<ExtremumCandidate>& events)
{
    SetObserverIfTopocentric();
    LatitudeExtremumEventFactory factory(ephemeris_->ReferencePlane());
    piece.Scan([&](double previous, double current) {
        for (std::size_t i = 0; i < bodies.size(); ++i)
            if (windows[i].Holds(previous, current))
                ProcessIteration(factory, events, previous, current, bodies[i]);
    });
}

double LatitudeExtremaGeneratorBase::CyclePeriod(int bodyNbr) const { return BodyTable()->ZodiacCyclePeriod(bodyNbr); }

double LatitudeExtremaGeneratorBase::PairThreshold(int bodyNbr) const
{
    return BodyTable()->MaxLatitudeRange(bodyNbr, ephemeris_->ReferencePlane()) / 50.0;
}

}  // namespace orbalt
