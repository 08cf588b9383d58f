/*
 * Times the crossings of two declinations by turning each kind into the zero of one function: the
 * difference for a parallel, the sum for a contraparallel. The public methods differ only in that
 * function and share ComputeEventTime, which brackets the zero and passes it to the root search.
 * DistinctBodies stands apart and merges body lists.
 */
#include "events/generators/ParallelAspectGeneratorBase.h"

#include <unordered_set>

namespace orbalt {

namespace {

constexpr int DeclinationComponent = 1;

}  // namespace

// Defined in this source file, so it can be instantiated only here, by the two methods below.
template <typename Combine>
double ParallelAspectGeneratorBase::ComputeEventTime(double t0, double t1, int firstBodyNbr, int secondBodyNbr,
                                                     double firstDeclination0, double secondDeclination0,
                                                     const ILocation& observer, Combine combine)
{
    // The two unnamed parameters are there for the signature the root search calls; the value
    // depends on t alone.
    auto f = [&](double t, double, double) {
        double first = ephemeris_->GetBodyMetric(firstBodyNbr, DeclinationComponent, t, observer);
        double second = ephemeris_->GetBodyMetric(secondBodyNbr, DeclinationComponent, t, observer);
        return combine(first, second);
    };
    // Declinations of 10.0 and 10.4 give -0.4 for a parallel; if they are 10.5 and 10.3 at t1, f1
    // is 0.2 and the zero lies between. The step should already have been found to hold a
    // crossing, as the search relies on that change of sign.
    double f0 = combine(firstDeclination0, secondDeclination0);
    double f1 = f(t1, t0, t1);
    return ComputeEventTimeForZeroCrossing(t0, t1, f0, f1, f);
}

double ParallelAspectGeneratorBase::ComputeEventTimeForParallel(double t0, double t1, int firstBodyNbr,
                                                                int secondBodyNbr, double firstDeclination0,
                                                                double secondDeclination0, const ILocation& observer)
{
    return ComputeEventTime(t0, t1, firstBodyNbr, secondBodyNbr, firstDeclination0, secondDeclination0, observer,
                            [](double first, double second) { return first - second; });
}

double ParallelAspectGeneratorBase::ComputeEventTimeForContraparallel(double t0, double t1, int firstBodyNbr,
                                                                      int secondBodyNbr, double firstDeclination0,
                                                                      double secondDeclination0,
                                                                      const ILocation& observer)
{
    return ComputeEventTime(t0, t1, firstBodyNbr, secondBodyNbr, firstDeclination0, secondDeclination0, observer,
                            [](double first, double second) { return first + second; });
}

double ParallelAspectGeneratorBase::ComputeEventTimeForCrossing(bool parallel, double t0, double t1, int firstBodyNbr,
                                                                int secondBodyNbr, double firstDeclination0,
                                                                double secondDeclination0, const ILocation& observer)
{
    return parallel ? ComputeEventTimeForParallel(t0, t1, firstBodyNbr, secondBodyNbr, firstDeclination0,
                                                  secondDeclination0, observer)
                    : ComputeEventTimeForContraparallel(t0, t1, firstBodyNbr, secondBodyNbr, firstDeclination0,
                                                        secondDeclination0, observer);
}

std::vector<Body> ParallelAspectGeneratorBase::DistinctBodies(std::initializer_list<const std::vector<Body>*> lists)
{
    std::vector<Body> bodies;
    std::unordered_set<int> seen;
    // insert reports true only for a number not met before, so the first occurrence is kept and
    // its place with it: numbers 1, 2 and 2, 3 give 1, 2, 3. The list pointers must not be null.
    for (const std::vector<Body>* list : lists)
        for (const Body& body : *list)
            if (seen.insert(body.Nbr()).second)
                bodies.push_back(body);
    return bodies;
}

}  // namespace orbalt
