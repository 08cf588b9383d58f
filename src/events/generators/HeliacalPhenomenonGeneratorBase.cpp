#include "events/generators/HeliacalPhenomenonGeneratorBase.h"

#include <array>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "base/Errors.h"
#include "base/NumberFormat.h"
#include "base/TaskFuture.h"
#include "base/TaskPromise.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/generators/ChainedSearchRun.h"

namespace orbalt {

namespace {

constexpr int HeliacalSunNbr = 0;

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

TaskFuture<std::vector<Event>> HeliacalPhenomenonGeneratorBase::GetAsync(std::vector<Body> bodies,
                                                                         ProgressCallback progress,
                                                                         std::stop_token token)
{
    if (ephemeris_->CoordinateOrigin() == CoordinateOrigin::Heliocentric) {
        return TaskFuture<std::vector<Event>>::Failed(std::make_exception_ptr(InvalidOperationError(
            "Heliacal events are not supported for heliocentric coordinate systems. Use geocentric or topocentric "
            "coordinates.")));
    }
    const double start = start_.JulianDayNbr();
    const double end = end_.JulianDayNbr();
    if (!(start < end) || bodies.empty()) {
        return TaskFuture<std::vector<Event>>::Ready();
    }
    // A body's walk depends on no other body's: each body is a walk of the run, cut into
    // pieces of its own, so that a piece scanned again is one body's stretch, beside the
    // other bodies' pieces.
    using Run = ChainedSearchRun<Event, Walk>;
    Run::Search search;
    search.Initial = Walk{start_.JulianDayNbr(), std::nullopt, false};
    search.Lanes = bodies.size();
    search.WarmUp = [self = shared_from_this(), this, bodies](const ScanPiece& piece, const ScanPiece*, Walk& walk) {
        SetObserverIfTopocentric();
        walk = Walk{piece.First() - WarmUpDays, std::nullopt, false};
        for (;;) {
            SearchNext(walk, bodies[piece.Lane()]);
            piece.ThrowIfStopped();
            if (!walk.Next || walk.Next->JulianDayNbr >= piece.First())
                break;
            walk = Walk{walk.Next->JulianDayNbr + 1.0, std::nullopt, false};
        }
    };
    search.Scan = [self = shared_from_this(), this, bodies](const ScanPiece& piece, Walk& walk,
                                                            std::vector<Event>& events) {
        WalkBody(piece, bodies[piece.Lane()], walk, events);
    };
    // Body by body, each in the order of its pieces: the order the walk over the whole window
    // finds them in.
    search.Finish = [](std::vector<std::vector<Event>>& pieces, std::stop_token token) {
        std::vector<Event> events = JoinInOrder(pieces, StopCheck(token));
        PostProcessEvents(events, StopCheck(token));
        return events;
    };
    return StartChainedSearch<Event, Walk>(start, end, Walk::StepOver(start, end, WalkStep), split_, std::move(search),
                                           std::move(progress), std::move(token));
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

void HeliacalPhenomenonGeneratorBase::SearchNext(Walk& walk, const Body& body)
{
    const double end = end_.JulianDayNbr();
    if (walk.Searched || !(walk.From < end))
        return;
    std::optional<HeliacalTiming> rising =
        NextTiming(walk.From, body, SwissEphemeris::HeliacalPhenomenonType::HeliacalRising);
    std::optional<HeliacalTiming> setting =
        NextTiming(walk.From, body, SwissEphemeris::HeliacalPhenomenonType::HeliacalSetting);
    const bool risingUsable = rising.has_value() && rising->JulianDayNbr <= end;
    const bool settingUsable = setting.has_value() && setting->JulianDayNbr <= end;
    // Of two phenomena the earlier is handled; at equal instants the setting.
    if (risingUsable && (!settingUsable || setting->JulianDayNbr > rising->JulianDayNbr))
        walk.Next = rising;
    else if (settingUsable)
        walk.Next = setting;
    walk.Searched = true;
}

void HeliacalPhenomenonGeneratorBase::WalkBody(const ScanPiece& piece, const Body& body, Walk& walk,
                                               std::vector<Event>& events)
{
    SetObserverIfTopocentric();
    const double end = end_.JulianDayNbr();
    HeliacalPhenomenonEventFactory factory(ephemeris_->ReferencePlane());
    piece.Scan([&](double, double to) {
        for (;;) {
            SearchNext(walk, body);
            // A phenomenon on the window's last instant belongs to its last step.
            if (!walk.Next || (walk.Next->JulianDayNbr >= to && to < end))
                break;
            const HeliacalTiming timing = *walk.Next;
            walk = Walk{timing.JulianDayNbr + 1.0, std::nullopt, false};
            ProcessHeliacalEvent(body, timing, factory, events);
        }
    });
}

void HeliacalPhenomenonGeneratorBase::AddHeliacalEvent(const Body& body, double julDayNbr,
                                                       orbalt::EventType eventType,
                                                       const HeliacalPhenomenonEventFactory& factory,
                                                       std::vector<Event>& events)
{
    BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), julDayNbr, location_);
    BodyPosition sunPosition = ephemeris_->GetBodyPos(HeliacalSunNbr, julDayNbr, location_);
    std::array<double, 12> cusps = ephemeris_->GetHouseCusps(julDayNbr, location_, HouseSystem::Placidus);
    double ascendant = cusps[0];
    double descendant = std::fmod(ascendant + 180.0, 360.0);
    if (HasFilter() && !ApplyFilter(julDayNbr, location_, std::span<const BodyPosition>(&position, 1)))
        return;
    events.push_back(factory.BuildEvent(DateTimeUTC(julDayNbr), location_.TimeZoneId(), eventType, body, position,
                                        sunPosition, ascendant, descendant));
}

}  // namespace orbalt
