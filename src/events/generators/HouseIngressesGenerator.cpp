#include "events/generators/HouseIngressesGenerator.h"

#include <array>
#include <utility>

#include "ephemeris/ZodiacMath.h"
#include "events/factories/HouseIngressEventFactory.h"
#include "events/generators/StepFunction.h"

namespace orbalt {

std::future<std::vector<Event>> HouseIngressesGenerator::GetAsync(NatalRecord natalRecord,
                                                                  const LocalDateTime& natalDateTime,
                                                                  std::vector<Body> transitingBodies,
                                                                  ProgressCallback progress, std::stop_token token)
{
    return RunNatalSearch(
        std::move(natalRecord), natalDateTime,
        [this, transitingBodies = std::move(transitingBodies), progress = std::move(progress),
         token](const NatalRecord& natalRecord, const DateTimeUTC& natalInstant, std::vector<Event>& events) {
            FindEvents(natalRecord, natalInstant, transitingBodies, events, progress, token);
        },
        token);
}

void HouseIngressesGenerator::FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant,
                                         const std::vector<Body>& transitingBodies, std::vector<Event>& events,
                                         const ProgressCallback& progress, const std::stop_token& token)
{
    const double step = ephemeris_->EphemerisBodies().StepSize(transitingBodies);
    const HouseIngressEventFactory factory(ephemeris_->ReferencePlane());

    const std::array<double, 12> cusps = SeenFromNatalPlace(
        natalRecord, [&] { return ephemeris_->GetHouseCusps(natalInstant.JulianDayNbr(), natalRecord, houseSystem_); });

    std::vector<BodyPosition> previous = GetBodyPositions(start_.JulianDayNbr(), transitingBodies, location_);
    std::vector<BodyPosition> current(transitingBodies.size());

    ScanSteps(step, events, progress, token, [&](double t0, double t) {
        for (std::size_t i = 0; i < transitingBodies.size(); ++i) {
            const int bodyNbr = transitingBodies[i].Nbr();
            current[i] = ephemeris_->GetBodyPos(bodyNbr, t, location_);
            for (double cusp : cusps) {
                if (!StepFunction::AspectOccurred(previous[i].Longitude, cusp, current[i].Longitude, cusp, 0.0))
                    continue;
                double root = ComputeEventTimeForMetricThreshold(t0, t, bodyNbr, 0, cusp, previous[i].Longitude,
                                                                 location_, true);
                BodyPosition position = ephemeris_->GetBodyPos(bodyNbr, root, location_);
                int house = ZodiacMath::GetThresholdHouse(position.Longitude, cusps);
                if (!(position.LongitudeSpeed >= 0))
                    house = ZodiacMath::GetPreviousHouse(house);
                if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
                    continue;
                events.push_back(factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), EventType::HouseIngress,
                                                    transitingBodies[i], position, cusp, house));
            }
        }
        std::swap(previous, current);
    });
}

}  // namespace orbalt
