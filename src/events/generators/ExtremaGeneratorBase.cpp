#include "events/generators/ExtremaGeneratorBase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "base/Errors.h"
#include "base/TaskFuture.h"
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
std::vector<std::vector<ExtremumCandidate>> TakeGroupsByBodyName(std::vector<ExtremumCandidate>& events,
                                                                 StopCheck& stop)
{
    std::vector<std::vector<ExtremumCandidate>> groups;
    std::unordered_map<std::string, std::size_t> groupIndex;
    for (ExtremumCandidate& candidate : events) {
        stop.Step();
        auto [entry, added] = groupIndex.emplace(BodyNameOf(candidate), groups.size());
        if (added)
            groups.emplace_back();
        groups[entry->second].push_back(std::move(candidate));
    }
    events.clear();
    const auto earlier = [](const ExtremumCandidate& a, const ExtremumCandidate& b) {
        return JulianDayOf(a) < JulianDayOf(b);
    };
    // A scan finds each body's extremes in time order: the sort is rarely needed.
    for (auto& group : groups) {
        if (std::is_sorted(group.begin(), group.end(), earlier))
            continue;
        std::stable_sort(group.begin(), group.end(), [&](const ExtremumCandidate& a, const ExtremumCandidate& b) {
            stop.Step();
            return earlier(a, b);
        });
    }
    return groups;
}

// Whether the values of an extremum kind show a stronger extreme by being greater
// (maxima) or smaller (minima).
bool Stronger(bool maximum, double value, double than) { return maximum ? value > than : value < than; }

}  // namespace

ExtremaGeneratorBase::ExtremaGeneratorBase(std::shared_ptr<Ephemeris> ephemeris, Location location,
                                           const LocalDateTime& localStart, const LocalDateTime& localEnd,
                                           std::shared_ptr<IFilterScriptRunner> filterRunner)
    : EventGeneratorBase(std::move(ephemeris), std::move(location), localStart, localEnd, std::move(filterRunner)),
      bodyTable_(ephemeris_->EphemerisBodiesPtr()), rangeStart_(start_), rangeEnd_(end_), searchStart_(start_),
      searchEnd_(end_)
{
}

TaskFuture<std::vector<Event>> ExtremaGeneratorBase::GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                                              std::stop_token token)
{
    return RunExtremaSearch(std::move(bodies), std::move(progress), std::move(token));
}

TaskFuture<std::vector<Event>> ExtremaGeneratorBase::RunExtremaSearch(std::vector<Body> bodies,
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
                     thresholds = std::move(thresholds)](std::vector<std::vector<ExtremumCandidate>>& pieces,
                                                         std::stop_token token) {
        return CleanUp(JoinInOrder(pieces, StopCheck(token)), nameTable, thresholds, StopCheck(token));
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

std::vector<Event> ExtremaGeneratorBase::CleanUp(std::vector<ExtremumCandidate> candidates,
                                                 const std::unordered_map<std::string, int>& nameTable,
                                                 const std::unordered_map<std::string, double>& thresholds,
                                                 StopCheck stop) const
{
    FilterNoiseEvents(candidates, nameTable, stop);
    EnforceAlternation(candidates, stop);
    FilterNoisePairs(candidates, thresholds, stop);
    FilterInvalidAlternation(candidates, stop);
    FilterByDateRange(candidates, stop);
    FilterByExtremumType(candidates, stop);
    std::vector<Event> events;
    events.reserve(candidates.size());
    for (ExtremumCandidate& candidate : candidates) {
        stop.Step();
        events.push_back(std::move(candidate.Event));
    }
    PostProcessEvents(events, stop);
    return events;
}

void ExtremaGeneratorBase::FilterNoiseEvents(std::vector<ExtremumCandidate>& events,
                                             const std::unordered_map<std::string, int>& nameTable,
                                             StopCheck stop) const
{
    // An extreme is dropped when another of its body and kind within the window (closer
    // than the window in time, either side) is stronger, or equal to 1e-10 and earlier.
    // Every comparison is made on the unfiltered group: an extreme may be dominated by one
    // that is itself dropped. So the rule needs, for each extreme, only the strongest value
    // in its window and the strongest value among the earlier ones in it: in time order
    // both windows slide forward, and each keeps its strongest values in a queue that an
    // extreme enters and leaves once.
    struct GroupKey {
        int BodyNbr;
        EventType Type;
        bool operator<(const GroupKey& other) const
        {
            return BodyNbr != other.BodyNbr ? BodyNbr < other.BodyNbr : Type < other.Type;
        }
    };
    std::map<GroupKey, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < events.size(); ++i) {
        stop.Step();
        const std::string& name = BodyNameOf(events[i]);
        auto found = nameTable.find(name);
        if (found == nameTable.end())
            throw KeyNotFoundError("The given key '" + name + "' was not present in the dictionary.");
        groups[{found->second, events[i].Event.EventType()}].push_back(i);
    }

    std::vector<bool> dominated(events.size(), false);
    std::vector<double> times;
    std::vector<double> values;
    std::deque<std::size_t> inWindow;
    std::deque<std::size_t> earlierInWindow;
    for (auto& [key, members] : groups) {
        const double window = CyclePeriod(key.BodyNbr) * 0.125;
        // Not even an extreme's own instant is closer than such a window: nothing is compared.
        if (!(0.0 < window))
            continue;
        const bool maximum = IsMaximum(key.Type);
        // In time order, equal instants in list order.
        const auto earlier = [&](std::size_t a, std::size_t b) {
            return JulianDayOf(events[a]) < JulianDayOf(events[b]);
        };
        if (!std::is_sorted(members.begin(), members.end(), earlier))
            std::stable_sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) {
                stop.Step();
                return earlier(a, b);
            });
        const std::size_t count = members.size();
        times.resize(count);
        values.resize(count);
        for (std::size_t k = 0; k < count; ++k) {
            times[k] = JulianDayOf(events[members[k]]);
            values[k] = events[members[k]].Value;
        }
        const auto near = [&](std::size_t k, std::size_t p) { return std::fabs(times[k] - times[p]) < window; };
        // Appends extreme k to a queue that keeps, from its front, the strongest value of the
        // extremes it was given that have not left the window. A value that is not a number
        // is never stronger nor equal, and does not enter.
        const auto enter = [&](std::deque<std::size_t>& queue, std::size_t k) {
            if (std::isnan(values[k]))
                return;
            while (!queue.empty() && !Stronger(maximum, values[queue.back()], values[k]))
                queue.pop_back();
            queue.push_back(k);
        };
        inWindow.clear();
        earlierInWindow.clear();
        // The window of p is [first, end), its earlier part [first, earlierEnd).
        std::size_t first = 0, end = 0, earlierEnd = 0;
        for (std::size_t p = 0; p < count; ++p) {
            stop.Step();
            for (; end < count && near(end, p); ++end)
                enter(inWindow, end);
            for (; earlierEnd < p && times[earlierEnd] < times[p]; ++earlierEnd)
                enter(earlierInWindow, earlierEnd);
            while (!near(first, p))
                ++first;
            while (!inWindow.empty() && inWindow.front() < first)
                inWindow.pop_front();
            while (!earlierInWindow.empty() && earlierInWindow.front() < first)
                earlierInWindow.pop_front();
            // p itself is in its window but not stronger than itself.
            if (!inWindow.empty() && Stronger(maximum, values[inWindow.front()], values[p])) {
                dominated[members[p]] = true;
                continue;
            }
            // None is stronger, so the strongest earlier value is the closest to p's.
            if (!earlierInWindow.empty() && std::fabs(values[earlierInWindow.front()] - values[p]) < 1e-10)
                dominated[members[p]] = true;
        }
    }

    std::size_t kept = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        stop.Step();
        if (!dominated[i]) {
            if (kept != i)
                events[kept] = std::move(events[i]);
            ++kept;
        }
    }
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(kept), events.end());
}

