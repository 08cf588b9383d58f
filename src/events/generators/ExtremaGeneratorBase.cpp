#include "events/generators/ExtremaGeneratorBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Errors.h"
#include "events/generators/ChainedSearchRun.h"

namespace orbalt {

namespace {

// 0001-01-01 00:00 UT, the earliest instant the program computes.
constexpr double EarliestJulianDay = 1721425.5;

double JulianDayOf(const ExtremumCandidate& candidate) { return candidate.Event.DateTimeUtc().JulianDayNbr(); }

const std::string& BodyNameOf(const ExtremumCandidate& candidate) { return candidate.Event.EventMetrics().at(0); }

// Moves the events out of the list into one group per body name, in order of first
// appearance, each group in time order (equal instants keep their list order).
std::vector<std::vector<ExtremumCandidate>> TakeGroupsByBodyName(std::vector<ExtremumCandidate>& events)
{
    std::vector<std::vector<ExtremumCandidate>> groups;
    std::unordered_map<std::string, std::size_t> groupIndex;
    for (ExtremumCandidate& candidate : events) {
        auto [entry, added] = groupIndex.emplace(BodyNameOf(candidate), groups.size());
        if (added)
            groups.emplace_back();
        groups[entry->second].push_back(std::move(candidate));
    }
    events.clear();
    for (auto& group : groups)
        std::stable_sort(group.begin(), group.end(), [](const ExtremumCandidate& a, const ExtremumCandidate& b) {
            return JulianDayOf(a) < JulianDayOf(b);
        });
    return groups;
}

}  // namespace

ExtremaGeneratorBase::ExtremaGeneratorBase(std::shared_ptr<Ephemeris> ephemeris, Location location,
                                           const LocalDateTime& localStart, const LocalDateTime& localEnd,
                                           std::shared_ptr<IFilterScriptRunner> filterRunner)
    : EventGeneratorBase(std::move(ephemeris), std::move(location), localStart, localEnd, std::move(filterRunner)),
      bodyTable_(ephemeris_->EphemerisBodiesPtr()), rangeStart_(start_), rangeEnd_(end_), searchStart_(start_),
      searchEnd_(end_)
{
}

std::future<std::vector<Event>> ExtremaGeneratorBase::GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                                               std::stop_token token)
{
    return RunExtremaSearch(std::move(bodies), std::move(progress), std::move(token));
}

std::future<std::vector<Event>> ExtremaGeneratorBase::RunExtremaSearch(std::vector<Body> bodies,
                                                                       ProgressCallback progress, std::stop_token token)
{
    std::unordered_map<std::string, int> nameTable;
    std::unordered_map<std::string, double> thresholds;
    double step = 0.0;
    try {
        ExtendSearchRange(CalculateMaxWindowHalfWidth(bodies));
        for (const Body& body : bodies) {
            nameTable[body.Name()] = body.Nbr();
            thresholds[body.Name()] = PairThreshold(body.Nbr());
        }
        step = ScanStep(bodies);
    } catch (...) {
        return Refused(std::current_exception());
    }
    // No state runs from one step to the next: the pieces need no warm-up, and the
    // clean-up, which compares each extreme with its neighbours, runs once on them all.
    using Run = ChainedSearchRun<ExtremumCandidate, NoScanState>;
    Run::Search search;
    search.Scan = [self = shared_from_this(), this, bodies](const ScanPiece& piece, NoScanState&,
                                                            std::vector<ExtremumCandidate>& candidates) {
        FindEvents(piece, bodies, candidates);
    };
    search.Finish = [self = shared_from_this(), this, nameTable = std::move(nameTable),
                     thresholds = std::move(thresholds)](std::vector<std::vector<ExtremumCandidate>>& pieces) {
        std::vector<ExtremumCandidate> candidates = JoinInOrder(pieces);
        ApplyCleanUpFilters(candidates, nameTable, thresholds);
        std::vector<Event> events;
        events.reserve(candidates.size());
        for (ExtremumCandidate& candidate : candidates)
            events.push_back(std::move(candidate.Event));
        PostProcessEvents(events);
        return events;
    };
    return StartChainedSearch<ExtremumCandidate, NoScanState>(searchStart_.JulianDayNbr(), searchEnd_.JulianDayNbr(),
                                                              step, split_, std::move(search), std::move(progress),
                                                              std::move(token));
}

void ExtremaGeneratorBase::SetBodyTable(std::shared_ptr<EphemerisBodies> bodyTable)
{
    if (!bodyTable)
        throw ArgumentNullError("Value cannot be null.", "bodyTable");
    bodyTable_ = std::move(bodyTable);
}

bool ExtremaGeneratorBase::IsMaximum(orbalt::EventType eventType)
{
    return eventType == EventType::LatitudeMaximum || eventType == EventType::DeclinationMaximum ||
           eventType == EventType::SpeedMaximum;
}

double ExtremaGeneratorBase::CalculateMaxWindowHalfWidth(std::span<const Body> bodies) const
{
    double halfWidth = 0.0;
    for (const Body& body : bodies)
        halfWidth = std::max(halfWidth, CyclePeriod(body.Nbr()) * 0.125);
    return halfWidth;
}

void ExtremaGeneratorBase::ExtendSearchRange(double halfWidth)
{
    double first = rangeStart_.JulianDayNbr() - halfWidth;
    searchStart_ = DateTimeUTC(first >= EarliestJulianDay ? first : EarliestJulianDay);
    searchEnd_ = DateTimeUTC(rangeEnd_.JulianDayNbr() + halfWidth);
}

