#include "events/generators/MaximumElongationsGeneratorBase.h"

#include <array>
#include <utility>

#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/ZodiacMath.h"

namespace orbalt {

namespace {

constexpr int SunNbr = 0;
constexpr int LongitudeSpeedComponent = 3;

}  // namespace

std::future<std::vector<Event>> MaximumElongationsGeneratorBase::GetAsync(std::vector<Body> bodies,
                                                                          ProgressCallback progress,
                                                                          std::stop_token token)
{
    return RunSearch(
        [this, bodies = std::move(bodies), progress = std::move(progress), token](std::vector<Event>& events) {
            FindEvents(bodies, events, progress, token);
        },
        token);
}

void MaximumElongationsGeneratorBase::FindEvents(const std::vector<Body>& bodies, std::vector<Event>& events,
                                                 const ProgressCallback& progress, const std::stop_token& token)
{
    SetObserverIfTopocentric();
    const MaximumElongationEventFactory factory(ephemeris_->ReferencePlane());
    const double start = start_.JulianDayNbr();
    std::vector<BodyPosition> previous = GetBodyPositions(start, bodies, location_);
    std::vector<BodyPosition> current(bodies.size());
    BodyPosition previousSun = ephemeris_->GetBodyPos(SunNbr, start, location_);
    ScanSteps(ScanStep, events, progress, token, [&](double t0, double t) {
        const BodyPosition currentSun = ephemeris_->GetBodyPos(SunNbr, t, location_);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            current[i] = ephemeris_->GetBodyPos(bodies[i].Nbr(), t, location_);
            ProcessIteration(t, t0, bodies[i], current[i], previous[i], currentSun, previousSun, factory, events);
        }
        std::swap(previous, current);
        previousSun = currentSun;
    });
}

void MaximumElongationsGeneratorBase::AddElongation(double current, double previous, const Body& body,
                                                    double previousRelativeSpeed, double currentRelativeSpeed,
                                                    orbalt::EventType eventType,
                                                    const MaximumElongationEventFactory& factory,
                                                    std::vector<Event>& events)
{
    auto relativeSpeedAt = [&](double x, double, double) {
        return ephemeris_->GetBodyMetric(body.Nbr(), LongitudeSpeedComponent, x, location_) -
               ephemeris_->GetBodyMetric(SunNbr, LongitudeSpeedComponent, x, location_);
    };
    const double root = ComputeEventTimeForZeroCrossing(previous, current, previousRelativeSpeed,
                                                        currentRelativeSpeed, relativeSpeedAt);
    const std::array<BodyPosition, 2> positions = {ephemeris_->GetBodyPos(body.Nbr(), root, location_),
                                                   ephemeris_->GetBodyPos(SunNbr, root, location_)};
    const double elongation = ZodiacMath::Separation(positions[0].Longitude, positions[1].Longitude);
    if (HasFilter() && !ApplyFilter(root, location_, positions))
        return;
    events.push_back(factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), eventType, body, positions[0],
                                        elongation, positions[1]));
}

}  // namespace orbalt
