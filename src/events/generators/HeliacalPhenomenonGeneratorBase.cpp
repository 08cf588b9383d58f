#include "events/generators/HeliacalPhenomenonGeneratorBase.h"

#include <array>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "base/Errors.h"
#include "base/NumberFormat.h"
#include "ephemeris/DateTimeUTC.h"

namespace orbalt {

namespace {

constexpr int SunNbr = 0;

// How the library words a phenomenon that does not happen. Every other error text (a data
// file not found, a star or body name it does not know, an observer out of range) is a
// failure of the search.
constexpr std::array<std::string_view, 6> NoPhenomenonPhrases = {
    "not found within",              // heliacal event not found within maxlength ...
    "no heliacal date found",        // ... within N synodic periods / this synodic period
    "does not happen",               // heliacal event does not happen
    "does not exist for",            // the kind does not exist for this body (the Moon)
    "has no heliacal rising",        // the Sun
    "is circumpolar",                // the body never sets at this latitude
};

}  // namespace

bool HeliacalPhenomenonGeneratorBase::IsNoPhenomenonError(const std::string& libraryText)
{
    for (std::string_view phrase : NoPhenomenonPhrases)
        if (libraryText.find(phrase) != std::string::npos)
            return true;
    return false;
}

std::future<std::vector<Event>> HeliacalPhenomenonGeneratorBase::GetAsync(std::vector<Body> bodies,
                                                                          ProgressCallback progress,
                                                                          std::stop_token token)
{
    if (ephemeris_->CoordinateOrigin() == CoordinateOrigin::Heliocentric) {
        std::promise<std::vector<Event>> failed;
        failed.set_exception(std::make_exception_ptr(InvalidOperationError(
            "Heliacal events are not supported for heliocentric coordinate systems. Use geocentric or topocentric "
            "coordinates.")));
        return failed.get_future();
    }
    // One work item, not split over the pool: the search walks from one phenomenon to the
    // next that the library finds after it, not over a grid of samples.
    return RunBodiesSearch(std::move(bodies), std::move(progress), token,
                           [this](auto&... arguments) { FindEvents(arguments...); });
}

std::optional<HeliacalTiming> HeliacalPhenomenonGeneratorBase::NextTiming(
    double julDayNbr, const Body& body, SwissEphemeris::HeliacalPhenomenonType phenomenon)
{
    try {
        return ephemeris_->GetHeliacalTiming(julDayNbr, body.Name(), phenomenon, location_, false);
    } catch (const std::runtime_error& error) {
        if (IsNoPhenomenonError(error.what()))
            return std::nullopt;
        throw;
    }
}

void HeliacalPhenomenonGeneratorBase::FindEvents(const std::vector<Body>& bodies, std::vector<Event>& events,
                                                 const ProgressCallback& progress, const std::stop_token& token)
{
    SetObserverIfTopocentric();
    const double start = start_.JulianDayNbr();
    const double end = end_.JulianDayNbr();
    const double range = end - start;
    HeliacalPhenomenonEventFactory factory(ephemeris_->ReferencePlane());
    const double bodyCount = static_cast<double>(bodies.size());
    const double share = 100.0 / bodyCount;
    int finished = 0;
    int lastPercent = 0;
    auto report = [&](double value) {
        int percent = Rounding::ToInt32Saturating(value);
        if (percent > lastPercent && percent <= 100) {
            if (progress)
                progress(percent);
            lastPercent = percent;
        }
    };

    for (const Body& body : bodies) {
        double t = start;
        while (true) {
            std::optional<HeliacalTiming> usable;
            if (t < end) {
                std::optional<HeliacalTiming> rising =
                    NextTiming(t, body, SwissEphemeris::HeliacalPhenomenonType::HeliacalRising);
                std::optional<HeliacalTiming> setting =
                    NextTiming(t, body, SwissEphemeris::HeliacalPhenomenonType::HeliacalSetting);
                const bool risingUsable = rising.has_value() && rising->JulianDayNbr <= end;
                const bool settingUsable = setting.has_value() && setting->JulianDayNbr <= end;
                // Of two phenomena the earlier is handled; at equal instants the setting.
                if (risingUsable && (!settingUsable || setting->JulianDayNbr > rising->JulianDayNbr))
                    usable = rising;
                else if (settingUsable)
                    usable = setting;
            }
            if (!usable) {
                ++finished;
                report(finished * 100.0 / bodyCount);
                ThrowIfCancelled(token, events);
                break;
            }
            ProcessHeliacalEvent(body, *usable, factory, events);
            t = usable->JulianDayNbr + 1.0;
            report(finished * share + share * (t - start) / range);
            ThrowIfCancelled(token, events);
        }
    }
}

void HeliacalPhenomenonGeneratorBase::AddHeliacalEvent(const Body& body, double julDayNbr,
                                                       orbalt::EventType eventType,
                                                       const HeliacalPhenomenonEventFactory& factory,
                                                       std::vector<Event>& events)
{
    BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), julDayNbr, location_);
    BodyPosition sunPosition = ephemeris_->GetBodyPos(SunNbr, julDayNbr, location_);
    std::array<double, 12> cusps = ephemeris_->GetHouseCusps(julDayNbr, location_, HouseSystem::Placidus);
    double ascendant = cusps[0];
    double descendant = std::fmod(ascendant + 180.0, 360.0);
    if (HasFilter() && !ApplyFilter(julDayNbr, location_, std::span<const BodyPosition>(&position, 1)))
        return;
    events.push_back(factory.BuildEvent(DateTimeUTC(julDayNbr), location_.TimeZoneId(), eventType, body, position,
                                        sunPosition, ascendant, descendant));
}

}  // namespace orbalt
