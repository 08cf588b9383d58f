#pragma once

#include <stop_token>
#include <vector>

#include "ephemeris/Body.h"
#include "events/Event.h"
#include "events/EventTypeEnums.h"
#include "events/factories/SpeedExtremumEventFactory.h"
#include "events/generators/ExtremaGeneratorBase.h"
#include "events/generators/ExtremumCandidate.h"

namespace orbalt {

// Extremes of each body's speed in longitude (in right ascension on the equatorial
// plane): the instants at which its acceleration changes sign. The acceleration at the end
// of one step is carried over as the start of the next.
class SpeedExtremaGeneratorBase : public ExtremaGeneratorBase {
public:
    using ExtremaGeneratorBase::ExtremaGeneratorBase;

    EventTypeEnums::SpeedExtremumType SelectedKind() const { return selectedKind_; }
    void SetSelectedKind(EventTypeEnums::SpeedExtremumType kind) { selectedKind_ = kind; }

    // Tests one body over one step [previous, current], adds the extreme found there and
    // returns the body's acceleration at `current`. `derivativeStep` is the span (days) of
    // the central difference of the speed.
    virtual double ProcessIteration(double current, double previous, const Body& body,
                                    double previousAcceleration, double derivativeStep,
                                    const SpeedExtremumEventFactory& factory,
                                    std::vector<ExtremumCandidate>& events) = 0;

    // The derivative step for a bracket [a, b]: a fifth of it, at least 1e-7 day.
    static double ComputeDelta(double a, double b);

protected:
    void FindEvents(const ScanPiece& piece, const std::vector<Body>& bodies, const std::vector<ScanWindow>& windows,
                    std::vector<ExtremumCandidate>& events) override;

    double CyclePeriod(int bodyNbr) const override;
    double PairThreshold(int bodyNbr) const override;
    bool ComparesMagnitudes() const override { return true; }
    int SelectedKindValue() const override { return static_cast<int>(selectedKind_); }

private:
    EventTypeEnums::SpeedExtremumType selectedKind_ = EventTypeEnums::SpeedExtremumType::All;
};

}  // namespace orbalt
