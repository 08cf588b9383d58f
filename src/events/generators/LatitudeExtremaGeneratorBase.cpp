#include "events/generators/LatitudeExtremaGeneratorBase.h"

namespace orbalt {

double LatitudeExtremaGeneratorBase::ScanStep(const std::vector<Body>& bodies) const
{
    return ephemeris_->EphemerisBodies().StepSize(bodies);
}

void LatitudeExtremaGeneratorBase::FindEvents(const ScanPiece& piece, const std::vector<Body>& bodies,
                                              std::vector<ExtremumCandidate>& events)
{
    SetObserverIfTopocentric();
    LatitudeExtremumEventFactory factory(ephemeris_->ReferencePlane());
    piece.Scan([&](double previous, double current) {
        for (const Body& body : bodies)
            ProcessIteration(factory, events, previous, current, body);
    });
}

double LatitudeExtremaGeneratorBase::CyclePeriod(int bodyNbr) const { return BodyTable()->ZodiacCyclePeriod(bodyNbr); }

double LatitudeExtremaGeneratorBase::PairThreshold(int bodyNbr) const
{
    return BodyTable()->MaxLatitudeRange(bodyNbr, ephemeris_->ReferencePlane()) / 50.0;
}

}  // namespace orbalt