void ExtremaGeneratorBase::EnforceAlternation(std::vector<ExtremumCandidate>& events, StopCheck stop) const
{
    for (auto& group : TakeGroupsByBodyName(events, stop)) {
        const std::size_t groupStart = events.size();
        for (ExtremumCandidate& candidate : group) {
            stop.Step();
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
void ExtremaGeneratorBase::RemovePairs(std::vector<ExtremumCandidate>& events, StopCheck& stop, DropPair&& dropPair)
{
    for (auto& group : TakeGroupsByBodyName(events, stop)) {
        const std::size_t groupStart = events.size();
        for (ExtremumCandidate& candidate : group) {
            stop.Step();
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
                                            const std::unordered_map<std::string, double>& thresholds,
                                            StopCheck stop) const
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
    for (auto& group : TakeGroupsByBodyName(events, stop)) {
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
            stop.Step();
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

void ExtremaGeneratorBase::FilterInvalidAlternation(std::vector<ExtremumCandidate>& events, StopCheck stop) const
{
    RemovePairs(events, stop, [](const ExtremumCandidate& older, const ExtremumCandidate& newer) {
        bool olderMaximum = IsMaximum(older.Event.EventType());
        bool newerMaximum = IsMaximum(newer.Event.EventType());
        return (olderMaximum && !newerMaximum && newer.Value >= older.Value) ||
               (!olderMaximum && newerMaximum && newer.Value <= older.Value);
    });
}

void ExtremaGeneratorBase::FilterByDateRange(std::vector<ExtremumCandidate>& events, StopCheck stop) const
{
    const double first = rangeStart_.JulianDayNbr();
    const double last = rangeEnd_.JulianDayNbr();
    std::erase_if(events, [&](const ExtremumCandidate& candidate) {
        stop.Step();
        double julDayNbr = JulianDayOf(candidate);
        return julDayNbr < first || julDayNbr >= last;
    });
}

void ExtremaGeneratorBase::FilterByExtremumType(std::vector<ExtremumCandidate>& events, StopCheck stop) const
{
    const int selected = SelectedKindValue();
    if (selected != 1 && selected != 2)
        return;
    // 1 keeps the minima, 2 the maxima.
    const bool keepMaxima = selected == 2;
    std::erase_if(events, [&](const ExtremumCandidate& candidate) {
        stop.Step();
        return IsMaximum(candidate.Event.EventType()) != keepMaxima;
    });
}

}  // namespace orbalt
