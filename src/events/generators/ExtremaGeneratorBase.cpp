#include "events/generators/ExtremaGeneratorBase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/Errors.h"
#include "events/generators/ChainedSearchRun.h"

namespace orbalt {

namespace {

// 0001-01-01 00:00 UT, the earliest instant the program computes, and the origin of every
// body's sample grid.
constexpr double EarliestJulianDay = 1721425.5;

// A body is scanned over a whole cycle and the noise window (an eighth of the cycle) on
// either side of it beyond each end of the study range.
constexpr double SearchMarginCycles = 1.25;

// The index of the sample of the grid of `step` days at or before (`up` false) or at or
// after (`up` true) the Julian day.
std::int64_t IndexOnGrid(double julDayNbr, double step, bool up)
{
    const double steps = (julDayNbr - EarliestJulianDay) / step;
    // Far beyond any instant the ephemeris computes, and so far from the range of an index.
    if (!std::isfinite(steps) || std::fabs(steps) > 1e15)
        throw ArgumentOutOfRangeError("The search range cannot be sampled at this step.", "step");
    return static_cast<std::int64_t>(up ? std::ceil(steps) : std::floor(steps));
}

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
    std::vector<ScanWindow> windows;
    double step = 0.0;
    try {
        for (const Body& body : bodies) {
            nameTable[body.Name()] = body.Nbr();
            thresholds[body.Name()] = PairThreshold(body.Nbr());
            windows.push_back(BodyScanWindow(body));
        }
        ExtendSearchRange(windows);
        // The run's step only cuts the search range into pieces: the smallest body step, so
        // that a step of the run ends at most one step of the fastest body.
        step = ephemeris_->EphemerisBodies().StepSize(bodies);
    } catch (...) {
        return Refused(std::current_exception());
    }
    // No state runs from one step to the next: the pieces need no warm-up, and the
    // clean-up, which compares each extreme with its neighbours, runs once on them all.
    using Run = ChainedSearchRun<ExtremumCandidate, NoScanState>;
    Run::Search search;
    search.Scan = [self = shared_from_this(), this, bodies, windows = std::move(windows)](
                      const ScanPiece& piece, NoScanState&, std::vector<ExtremumCandidate>& candidates) {
        FindEvents(piece, bodies, windows, candidates);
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

double ExtremaGeneratorBase::ScanWindow::Sample(std::int64_t index) const
{
    return EarliestJulianDay + static_cast<double>(index) * Step;
}

std::int64_t ExtremaGeneratorBase::ScanWindow::FirstStepEndAfter(double julDayNbr) const
{
    if (julDayNbr < First())
        return FirstIndex + 1;
    // The division may land a sample off; the samples themselves decide.
    std::int64_t index = IndexOnGrid(julDayNbr, Step, false) + 1;
    while (index > FirstIndex + 1 && Sample(index - 1) > julDayNbr)
        --index;
    while (Sample(index) <= julDayNbr)
        ++index;
    return index;
}

double ExtremaGeneratorBase::SearchMargin(int bodyNbr) const { return CyclePeriod(bodyNbr) * SearchMarginCycles; }

double ExtremaGeneratorBase::BodyStep(const Body& body) const
{
    return ephemeris_->EphemerisBodies().StepSize(std::span<const Body>(&body, 1));
}

ExtremaGeneratorBase::ScanWindow ExtremaGeneratorBase::BodyScanWindow(const Body& body) const
{
    const double step = BodyStep(body);
    const double margin = SearchMargin(body.Nbr());
    return {step, std::max<std::int64_t>(0, IndexOnGrid(rangeStart_.JulianDayNbr() - margin, step, false)),
            IndexOnGrid(rangeEnd_.JulianDayNbr() + margin, step, true)};
}

void ExtremaGeneratorBase::ExtendSearchRange(std::span<const ScanWindow> windows)
{
    if (windows.empty()) {
        searchStart_ = rangeStart_;
        searchEnd_ = rangeEnd_;
        return;
    }
    double first = windows.front().First();
    double last = windows.front().Last();
    for (const ScanWindow& window : windows) {
        first = std::min(first, window.First());
        last = std::max(last, window.Last());
    }
    searchStart_ = DateTimeUTC(first);
    searchEnd_ = DateTimeUTC(last);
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
    const auto difference = [magnitudes](const ExtremumCandidate& a, const ExtremumCandidate& b) {
        return magnitudes ? std::fabs(std::fabs(a.Value) - std::fabs(b.Value)) : std::fabs(a.Value - b.Value);
    };
    const auto moreExtreme = [](const ExtremumCandidate& candidate, const ExtremumCandidate& than) {
        return IsMaximum(candidate.Event.EventType()) ? candidate.Value > than.Value : candidate.Value < than.Value;
    };
    // Each body's extremes are walked in time order as the turns of its curve. An extreme
    // that turns the curve back by less than the threshold is a wiggle and is passed over;
    // one of the kind of the last kept turn takes its place when it goes further. So of a
    // wiggle at a turning point (a real maximum beside a noise minimum on a flat top) the
    // turn itself is kept, while a wiggle within a rise or a fall leaves nothing behind.
    // The first turn is kept only once the curve has moved by the threshold from it: a body
    // whose extremes are all wiggles keeps none.
    for (auto& group : TakeGroupsByBodyName(events)) {
        if (group.empty())
            continue;
        const std::string& name = BodyNameOf(group.front());
        auto found = thresholds.find(name);
        if (found == thresholds.end())
            throw KeyNotFoundError("The given key '" + name + "' was not present in the dictionary.");
        const double threshold = found->second;

        const std::size_t groupStart = events.size();
        // Before the first turn is known: the most extreme maximum and minimum so far.
        std::optional<ExtremumCandidate> highest, lowest;
        for (ExtremumCandidate& candidate : group) {
            if (events.size() == groupStart) {
                std::optional<ExtremumCandidate>& same = IsMaximum(candidate.Event.EventType()) ? highest : lowest;
                if (!same || moreExtreme(candidate, *same))
                    same = std::move(candidate);
                if (!highest || !lowest || threshold > difference(*highest, *lowest))
                    continue;
                const bool highestFirst = JulianDayOf(*highest) < JulianDayOf(*lowest);
                events.push_back(std::move(highestFirst ? *highest : *lowest));
                events.push_back(std::move(highestFirst ? *lowest : *highest));
                continue;
            }
            ExtremumCandidate& last = events.back();
            if (last.Event.EventType() == candidate.Event.EventType()) {
                if (moreExtreme(candidate, last))
                    last = std::move(candidate);
            } else if (!(threshold > difference(last, candidate))) {
                events.push_back(std::move(candidate));
            }
        }
    }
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
