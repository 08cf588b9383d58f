#include "events/generators/PlanetaryCyclesGeneratorBase.h"

#include <utility>

#include "base/NumberFormat.h"
#include "ephemeris/Format.h"
#include "events/generators/RetrogradeCyclesGenerator.h"
#include "events/generators/StepFunction.h"

namespace orbalt {

namespace {

constexpr int SunNbr = 0;
constexpr double ConjunctionAngle = 0.0;

}  // namespace

PlanetaryCyclesGeneratorBase::PlanetaryCyclesGeneratorBase(std::shared_ptr<Ephemeris> ephemeris, Location location,
                                                           const LocalDateTime& localStart,
                                                           const LocalDateTime& localEnd,
                                                           std::shared_ptr<IFilterScriptRunner> filterRunner,
                                                           CycleKind kind)
    : TwoBodyAspectGeneratorBase(std::move(ephemeris), std::move(location), localStart, localEnd,
                                 std::move(filterRunner))
    , kind_(kind)
{
}

std::future<std::vector<Event>> PlanetaryCyclesGeneratorBase::GetAsync(std::vector<Body> bodies,
                                                                       ProgressCallback progress, std::stop_token token)
{
    // One work item, not split over the pool: each body's cycle carries its stage and the
    // moments found so far from step to step, which a piece starting mid-window cannot know.
    return RunBodiesSearch(std::move(bodies), std::move(progress), token,
                           [this](auto&... arguments) { FindEvents(arguments...); });
}

void PlanetaryCyclesGeneratorBase::FindEvents(std::span<const Body> bodies, std::vector<Event>& events,
                                              const ProgressCallback& progress, const std::stop_token& token)
{
    SetObserverIfTopocentric();
    const double step = ephemeris_->EphemerisBodies().StepSize(bodies);
    const EventBuilder buildEvent = MakeEventBuilder(ephemeris_->ReferencePlane());
    std::vector<BodyPosition> previous = GetBodyPositions(start_.JulianDayNbr(), bodies, location_);
    std::vector<BodyPosition> current(bodies.size());
    std::vector<PlanetaryCycle> cycles(bodies.size());
    // The Sun at a sample is the same for every body, and it is the next sample's Sun at
    // t0, so it is computed once per sample.
    BodyPosition sunAtT0;
    if (!bodies.empty())
        sunAtT0 = ephemeris_->GetBodyPos(SunNbr, start_.JulianDayNbr(), location_);

    ScanSteps(step, events, progress, token, [&](double t0, double t) {
        if (bodies.empty())
            return;
        const BodyPosition sunAtT = ephemeris_->GetBodyPos(SunNbr, t, location_);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const Body& body = bodies[i];
            current[i] = ephemeris_->GetBodyPos(body.Nbr(), t, location_);
            PlanetaryCycle& cycle = cycles[i];
            // One moment per body and sample at most, always in this order.
            switch (cycle.Stage) {
            case 0:
                FindRetrogradeStation(t, t0, body, current[i], previous[i], cycle);
                break;
            case 1:
                FindSolarEvent(t, t0, body, current[i], previous[i], sunAtT, sunAtT0, kind_.FirstSolarEventAngle,
                               cycle);
                break;
            case 2:
                FindDirectStation(t, t0, body, current[i], previous[i], cycle);
                break;
            case 3:
                FindSolarEvent(t, t0, body, current[i], previous[i], sunAtT, sunAtT0, ConjunctionAngle, cycle);
                break;
            case 4:
                FindNextRetrogradeStation(t, t0, body, current[i], previous[i], buildEvent, cycle, events);
                break;
            default:
                break;
            }
        }
        sunAtT0 = sunAtT;
        std::swap(previous, current);
    });
}

void PlanetaryCyclesGeneratorBase::FindRetrogradeStation(double t, double t0, const Body& body,
                                                         const BodyPosition& current, const BodyPosition& previous,
                                                         PlanetaryCycle& cycle)
{
    if (!StepFunction::RetrogradeStationOccurred(previous.LongitudeSpeed, current.LongitudeSpeed))
        return;
    double root = RetrogradeCyclesGenerator::ComputeStationEventTime(
        *ephemeris_, t0, t, body.Nbr(), &StepFunction::RetrogradeStationOccurred, location_);
    BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
        return;
    OpenCycle(root, position, cycle);
}

void PlanetaryCyclesGeneratorBase::FindSolarEvent(double t, double t0, const Body& body, const BodyPosition& current,
                                                  const BodyPosition& previous, const BodyPosition& sunAtT,
                                                  const BodyPosition& sunAtT0, double angle, PlanetaryCycle& cycle)
{
    if (!StepFunction::AspectOccurred(previous.Longitude, sunAtT0.Longitude, current.Longitude, sunAtT.Longitude,
                                      angle))
        return;
    double root =
        ComputeEventTimeForAspect(t0, t, body.Nbr(), SunNbr, angle, previous.Longitude, sunAtT0.Longitude, location_);
    BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    DateTimeUTC time(root);
    LocalDateTime local = time.ToDateTime(location_.TimeZoneId());
    if (cycle.Stage == 1) {
        cycle.FirstSolarEventTime = time;
        cycle.FirstSolarEventLocalTime = local;
        AddSolarEventValues(position, cycle.RetrogradeStationLocalTime, time, local, cycle.Values);
    } else {
        cycle.SecondSolarEventTime = time;
        cycle.SecondSolarEventLocalTime = local;
        AddSolarEventValues(position, cycle.DirectStationLocalTime, time, local, cycle.Values);
    }
    ++cycle.Stage;
}