void ExtremaGeneratorBase::ApplyCleanUpFilters(std::vector<ExtremumCandidate>& candidates,
                                               const std::unordered_map<std::string, int>& nameTable,
                                               const std::unordered_map<std::string, double>& thresholds) const
{
    FilterNoiseEvents(candidates, nameTable);
    EnforceAlternation(candidates);
    FilterNoisePairs(candidates, thresholds);
    FilterInvalidAlternation(candidates);
    FilterByDateRange(candidates);
    FilterByExtremumType(candidates);
}

void ExtremaGeneratorBase::FilterNoiseEvents(std::vector<ExtremumCandidate>& events,
                                             const std::unordered_map<std::string, int>& nameTable) const
{
    std::unordered_map<int, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string& name = BodyNameOf(events[i]);
        auto found = nameTable.find(name);
        if (found == nameTable.end())
            throw KeyNotFoundError("The given key '" + name + "' was not present in the dictionary.");
        groups[found->second].push_back(i);
    }

    // Every comparison is made on the unfiltered group: an event may be dominated by one
    // that is itself dropped.
    std::vector<bool> dominated(events.size(), false);
    for (const auto& [bodyNbr, members] : groups) {
        const double window = CyclePeriod(bodyNbr) * 0.125;
        for (std::size_t p : members) {
            const ExtremumCandidate& candidate = events[p];
            const bool maximum = IsMaximum(candidate.Event.EventType());
            for (std::size_t h : members) {
                if (h == p)
                    continue;
                const ExtremumCandidate& other = events[h];
                if (other.Event.EventType() != candidate.Event.EventType() ||
                    !(std::fabs(JulianDayOf(other) - JulianDayOf(candidate)) < window))
                    continue;
                bool stronger = maximum ? other.Value > candidate.Value : other.Value < candidate.Value;
                bool equalButEarlier = std::fabs(other.Value - candidate.Value) < 1e-10 &&
                                       JulianDayOf(other) < JulianDayOf(candidate);
                if (stronger || equalButEarlier) {
                    dominated[p] = true;
                    break;
                }
            }
        }
    }

    std::size_t kept = 0;
    for (std::size_t i = 0; i < events.size(); ++i)
        if (!dominated[i]) {
            if (kept != i)
                events[kept] = std::move(events[i]);
            ++kept;
        }
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(kept), events.end());
}

void ExtremaGeneratorBase::EnforceAlternation(std::vector<ExtremumCandidate>& events) const
{
    for (auto& group : TakeGroupsByBodyName(events)) {
        const std::size_t groupStart = events.size();
        for (ExtremumCandidate& candidate : group) {
            if (events.size() == groupStart || events.back().Event.EventType() != candidate.Event.EventType()) {
                events.push_back(std::move(candidate));
                continue;
            }
            ExtremumCandidate& retained = events.back();
            bool moreExtreme = IsMaximum(candidate.Event.EventType()) ? candidate.Value > retained.Value
                                                                       : candidate.Value < retained.Value;
            if (moreExtreme)
                retained = std::move(candidate);
        }
    }
}

template <typename DropPair>
void ExtremaGeneratorBase::RemovePairs(std::vector<ExtremumCandidate>& events, DropPair&& dropPair)
{
    for (auto& group : TakeGroupsByBodyName(events)) {
        const std::size_t groupStart = events.size();
        for (ExtremumCandidate& candidate : group) {
            events.push_back(std::move(candidate));
            while (events.size() - groupStart >= 2) {
                const ExtremumCandidate& newer = events[events.size() - 1];
                const ExtremumCandidate& older = events[events.size() - 2];
                if (older.Event.EventType() == newer.Event.EventType() || !dropPair(older, newer))
                    break;
                events.pop_back();
                events.pop_back();
            }
        }
    }
}

void ExtremaGeneratorBase::FilterNoisePairs(std::vector<ExtremumCandidate>& events,
                                            const std::unordered_map<std::string, double>& thresholds) const
{
    const bool magnitudes = ComparesMagnitudes();
    RemovePairs(events, [&](const ExtremumCandidate& older, const ExtremumCandidate& newer) {
        const std::string& name = BodyNameOf(newer);
        auto found = thresholds.find(name);
        if (found == thresholds.end())
            throw KeyNotFoundError("The given key '" + name + "' was not present in the dictionary.");
        double difference = magnitudes ? std::fabs(std::fabs(newer.Value) - std::fabs(older.Value))
                                       : std::fabs(newer.Value - older.Value);
        return found->second > difference;
    });
}

void ExtremaGeneratorBase::FilterInvalidAlternation(std::vector<ExtremumCandidate>& events) const
{
    RemovePairs(events, [](const ExtremumCandidate& older, const ExtremumCandidate& newer) {
        bool olderMaximum = IsMaximum(older.Event.EventType());
        bool newerMaximum = IsMaximum(newer.Event.EventType());
        return (olderMaximum && !newerMaximum && newer.Value >= older.Value) ||
               (!olderMaximum && newerMaximum && newer.Value <= older.Value);
    });
}

void ExtremaGeneratorBase::FilterByDateRange(std::vector<ExtremumCandidate>& events) const
{
    const double first = rangeStart_.JulianDayNbr();
    const double last = rangeEnd_.JulianDayNbr();
    std::erase_if(events, [&](const ExtremumCandidate& candidate) {
        double julDayNbr = JulianDayOf(candidate);
        return julDayNbr < first || julDayNbr >= last;
    });
}

void ExtremaGeneratorBase::FilterByExtremumType(std::vector<ExtremumCandidate>& events) const
{
    const int selected = SelectedKindValue();
    if (selected != 1 && selected != 2)
        return;
    // 1 keeps the minima, 2 the maxima.
    const bool keepMaxima = selected == 2;
    std::erase_if(events, [&](const ExtremumCandidate& candidate) {
        return IsMaximum(candidate.Event.EventType()) != keepMaxima;
    });
}

}  // namespace orbalt
