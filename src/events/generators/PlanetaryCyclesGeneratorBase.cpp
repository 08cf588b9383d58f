/*
 * Follows planets through a chain of moments by walking sampled positions and keeping, per body,
 * the stage reached and the texts gathered so far. GetAsync describes the run: starting cycles,
 * warm-up, the scan of one piece and the joining of the pieces' events. ScanCycles hands two
 * neighbouring samples to the finder for the body's stage, which tests the step, refines the
 * moment, appends its texts and moves the stage on. The texts reach the event in the order they
 * were appended, so the order of the stages is also the layout of its values.
 */
#include "events/generators/PlanetaryCyclesGeneratorBase.h"

#include <cmath>
#include <optional>
#include <utility>

#include "base/TaskFuture.h"
#include "ephemeris/Format.h"
#include "events/MetricText.h"
#include "events/generators/ChainedSearchRun.h"
#include "events/generators/RetrogradeCyclesGenerator.h"
#include "events/generators/StepFunction.h"

namespace orbalt {

namespace {

constexpr int CycleSunNbr = 0;
constexpr double ConjunctionAngle = 0.0;
// How far before its first step a piece of a split run starts following the cycles: more
// than the longest synodic period of a planet (Mars, about 810 days at most).
constexpr double CycleWarmUpDays = 900.0;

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

// Describes the search and hands it to StartChainedSearch. The state passed along is one cycle per
// body, matched by index: cycles[i] belongs to bodies[i] throughout.
TaskFuture<std::vector<Event>> PlanetaryCyclesGeneratorBase::GetAsync(std::vector<Body> bodies,
                                                                      ProgressCallback progress, std::stop_token token)
{
    // Split over the pool. Each body's cycle carries its stage and the moments found so far
    // from step to step; but every retrograde station a scan meets, waiting for a cycle to
    // open or to close, leaves the cycle in a state that station alone decides. So each
    // piece first follows the cycles over a warm-up longer than a synodic period, which
    // holds such a station; the run checks each piece's state at its start against the state
    // the piece before it ended with.
    const double step = ephemeris_->EphemerisBodies().StepSize(bodies);
    using Run = ChainedSearchRun<Event, std::vector<PlanetaryCycle>>;
    Run::Search search;
    // Fresh cycles stand at stage 0 with no values. ScanCycles indexes this vector by body, so it
    // needs exactly as many entries as bodies.
    search.Initial.resize(bodies.size());
    // Rounded up so that the warm-up covers at least the full 900 days: a step of 7 days gives
    // 128.57, hence 129 steps or 903 days. A step of 0 would make the quotient infinite, which
    // cannot be converted to an integer, so it gets no warm-up.
    search.WarmUpSteps = step > 0 ? static_cast<std::size_t>(std::ceil(CycleWarmUpDays / step)) : 0;
    // The shared pointer keeps the generator alive for as long as the scan function exists, since
    // its body works through the raw this. The bodies are captured by copy because the parameter
    // ends with this call, while ScanCycles takes just a span over them.
    search.Scan = [self = shared_from_this(), this, bodies](const ScanPiece& piece,
                                                            std::vector<PlanetaryCycle>& cycles,
                                                            std::vector<Event>& events) {
        ScanCycles(piece, bodies, cycles, events);
    };
    // The pieces are joined before post-processing, so that PostProcessEvents works on the events
    // of the whole run and not on one piece's share.
    search.Finish = [](std::vector<std::vector<Event>>& pieces, std::stop_token token) {
        std::vector<Event> events = JoinInOrder(pieces, StopCheck(token));
        PostProcessEvents(events, StopCheck(token));
        return events;
    };
    return StartChainedSearch<Event, std::vector<PlanetaryCycle>>(start_.JulianDayNbr(), end_.JulianDayNbr(), step,
                                                                  split_, std::move(search), std::move(progress),
                                                                  std::move(token));
}

// Runs one small state machine per body over the piece's steps. The cycles come in at whatever
// stage the caller's state holds and are changed in place, so what they hold on return is the
// state at the piece's end.
void PlanetaryCyclesGeneratorBase::ScanCycles(const ScanPiece& piece, std::span<const Body> bodies,
                                              std::vector<PlanetaryCycle>& cycles, std::vector<Event>& events)
{
    SetObserverIfTopocentric();
    const EventBuilder buildEvent = MakeEventBuilder(ephemeris_->ReferencePlane());
    if (bodies.empty()) {
        // With no bodies the piece still gets its Scan call, with a callback that does nothing,
        // and no Sun position is computed.
        piece.Scan([](double, double) {});
        return;
    }
    // The Sun at a sample is the same for every body, and it is the next sample's Sun at
    // t0, so it is computed once per sample.
    BodyPosition sunAtT0 = ephemeris_->GetBodyPos(CycleSunNbr, piece.First(), location_);
    // Written by the first callback below and read by the second, so the Sun of a step must be in
    // place before that step's first body is visited.
    BodyPosition sunAtT;
    ScanBodies(
        piece, bodies, [&](double, double t) { sunAtT = ephemeris_->GetBodyPos(CycleSunNbr, t, location_); },
        [&](double t0, double t, std::size_t i, const BodyPosition& current, const BodyPosition& previous) {
            const Body& body = bodies[i];
            PlanetaryCycle& cycle = cycles[i];
            // One moment per body and sample at most, always in this order.
            switch (cycle.Stage) {
            // Stage 0 has nothing to show yet: a step without an accepted station leaves the cycle
            // as it is, and the next step tries again.
            case 0:
                FindRetrogradeStation(t, t0, body, current, previous, cycle);
                break;
            case 1:
                // The kind's own angle applies here alone. With 180, a planet at 190 degrees and
                // the Sun at 10 stand exactly at the event.
                FindSolarEvent(t, t0, body, current, previous, sunAtT, sunAtT0, kind_.FirstSolarEventAngle, cycle);
                break;
            case 2:
                FindDirectStation(t, t0, body, current, previous, cycle);
                break;
            case 3:
                FindSolarEvent(t, t0, body, current, previous, sunAtT, sunAtT0, ConjunctionAngle, cycle);
                break;
            case 4:
                // The one stage that produces an event, hence the extra arguments. It leaves the
                // cycle at stage 1 or 0, never at 4, once a closing station is found.
                FindNextRetrogradeStation(t, t0, body, current, previous, buildEvent, cycle, events);
                break;
            default:
                break;
            }
            // The Sun moves on only after the last body. Done earlier, the remaining bodies of
            // this step would be tested with the current Sun at both ends, and a crossing could be
            // missed. This relies on the bodies being visited in index order.
            if (i + 1 == bodies.size())
                sunAtT0 = sunAtT;
        });
}

// Opens a cycle when the longitude speed turns from direct to retrograde within the step. If the
// samples show no turn, the refinement finds none or the filter refuses, the cycle stays at stage
// 0.
void PlanetaryCyclesGeneratorBase::FindRetrogradeStation(double t, double t0, const Body& body,
                                                         const BodyPosition& current, const BodyPosition& previous,
                                                         PlanetaryCycle& cycle)
{
    // Tests the speeds already sampled, so a step without a turn costs no further ephemeris call.
    if (!StepFunction::RetrogradeStationOccurred(previous.LongitudeSpeed, current.LongitudeSpeed))
        return;
    const std::optional<double> station = RetrogradeCyclesGenerator::ComputeStationEventTime(
        *ephemeris_, t0, t, body.Nbr(), &StepFunction::RetrogradeStationOccurred, location_);
    if (!station)
        return;
    const double root = *station;
    BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    // The filter sees a single position, this body's at the refined instant. A refusal means
    // waiting for a later retrograde station, since this step is not looked at again.
    if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
        return;
    OpenCycle(root, position, cycle);
}

// Serves stages 1 and 3: looks for the planet's longitude minus the Sun's passing the angle,
// between the two samples. The stage on entry decides which time field is written and from which
// station the period is counted. The filter is not asked here.
void PlanetaryCyclesGeneratorBase::FindSolarEvent(double t, double t0, const Body& body, const BodyPosition& current,
                                                  const BodyPosition& previous, const BodyPosition& sunAtT,
                                                  const BodyPosition& sunAtT0, double angle, PlanetaryCycle& cycle)
{
    if (!StepFunction::AspectOccurred(previous.Longitude, sunAtT0.Longitude, current.Longitude, sunAtT.Longitude,
                                      angle))
        return;
    // The bisection needs the longitudes at t0 alone as its starting end; the planet's full
    // position is then computed at the refined instant, because the texts also use its speed.
    double root =
        ComputeEventTimeForAspect(t0, t, body.Nbr(), CycleSunNbr, angle, previous.Longitude, sunAtT0.Longitude, location_);
    BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    DateTimeUTC time(root);
    // At stage 1 the period runs from the retrograde station, at stage 3 from the direct one. Both
    // times were stored by the finder that led to the stage.
    if (cycle.Stage == 1) {
        cycle.FirstSolarEventTime = time;
        AddSolarEventValues(position, cycle.RetrogradeStationTime, time, cycle.Values);
    } else {
        cycle.SecondSolarEventTime = time;
        AddSolarEventValues(position, cycle.DirectStationTime, time, cycle.Values);
    }
    // Goes from 1 to 2 or from 3 to 4. It must come after the branch above, which still reads the
    // old stage.
    ++cycle.Stage;
}

// The counterpart for the turn back to direct motion. It asks no filter: once a cycle is open, its
// later moments are taken as they come.
void PlanetaryCyclesGeneratorBase::FindDirectStation(double t, double t0, const Body& body, const BodyPosition& current,
                                                     const BodyPosition& previous, PlanetaryCycle& cycle)
{
    if (!StepFunction::DirectStationOccurred(previous.LongitudeSpeed, current.LongitudeSpeed))
        return;
    const std::optional<double> station = RetrogradeCyclesGenerator::ComputeStationEventTime(
        *ephemeris_, t0, t, body.Nbr(), &StepFunction::DirectStationOccurred, location_);
    if (!station)
        return;
    const double root = *station;
    BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    // Stored before the texts are written, because the next call reads it back from the cycle, and
    // the second solar event counts its period from it.
    cycle.DirectStationTime = DateTimeUTC(root);
    AddDirectStationEventValues(position, cycle.FirstSolarEventTime, cycle.DirectStationTime, cycle.Values);
    cycle.Stage = 3;
}

// Closes the cycle at the next retrograde station and, if the filter accepts that same station,
// opens the following one there. The order matters: last period, event, reset, then reopening.
void PlanetaryCyclesGeneratorBase::FindNextRetrogradeStation(double t, double t0, const Body& body,
                                                             const BodyPosition& current, const BodyPosition& previous,
                                                             const EventBuilder& buildEvent, PlanetaryCycle& cycle,
                                                             std::vector<Event>& events)
{
    if (!StepFunction::RetrogradeStationOccurred(previous.LongitudeSpeed, current.LongitudeSpeed))
        return;
    const std::optional<double> station = RetrogradeCyclesGenerator::ComputeStationEventTime(
        *ephemeris_, t0, t, body.Nbr(), &StepFunction::RetrogradeStationOccurred, location_);
    if (!station)
        return;
    const double root = *station;
    // Completes the list at 15 values: 2 from the opening station, 4 from each of the two solar
    // events, 4 from the direct station and this one.
    AddPostConjunctionPeriod(cycle.SecondSolarEventTime, DateTimeUTC(root), cycle.Values);
    // The closing station ends the cycle whatever the filter says of it.
    events.push_back(
        buildEvent(cycle.RetrogradeStationTime, location_.TimeZoneId(), kind_.EventType, body, cycle.GetEventValues()));

    BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    // Comes before the filter so that a refusal leaves an empty cycle at stage 0, and an
    // acceptance appends to an empty list.
    cycle.Reset();
    if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
        return;
    OpenCycle(root, position, cycle);
}

// Expects a cycle without values, since it appends: stage 0 and a fresh reset both provide that.
// The time stored here later becomes the event's date.
void PlanetaryCyclesGeneratorBase::OpenCycle(double root, const BodyPosition& position, PlanetaryCycle& cycle) const
{
    cycle.RetrogradeStationTime = DateTimeUTC(root);
    AddRetroStationEventValues(position, cycle.Values);
    cycle.Stage = 1;
}

void PlanetaryCyclesGeneratorBase::AddRetroStationEventValues(const BodyPosition& position,
                                                              std::vector<std::string>& values)
{
    values.push_back(MetricText::Number(position.Longitude, "0.00000"));
    values.push_back(Format::SignPositionNoDirection(position.Longitude));
}

// Writes four texts, the period since the preceding moment first. Changing their number or order
// shifts the later values of the event.
void PlanetaryCyclesGeneratorBase::AddSolarEventValues(const BodyPosition& position, const DateTimeUTC& previousTime,
                                                       const DateTimeUTC& time, std::vector<std::string>& values)
{
    values.push_back(RetrogradeCyclesGenerator::PeriodText(previousTime, time));
    values.push_back(time.ToString());
    values.push_back(MetricText::Number(position.Longitude, "0.00000"));
    // The direction letter tells where in its loop the planet met the Sun.
    values.push_back(Format::SignPosition(position.Longitude, position.LongitudeSpeed));
}

void PlanetaryCyclesGeneratorBase::AddDirectStationEventValues(const BodyPosition& position,
                                                               const DateTimeUTC& firstSolarEventTime,
                                                               const DateTimeUTC& directTime,
                                                               std::vector<std::string>& values)
{
    values.push_back(RetrogradeCyclesGenerator::PeriodText(firstSolarEventTime, directTime));
    values.push_back(directTime.ToString());
    values.push_back(MetricText::Number(position.Longitude, "0.00000"));
    // Written without a direction: at a station the longitude speed is practically zero, so its
    // sign would say nothing.
    values.push_back(Format::SignPositionNoDirection(position.Longitude));
}

// Adds a period and no place: the closing station's longitude goes into the next cycle, if one
// opens there.
void PlanetaryCyclesGeneratorBase::AddPostConjunctionPeriod(const DateTimeUTC& secondSolarEventTime,
                                                            const DateTimeUTC& retrogradeTime,
                                                            std::vector<std::string>& values)
{
    values.push_back(RetrogradeCyclesGenerator::PeriodText(secondSolarEventTime, retrogradeTime));
}

}  // namespace orbalt