void PlanetaryCyclesGeneratorBase::FindDirectStation(double t, double t0, const Body& body, const BodyPosition& current,
                                                     const BodyPosition& previous, PlanetaryCycle& cycle)
{
    if (!StepFunction::DirectStationOccurred(previous.LongitudeSpeed, current.LongitudeSpeed))
        return;
    double root = RetrogradeCyclesGenerator::ComputeStationEventTime(*ephemeris_, t0, t, body.Nbr(),
                                                                     &StepFunction::DirectStationOccurred, location_);
    BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    cycle.DirectStationTime = DateTimeUTC(root);
    cycle.DirectStationLocalTime = cycle.DirectStationTime.ToDateTime(location_.TimeZoneId());
    AddDirectStationEventValues(position, cycle.FirstSolarEventLocalTime, cycle.DirectStationTime,
                                cycle.DirectStationLocalTime, cycle.Values);
    cycle.Stage = 3;
}

void PlanetaryCyclesGeneratorBase::FindNextRetrogradeStation(double t, double t0, const Body& body,
                                                             const BodyPosition& current, const BodyPosition& previous,
                                                             const EventBuilder& buildEvent, PlanetaryCycle& cycle,
                                                             std::vector<Event>& events)
{
    if (!StepFunction::RetrogradeStationOccurred(previous.LongitudeSpeed, current.LongitudeSpeed))
        return;
    double root = RetrogradeCyclesGenerator::ComputeStationEventTime(
        *ephemeris_, t0, t, body.Nbr(), &StepFunction::RetrogradeStationOccurred, location_);
    DateTimeUTC time(root);
    LocalDateTime local = time.ToDateTime(location_.TimeZoneId());
    AddPostConjunctionPeriod(cycle.SecondSolarEventLocalTime, local, cycle.Values);
    // The closing station ends the cycle whatever the filter says of it.
    events.push_back(
        buildEvent(cycle.RetrogradeStationTime, location_.TimeZoneId(), kind_.EventType, body, cycle.GetEventValues()));

    BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    cycle.Reset();
    if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
        return;
    OpenCycle(root, position, cycle);
}

void PlanetaryCyclesGeneratorBase::OpenCycle(double root, const BodyPosition& position, PlanetaryCycle& cycle) const
{
    cycle.RetrogradeStationTime = DateTimeUTC(root);
    cycle.RetrogradeStationLocalTime = cycle.RetrogradeStationTime.ToDateTime(location_.TimeZoneId());
    AddRetroStationEventValues(position, cycle.Values);
    cycle.Stage = 1;
}

void PlanetaryCyclesGeneratorBase::AddRetroStationEventValues(const BodyPosition& position,
                                                              std::vector<std::string>& values)
{
    values.push_back(NumberFormat::Format(position.Longitude, "0.00000"));
    values.push_back(Format::SignPositionNoDirection(position.Longitude));
}

void PlanetaryCyclesGeneratorBase::AddSolarEventValues(const BodyPosition& position, const LocalDateTime& previousLocal,
                                                       const DateTimeUTC& time, const LocalDateTime& local,
                                                       std::vector<std::string>& values)
{
    values.push_back(RetrogradeCyclesGenerator::PeriodText(previousLocal, local));
    values.push_back(time.ToString());
    values.push_back(NumberFormat::Format(position.Longitude, "0.00000"));
    // The direction letter tells where in its loop the planet met the Sun.
    values.push_back(Format::SignPosition(position.Longitude, position.LongitudeSpeed));
}

void PlanetaryCyclesGeneratorBase::AddDirectStationEventValues(const BodyPosition& position,
                                                               const LocalDateTime& firstSolarEventLocal,
                                                               const DateTimeUTC& directTime,
                                                               const LocalDateTime& directLocal,
                                                               std::vector<std::string>& values)
{
    values.push_back(RetrogradeCyclesGenerator::PeriodText(firstSolarEventLocal, directLocal));
    values.push_back(directTime.ToString());
    values.push_back(NumberFormat::Format(position.Longitude, "0.00000"));
    values.push_back(Format::SignPositionNoDirection(position.Longitude));
}

void PlanetaryCyclesGeneratorBase::AddPostConjunctionPeriod(const LocalDateTime& secondSolarEventLocal,
                                                            const LocalDateTime& retrogradeLocal,
                                                            std::vector<std::string>& values)
{
    values.push_back(RetrogradeCyclesGenerator::PeriodText(secondSolarEventLocal, retrogradeLocal));
}

}  // namespace orbalt
