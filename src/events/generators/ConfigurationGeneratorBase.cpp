#include "events/generators/ConfigurationGeneratorBase.h"

#include <algorithm>
#include <limits>
#include <set>

#include "ephemeris/ZodiacMath.h"
#include "events/generators/BodyPositionCache.h"
#include "events/generators/BodyTriadsFactory.h"

namespace orbalt {

namespace {

ConfigurationFigure::Longitudes TriadLongitudes(BodyPositionCache& positions, double julDayNbr, const BodyTriad& triad)
{
    return {positions.At(julDayNbr, triad.First.Nbr()).Longitude, positions.At(julDayNbr, triad.Second.Nbr()).Longitude,
            positions.At(julDayNbr, triad.Third.Nbr()).Longitude};
}

// A body listed twice in one list would give the same triad twice, and so every event
// twice.
std::vector<BodyTriad> DistinctTriads(std::vector<BodyTriad> triads)
{
    std::set<std::array<int, 3>> seen;
    std::erase_if(triads, [&](const BodyTriad& triad) {
        return !seen.insert({triad.First.Nbr(), triad.Second.Nbr(), triad.Third.Nbr()}).second;
    });
    return triads;
}

}  // namespace

double ConfigurationGeneratorBase::FindMinimumError(double left, double right,
                                                    const std::function<double(double)>& error, Refinement refinement)
{
    double best = left;
    double least = std::numeric_limits<double>::max();
    if (left <= right) {
        for (double x = left; x <= right; x += CoarseStep) {
            double e = error(x);
            if (e < least) {
                least = e;
                best = x;
            }
        }
    }
    double low = std::max(best - CoarseStep, left);
    double high = std::min(best + CoarseStep, right);
    if (refinement == Refinement::GoldenSection)
        return FindMinimumGoldenSection(low, high, error, Tolerance);
    return FindMinimumTernary(low, high, error);
}

double ConfigurationGeneratorBase::FindMinimumTernary(double low, double high,
                                                      const std::function<double(double)>& error)
{
    constexpr int maxIterations = 500;
    if (high - low < Tolerance)
        return (low + high) / 2.0;
    for (int i = 0; i < maxIterations; ++i) {
        double third = (high - low) / 3.0;
        double m1 = low + third;
        double m2 = high - third;
        if (error(m2) > error(m1))
            high = m2;
        else
            low = m1;
        if (high - low < Tolerance)
            break;
    }
    return (low + high) / 2.0;
}

void ConfigurationGeneratorBase::FindConfigurations(const ScanPiece& piece, ConfigurationFigure::Kind kind,
                                                    Refinement refinement, const std::vector<Body>& innerBodies,
                                                    const std::vector<Body>& middleBodies,
                                                    const std::vector<Body>& outerBodies, double aspectOrb,
                                                    const MomentHandler& onMoment)
{
    SetObserverIfTopocentric();
    std::vector<BodyTriad> triads =
        DistinctTriads(BodyTriadsFactory::GetAspectBodyTriads(innerBodies, middleBodies, outerBodies, *ephemeris_));

    // A figure is reported when it comes into orb after a sample out of it: what a step
    // finds depends only on the triad's state at the step's first sample, so each piece
    // of a split run takes that state at its own first sample and needs nothing before it.
    // Every triad of a step reads the same few positions.
    BodyPositionCache positions(*ephemeris_, location_);
    std::vector<char> wasInOrb(triads.size());
    for (std::size_t i = 0; i < triads.size(); ++i)
        wasInOrb[i] =
            ConfigurationFigure::IsInOrb(kind, TriadLongitudes(positions, piece.First(), triads[i]), aspectOrb);

    piece.Scan([&](double previous, double t) {
        for (std::size_t i = 0; i < triads.size(); ++i) {
            ConfigurationFigure::Longitudes longitudes = TriadLongitudes(positions, t, triads[i]);
            bool inOrb = ConfigurationFigure::IsInOrb(kind, longitudes, aspectOrb);
            // Only an entry into the orb is processed: a triad stays quiet while it remains
            // in orb, and one already in orb at the start gives nothing for that stay.
            if (inOrb && !wasInOrb[i])
                ProcessEntry(kind, refinement, triads[i], previous, t, longitudes, aspectOrb, onMoment);
            wasInOrb[i] = inOrb;
        }
    });
}

void ConfigurationGeneratorBase::ProcessEntry(ConfigurationFigure::Kind kind, Refinement refinement,
                                              const BodyTriad& triad, double previous, double entry,
                                              const ConfigurationFigure::Longitudes& atEntry, double aspectOrb,
                                              const MomentHandler& onMoment)
{
    const double start = start_.JulianDayNbr();
    const double end = end_.JulianDayNbr();
    ConfigurationFigure::Arrangement arrangement = ConfigurationFigure::Arrange(kind, atEntry, aspectOrb);

    // The stay's own positions, apart from those of the scan's step.
    BodyPositionCache positions(*ephemeris_, location_);
    auto longitudes = [&](double julDayNbr) { return TriadLongitudes(positions, julDayNbr, triad); };

    // Follow the stay to the first step out of orb (or beyond the end), so that the span
    // from the step before the entry to that one covers the whole stay.
    double exit = entry + Step;
    while (exit <= end && ConfigurationFigure::IsArrangementInOrb(kind, arrangement, longitudes(exit), aspectOrb))
        exit += Step;

    double moment = FindMinimumError(
        previous, exit,
        [&](double julDayNbr) { return ConfigurationFigure::Error(kind, arrangement, longitudes(julDayNbr)); },
        refinement);
    if (moment > end || moment < start)
        return;

    ConfigurationMoment found{moment,
                              triad,
                              {positions.At(moment, triad.First.Nbr()), positions.At(moment, triad.Second.Nbr()),
                               positions.At(moment, triad.Third.Nbr())},
                              std::nullopt};
    if (arrangement.Apex >= 0)
        found.ApexPosition = found.Positions[arrangement.Apex];
    onMoment(found);
}

ConfigurationGeneratorBase::NatalPositions ConfigurationGeneratorBase::CalculateNatalPositionsOnce(
    const std::vector<Body>& natalBodies, const DateTimeUTC& natalInstant, const NatalRecord& natalRecord)
{
    std::vector<Body> distinct;
    for (const Body& body : natalBodies)
        if (std::find(distinct.begin(), distinct.end(), body) == distinct.end())
            distinct.push_back(body);

    return CalculateNatalPositionsFrom(natalRecord, distinct, natalInstant.JulianDayNbr());
}

bool ConfigurationGeneratorBase::PassesFilter(const ConfigurationMoment& moment, const BodyPosition* natalPosition)
{
    if (!HasFilter())
        return true;
    std::vector<BodyPosition> positions(moment.Positions.begin(), moment.Positions.end());
    if (moment.ApexPosition)
        positions.push_back(*moment.ApexPosition);
    if (natalPosition)
        positions.push_back(*natalPosition);
    return ApplyFilter(moment.JulianDay, location_, positions);
}

std::array<double, 3> ConfigurationGeneratorBase::Separations(const ConfigurationMoment& moment)
{
    const auto& p = moment.Positions;
    return {ZodiacMath::Norm360(p[0].Longitude - p[1].Longitude), ZodiacMath::Norm360(p[1].Longitude - p[2].Longitude),
            ZodiacMath::Norm360(p[2].Longitude - p[0].Longitude)};
}

bool ConfigurationGeneratorBase::Activates(const ConfigurationMoment& moment, const BodyPosition& natalPosition,
                                           double transitOrb)
{
    return std::any_of(moment.Positions.begin(), moment.Positions.end(), [&](const BodyPosition& position) {
        return ZodiacMath::IsAspecting(position.Longitude, natalPosition.Longitude, 0.0, transitOrb);
    });
}

}  // namespace orbalt
