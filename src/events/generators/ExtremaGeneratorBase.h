#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/EphemerisBodies.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/generators/EventGeneratorBase.h"
#include "events/generators/ExtremumCandidate.h"
#include "events/generators/ScanPiece.h"
#include "events/generators/StopCheck.h"

namespace orbalt {

// What the latitude and the speed extremum searches share. A body's extremes can only be
// told from noise by their neighbours, so each body is scanned over a margin on both sides
// of the study range long enough to hold the neighbours the clean-up filters compare an
// extreme near the range's edges with; after the scan a chain of filters drops spurious
// extremes, restores the alternation of minima and maxima and cuts the events back to the
// study range. The events inside a range are then those of any longer range.
//
// The body table, the selected kind and the two ranges are set by the generator factory
// right after construction; by default they are the ephemeris's table, all kinds, and the
// study range.
class ExtremaGeneratorBase : public EventGeneratorBase {
public:
    ExtremaGeneratorBase(std::shared_ptr<Ephemeris> ephemeris, Location location, const LocalDateTime& localStart,
                         const LocalDateTime& localEnd, std::shared_ptr<IFilterScriptRunner> filterRunner);

    const std::shared_ptr<EphemerisBodies>& BodyTable() const { return bodyTable_; }
    void SetBodyTable(std::shared_ptr<EphemerisBodies> bodyTable);
    const DateTimeUTC& RangeStart() const { return rangeStart_; }
    const DateTimeUTC& RangeEnd() const { return rangeEnd_; }
    const DateTimeUTC& SearchStart() const { return searchStart_; }
    const DateTimeUTC& SearchEnd() const { return searchEnd_; }
    void SetRangeStart(const DateTimeUTC& value) { rangeStart_ = value; }
    void SetRangeEnd(const DateTimeUTC& value) { rangeEnd_ = value; }
    void SetSearchStart(const DateTimeUTC& value) { searchStart_ = value; }
    void SetSearchEnd(const DateTimeUTC& value) { searchEnd_ = value; }

    // One body's own sample grid, its step counted from 0001-01-01 00:00 UT, and the samples
    // of it between which the body is scanned: its margin on both sides of the study range.
    // The grid is the one the body gets alone, whatever other bodies a run holds and wherever
    // its range starts, so a body's extremes are refined alike in every run.
    struct ScanWindow {
        double Step = 1.0;
        // The window's first and last samples, counted in steps from the grid's origin.
        std::int64_t FirstIndex = 0;
        std::int64_t LastIndex = 0;

        double Sample(std::int64_t index) const;
        double First() const { return Sample(FirstIndex); }
        double Last() const { return Sample(LastIndex); }
        // The index of the sample that ends the window's first step ending after the instant.
        std::int64_t FirstStepEndAfter(double julDayNbr) const;
    };

    // How far before the study range and after it a body is scanned (days): a whole cycle
    // of the body, which holds a minimum and a maximum, with the noise window on either
    // side of it. An extreme beside the range's edge then meets the same neighbours in the
    // filters whatever the range's start and end.
    double SearchMargin(int bodyNbr) const;
    // The scan step the body would get alone (the body table's step rule for it).
    double BodyStep(const Body& body) const;
    // The body's margin around the study range, out to the next samples of its own grid. The
    // start stops at 0001-01-01 00:00 UT, the end is not limited.
    ScanWindow BodyScanWindow(const Body& body) const;
    // Widens the search range to the span of the bodies' windows; without bodies it is the
    // study range.
    void ExtendSearchRange(std::span<const ScanWindow> windows);

