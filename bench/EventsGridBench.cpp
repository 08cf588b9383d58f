// The events grid's model at 200,000 events: a reset, the cells of one screen of rows, a
// header relabel, and the Markdown copy of 10,000 selected rows. Targets: a screen of rows
// well under 1 ms, the copy under 100 ms.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "BenchSupport.h"
#include "Views/EventColumnValue.h"
#include "Views/EventsCopyText.h"
#include "events/Event.h"
#include "viewmodels/EventsTableModel.h"

namespace orbalt {
namespace {

// Four benchmarks draw on one synthetic event list, built on first use and shared from then on, so
// that its cost falls outside the timed loops. Three fill a table model from it and time a single
// operation; the fourth skips the model and reads cell text straight from the events. Column
// identifiers tie the sides together: they are set up once for model and copy alike, and their
// seven metric columns match the seven strings each event carries.
constexpr int EventCount = 200'000;
constexpr int ScreenRows = 40;

const EventList& ManyEvents()
{
    static const EventList events = [] {
        EventList list;
        list.reserve(EventCount);
        for (int i = 0; i < EventCount; ++i) {
            // Days stop at 28 so that every month accepts them. Event 4321 gets 1902, month 5, day
            // 10, hour 1. The UTC instant below advances a whole day per event, so the two times
            // do not agree.
            const LocalDateTime time = LocalDateTime::FromFields(1900 + i / 2000, 1 + (i / 150) % 12, 1 + i % 28, i % 24);
            list.push_back(std::make_shared<const Event>(
                DateTimeUTC(2415020.5 + i), time, EventType{}, "Mundane Station", "Mars stations direct",
                std::vector<std::string>{"Mars", "123.456789", "3°24' Leo D", "1.2345", "0.987654", "-0.0123", "12.345"}));
        }
        return list;
    }();
    return events;
}

std::vector<EventsColumn> Columns(const char* longitudeHeader)
{
    std::vector<EventsColumn> columns{{QStringLiteral("DateTime"), QStringLiteral("Date Time")},
                                      {QStringLiteral("EventTypeName"), QStringLiteral("Event Type")}};
    // Only metric 1 takes the caller's header; identifiers stay the same whatever header is
    // passed.
    for (int metric = 0; metric < 7; ++metric)
        columns.push_back({QStringLiteral("EventMetrics[%1]").arg(metric),
                           metric == 1 ? QString::fromLatin1(longitudeHeader) : QStringLiteral("Metric %1").arg(metric)});
    return columns;
}

void BM_GridModelReset(benchmark::State& state)
{
    const EventList& events = ManyEvents();
    EventsTableModel model;
    model.SetColumns(Columns("Body Longitude"));
    for (auto _ : state)
        model.Assign(events);
}
BENCHMARK(BM_GridModelReset)->Unit(benchmark::kMillisecond);

void BM_GridModelScreenOfRows(benchmark::State& state)
{
    EventsTableModel model;
    model.SetColumns(Columns("Body Longitude"));
    model.Assign(ManyEvents());
    int first = 0;
    for (auto _ : state) {
        for (int row = first; row < first + ScreenRows; ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                benchmark::DoNotOptimize(model.data(model.index(row, column)));
        // Jumps to a distant screen each pass. The modulus keeps first below 199,960, so the last
        // row read stays inside the list: 197,975 is followed by 5,934.
        first = (first + 7919) % (EventCount - ScreenRows);
    }
}
BENCHMARK(BM_GridModelScreenOfRows)->Unit(benchmark::kMicrosecond);

void BM_GridModelHeaderRelabel(benchmark::State& state)
{
    EventsTableModel model;
    model.Assign(ManyEvents());
    bool equatorial = false;
    for (auto _ : state) {
        // Building the column list is timed too. Alternating the header makes each pass after the
        // first change one column's text.
        model.SetColumns(Columns(equatorial ? "Body Right Asc" : "Body Longitude"));
        equatorial = !equatorial;
    }
}
BENCHMARK(BM_GridModelHeaderRelabel)->Unit(benchmark::kMicrosecond);

void BM_CopyTenThousandRowsAsMarkdown(benchmark::State& state)
{
    const EventList& events = ManyEvents();
    std::vector<CopyColumn> columns;
    for (const EventsColumn& column : Columns("Body Longitude"))
        columns.push_back({column.Identifier, column.Header});
    for (auto _ : state) {
        // Rows index the list directly, without a bounds check, so the row count must not exceed
        // EventCount.
        const QString text = EventsCopyText::Markdown(columns, 10'000, [&](int row, int column) {
            return EventColumnValue::Of(*events[static_cast<std::size_t>(row)], columns[static_cast<std::size_t>(column)].Identifier);
        });
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_CopyTenThousandRowsAsMarkdown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbalt

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orbalt::bench::Initialize(argv[0]);
    return orbalt::bench::RunRegistered(argc, argv);
}
