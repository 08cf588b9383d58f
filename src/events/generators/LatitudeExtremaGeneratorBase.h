#pragma once

#include <stop_token>
#include <vector>

#include "ephemeris/Body.h"
#include "events/Event.h"
#include "events/EventTypeEnums.h"
#include "events/factories/LatitudeExtremumEventFactory.h"
#include "events/generators/ExtremaGeneratorBase.h"
#include "events/generators/ExtremumCandidate.h"

namespace orbalt {

// Extremes of each body's latitude (its declination on the equatorial plane): the
// instants at which the latitude speed changes sign.
class LatitudeExtremaGeneratorBase : public ExtremaGeneratorBase {
public:
    using ExtremaGeneratorBase::ExtremaGeneratorBase;

    EventTypeEnums::LatitudeExtremumType SelectedKind() const { return selectedKind_; }
    void SetSelectedKind(EventTypeEnums::LatitudeExtremumType kind) { selectedKind_ = kind; }

    // Tests one body over one step [previous, current] and adds the extreme found there.
    virtual void ProcessIteration(const LatitudeExtremumEventFactory& factory,
                                  std::vector<ExtremumCandidate>& events, double previous, double current,
                                  const Body& body) = 0;

protected:
    void FindEvents(const ScanPiece& piece, const std::vector<Body>& bodies, const std::vector<ScanWindow>& windows,
                    std::vector<ExtremumCandidate>& events) override;

    double CyclePeriod(int bodyNbr) const override;
    double PairThreshold(int bodyNbr) const override;
    bool ComparesMagnitudes() const override { return false; }
    int SelectedKindValue() const override { return static_cast<int>(selectedKind_); }

private:
    EventTypeEnums::LatitudeExtremumType selectedKind_ = EventTypeEnums::LatitudeExtremumType::All;
};

}  // namespace orbalt
