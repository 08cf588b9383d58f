#pragma once

#include <initializer_list>
#include <stop_token>
#include <utility>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "events/Event.h"
#include "events/generators/BodyPair.h"
#include "events/generators/BodyPairPositions.h"
#include "events/generators/EventGeneratorBase.h"
#include "events/generators/ParallelPairScan.h"
#include "events/generators/ParallelSelection.h"
#include "events/generators/StepFunction.h"

namespace orbalt {

// Base of the parallel and contraparallel searches. Two bodies are parallel when their
// declinations are equal and contraparallel when they are equal in size and opposite in
// sign; "declination" is the second angular component of a position, so on the ecliptic
// plane the searches compare ecliptic latitudes.
//
// In the adaptive mode the searches leave out the samples at which two declinations cannot
// have met yet: neither can move faster than its body's direction turns across the sky
// (CrossingHorizon::LatitudeSpeedBound), so their difference and their sum move at most by
// the two bounds added.
class ParallelAspectGeneratorBase : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    // The instant in [t0, t1] at which the first declination minus the second is zero; the
    // value at t0 comes from the declinations given, the one at t1 from fresh positions.
    double ComputeEventTimeForParallel(double t0, double t1, int firstBodyNbr, int secondBodyNbr,
                                       double firstDeclination0, double secondDeclination0, const ILocation& observer);
    // The same for the sum of the two declinations.
    double ComputeEventTimeForContraparallel(double t0, double t1, int firstBodyNbr, int secondBodyNbr,
                                             double firstDeclination0, double secondDeclination0,
                                             const ILocation& observer);
    // The first for a parallel, the second for a contraparallel.
    double ComputeEventTimeForCrossing(bool parallel, double t0, double t1, int firstBodyNbr, int secondBodyNbr,
                                       double firstDeclination0, double secondDeclination0,
                                       const ILocation& observer);

protected:
    // The crossings this generator reports.
    virtual ParallelSelection Selection() const = 0;

    // Tests the step of two declinations, from (previousFirst, previousSecond) to
    // (currentFirst, currentSecond), for the crossings the selection reports and calls
    // onCrossing(parallel) for each one found: true for a parallel, false for a
    // contraparallel.
    template <typename OnCrossing>
    void ForSelectedCrossing(double previousFirst, double previousSecond, double currentFirst, double currentSecond,
                             OnCrossing&& onCrossing) const;

    // The scan of pairs of moving bodies over one piece: calls onCrossing(parallel,
    // previousTime, t, pair, current, previous) for each step, pair and crossing of the
    // selection that occurred in it.
    template <typename OnCrossing>
    void ScanPairCrossings(std::vector<BodyPair> pairs, const ScanPiece& piece, OnCrossing&& onCrossing);

    // The lists concatenated in order, each body number once: the bodies whose fastest
    // member sets the step of a search over several lists.
    static std::vector<Body> DistinctBodies(std::initializer_list<const std::vector<Body>*> lists);

private:
    template <typename Combine>
    double ComputeEventTime(double t0, double t1, int firstBodyNbr, int secondBodyNbr, double firstDeclination0,
                            double secondDeclination0, const ILocation& observer, Combine combine);
};

template <typename OnCrossing>
void ParallelAspectGeneratorBase::ForSelectedCrossing(double previousFirst, double previousSecond, double currentFirst,
                                                      double currentSecond, OnCrossing&& onCrossing) const
{
    // A step may hold both: the two declinations may meet and, minutes later, stand opposite
    // (near the equator the Moon does both within an hour). Each is its own event, so both
    // are reported, the parallel first.
    const ParallelSelection selection = Selection();
    if (selection != ParallelSelection::ContraparallelsOnly &&
        StepFunction::ParallelAspectOccurred(previousFirst, previousSecond, currentFirst, currentSecond))
        onCrossing(true);
    if (selection != ParallelSelection::ParallelsOnly &&
        StepFunction::ContraParallelAspectOccurred(previousFirst, previousSecond, currentFirst, currentSecond))
        onCrossing(false);
}

template <typename OnCrossing>
void ParallelAspectGeneratorBase::ScanPairCrossings(std::vector<BodyPair> pairs, const ScanPiece& piece,
                                                    OnCrossing&& onCrossing)
{
    ParallelPairScan scan(*this, std::move(pairs), piece.First(), Selection());
    piece.Scan([&](double previousTime, double t) {
        scan.Step(previousTime, t, [&](const BodyPair& pair, const BodyPairPositions& current, const BodyPairPositions& previous) {
            ForSelectedCrossing(previous.First.Latitude, previous.Second.Latitude, current.First.Latitude,
                                current.Second.Latitude, [&](bool parallel) {
                                    onCrossing(parallel, previousTime, t, pair, current, previous);
                                });
        });
    });
}

}  // namespace orbalt