    // The clean-up filters, in the order a run applies them. Each edits the list in place,
    // in time linear in the extremes (but for sorting a body's extremes that came out of
    // time order), and raises the cancellation when the stop check sees a stop.
    // Keeps, per body and kind, only the strongest extreme within a window of an eighth of
    // the body's cycle (of equal values the earliest).
    void FilterNoiseEvents(std::vector<ExtremumCandidate>& events,
                           const std::unordered_map<std::string, int>& nameTable, StopCheck stop = {}) const;
    // Merges runs of same-kind extremes of a body into the most extreme of each run.
    void EnforceAlternation(std::vector<ExtremumCandidate>& events, StopCheck stop = {}) const;
    // Passes over the wiggles: an extreme that turns a body's curve back by less than the
    // body's threshold from the last turn kept. A later extreme of that turn's kind that goes
    // further takes its place.
    void FilterNoisePairs(std::vector<ExtremumCandidate>& events,
                          const std::unordered_map<std::string, double>& thresholds, StopCheck stop = {}) const;
    // Removes neighbouring pairs where a minimum is not below the maximum next to it.
    void FilterInvalidAlternation(std::vector<ExtremumCandidate>& events, StopCheck stop = {}) const;
    // Keeps the events in [RangeStart, RangeEnd).
    void FilterByDateRange(std::vector<ExtremumCandidate>& events, StopCheck stop = {}) const;
    // Selection 1 keeps minima only, 2 maxima only, anything else all.
    void FilterByExtremumType(std::vector<ExtremumCandidate>& events, StopCheck stop = {}) const;
    // The whole chain of filters, then the events in time order with their intervals.
    std::vector<Event> CleanUp(std::vector<ExtremumCandidate> candidates,
                               const std::unordered_map<std::string, int>& nameTable,
                               const std::unordered_map<std::string, double>& thresholds, StopCheck stop = {}) const;

    static bool IsMaximum(orbalt::EventType eventType);

    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                            std::stop_token token);

protected:
    // The scan of one piece of the search range, appending the raw extremes to `candidates`;
    // each body is scanned over the steps of its window that end within the piece.
    virtual void FindEvents(const ScanPiece& piece, const std::vector<Body>& bodies,
                            const std::vector<ScanWindow>& windows, std::vector<ExtremumCandidate>& candidates) = 0;
    // The body's cycle, which sets its search margin and, an eighth of it, the noise window.
    virtual double CyclePeriod(int bodyNbr) const = 0;
    // The least difference of a minimum and a maximum in a row that counts as real.
    virtual double PairThreshold(int bodyNbr) const = 0;
    // Whether pairs are compared by the magnitudes of their values.
    virtual bool ComparesMagnitudes() const = 0;
    virtual int SelectedKindValue() const = 0;

    // Widens the range and scans it, split over the pool (each step of the scan finds the
    // extremes between its two samples alone), then runs the clean-up filters on the pieces'
    // extremes joined in the order of the pieces, which is the order one scan finds them in.
    TaskFuture<std::vector<Event>> RunExtremaSearch(std::vector<Body> bodies, ProgressCallback progress,
                                                    std::stop_token token);

    // Calls takeStep(i, previous, current) for each step of body i's window that ends within
    // the piece. The run's own steps only cut the search range into pieces and count the
    // progress; at each of them every body takes the steps of its own grid ending there.
    template <typename TakeStep>
    static void ScanBodySteps(const ScanPiece& piece, const std::vector<ScanWindow>& windows, TakeStep&& takeStep);

private:
    // Walks each body's extremes in time order, appending each to a working list and then
    // dropping the last two while `dropPair(older, newer)` holds.
    template <typename DropPair>
    static void RemovePairs(std::vector<ExtremumCandidate>& events, StopCheck& stop, DropPair&& dropPair);

    std::shared_ptr<EphemerisBodies> bodyTable_;
    DateTimeUTC rangeStart_;
    DateTimeUTC rangeEnd_;
    DateTimeUTC searchStart_;
    DateTimeUTC searchEnd_;
};

template <typename TakeStep>
void ExtremaGeneratorBase::ScanBodySteps(const ScanPiece& piece, const std::vector<ScanWindow>& windows,
                                         TakeStep&& takeStep)
{
    // The index of the sample ending each body's next step.
    std::vector<std::int64_t> next;
    next.reserve(windows.size());
    for (const ScanWindow& window : windows)
        next.push_back(window.FirstStepEndAfter(piece.First()));
    piece.Scan([&](double, double to) {
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const ScanWindow& window = windows[i];
            for (; next[i] <= window.LastIndex; ++next[i]) {
                const double current = window.Sample(next[i]);
                if (current > to)
                    break;
                takeStep(i, window.Sample(next[i] - 1), current);
            }
        }
    });
}

}  // namespace orbalt
