#include "events/generators/LatitudeExtremaGeneratorBase.h"

namespace orbalt {

void LatitudeExtremaGeneratorBase::FindEvents(const std::vector<Body>& bodies, std::vector<ExtremumCandidate>& events,
                                              const ProgressCallback& progress, const std::stop_token& token)
{
    SetObserverIfTopocentric();
    const double step = ephemeris_->EphemerisBodies().StepSize(bodies);
    LatitudeExtremumEventFactory factory(ephemeris_->ReferencePlane());
    ScanSearchRange(step, events, progress, token, [&](double previous, double current) {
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
