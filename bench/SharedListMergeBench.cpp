// A save of the natal records while another program replaced "NatalRecords.json" with 200,000
// records of its own: the save reads the file again, merges it with the user's list and writes
// the result. Measured whole (read, parse, merge, write, through the service as the editor
// saves), the parts that are not the merge, and the merge of the three lists alone, once with
// the other program's records all new, once with 200,000 records read here, a tenth of them
// changed on each side, and once with all of them renamed on both sides; the pairing of a
// list's records with those read when none is known by identity (presets put in the place of
// others); and the editor's reset of its 200,000 rows after the save. Aim: the whole save well
// under a second.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>

#include "AwaitTask.h"
#include "BenchSupport.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "natal_locations/ObservableNatalRecord.h"
#include "services/Collections/ObservableCollection.h"
#include "services/Files/FileStore.h"
#include "services/Files/ListFileMerge.h"

namespace {

using orbalt::ListFileMerge;

constexpr int RecordCount = 200000;

// Every record here has its zone: nothing is looked up.
class NoLookup final : public orbalt::ITimeZoneLookup {
public:
    std::string ZoneIdOf(double, double) const override { return "Etc/UTC"; }
};

orbalt::NatalRecord Person(const std::string& name, int day)
{
    return orbalt::NatalRecord(name, orbalt::LocalDateTime::FromFields(1950 + day % 60, 1 + day % 12, 1 + day % 28),
                               "Europe/London", "London", 51.5, -0.12, 11);
}

using orbalt::bench::Wait;
using orbalt::bench::WaitVoid;

// The other program's file: RecordCount records, each of its own name.
QByteArray TheirFile()
{
    std::vector<orbalt::NatalRecord> records;
    for (int index = 0; index < RecordCount; ++index)
        records.push_back(Person("Person " + std::to_string(index), index));
    using Format = orbalt::SharedListJson<orbalt::NatalRecord, orbalt::NatalRecordJsonConverter>;
    return QByteArray::fromStdString(Format::Write(records));
}

void BM_SaveOverAnotherProgramsLongList(benchmark::State& state)
{
    QTemporaryDir root;
    const QString folder = root.filePath("VexoData");
    const QString path = QDir(folder).filePath("NatalRecords.json");
    const QByteArray theirs = TheirFile();
    auto lookup = std::make_shared<NoLookup>();
    std::size_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        orbalt::FileStore::WriteAll(path, "[]");
        orbalt::NatalRecordsDataService service(folder, lookup);
        WaitVoid(service.LoadAsync());
        // The editor holds an addition not saved yet when the other program replaces the file.
        service.Assign({Person("Mine", 1)});
        orbalt::FileStore::WriteAll(path, theirs);
        state.ResumeTiming();
        const QString notice = Wait(service.SaveAsync());
        benchmark::DoNotOptimize(notice);
        written = static_cast<std::size_t>(service.NatalRecords().size());
    }
    state.counters["records"] = static_cast<double>(written);
}

// The parts of the save that are not the merge: reading the other program's records, and
// writing the file.
void BM_SavePartParse(benchmark::State& state)
{
    const QByteArray theirs = TheirFile();
    using Format = orbalt::SharedListJson<orbalt::NatalRecord, orbalt::NatalRecordJsonConverter>;
    for (auto _ : state) {
        auto records = Format::Read(std::string_view(theirs.constData(), static_cast<std::size_t>(theirs.size())));
        benchmark::DoNotOptimize(records);
    }
}

void BM_SavePartWriteFile(benchmark::State& state)
{
    QTemporaryDir root;
    const QString path = root.filePath("NatalRecords.json");
    const QByteArray theirs = TheirFile();
    for (auto _ : state)
        orbalt::FileStore::WriteAll(path, theirs);
    state.counters["MB"] = static_cast<double>(theirs.size()) / 1e6;
}

// What the editor does once the save is written: its rows, one object each, replaced at once.
void BM_EditorRowsReset(benchmark::State& state)
{
    auto lookup = std::make_shared<NoLookup>();
    std::vector<std::shared_ptr<orbalt::ObservableNatalRecord>> rows;
    for (int index = 0; index < RecordCount; ++index)
        rows.push_back(std::make_shared<orbalt::ObservableNatalRecord>(Person("Person " + std::to_string(index), index), lookup));
    orbalt::ObservableCollection<std::shared_ptr<orbalt::ObservableNatalRecord>> shown;
    for (auto _ : state) {
        shown.ResetTo(rows);
        shown.ResetTo({});
    }
}

// Entries named "R<index>" with the given content mark.
std::vector<ListFileMerge::Entry> Entries(int count, int changedEvery, const char* mark, bool withOrigins)
{
    std::vector<ListFileMerge::Entry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        const std::string name = "R" + std::to_string(index);
        const bool changed = changedEvery > 0 && index % changedEvery == 0;
        ListFileMerge::Entry entry{"{\"Name\":\"" + name + "\",\"At\":\"" + (changed ? mark : "read") + "\"}", name,
                                   name, withOrigins ? index : -1};
        entries.push_back(std::move(entry));
    }
    return entries;
}

void BM_MergeAllNewThere(benchmark::State& state)
{
    const std::vector<ListFileMerge::Entry> known = Entries(1, 0, "", false);
    std::vector<ListFileMerge::Entry> ours = Entries(1, 0, "", true);
    ours.push_back({"{\"Name\":\"Mine\"}", "Mine", "Mine", -1});
    std::vector<ListFileMerge::Entry> theirs = Entries(RecordCount, 1, "theirs", false);
    for (auto& entry : theirs)
        entry.Match += "-there";
    for (auto _ : state) {
        const ListFileMerge::Result result = ListFileMerge::Merge(known, ours, theirs);
        benchmark::DoNotOptimize(result.Items.data());
    }
}

void BM_MergeChangesOnBothSides(benchmark::State& state)
{
    const std::vector<ListFileMerge::Entry> known = Entries(RecordCount, 0, "", false);
    const std::vector<ListFileMerge::Entry> ours = Entries(RecordCount, 10, "here", true);
    const std::vector<ListFileMerge::Entry> theirs = Entries(RecordCount, 7, "there", false);
    for (auto _ : state) {
        const ListFileMerge::Result result = ListFileMerge::Merge(known, ours, theirs);
        benchmark::DoNotOptimize(result.Items.data());
    }
}

// Every record renamed here; the other program renamed every second one the same way and the
// rest otherwise: each record of theirs is paired through the user's version of it.
void BM_MergeRenamedOnBothSides(benchmark::State& state)
{
    const std::vector<ListFileMerge::Entry> known = Entries(RecordCount, 0, "", false);
    std::vector<ListFileMerge::Entry> ours = Entries(RecordCount, 0, "", true);
    std::vector<ListFileMerge::Entry> theirs = Entries(RecordCount, 0, "", false);
    for (std::size_t index = 0; index < ours.size(); ++index) {
        ours[index].Text += " renamed";
        ours[index].Match += " L";
        theirs[index].Text += index % 2 == 0 ? " renamed" : " renamed there";
        theirs[index].Match += " L";
    }
    for (auto _ : state) {
        const ListFileMerge::Result result = ListFileMerge::Merge(known, ours, theirs);
        benchmark::DoNotOptimize(result.Items.data());
    }
}

// Presets put in the place of others (a Replace makes a new object): none known by identity,
// every one found by its name, as 200,000 of them would be.
void BM_FindOriginsByContent(benchmark::State& state)
{
    std::vector<ListFileMerge::Entry> known = Entries(RecordCount, 0, "", false);
    std::vector<ListFileMerge::Entry> ours = Entries(RecordCount, 1, "replaced", false);
    for (std::size_t index = 0; index < known.size(); ++index) {
        known[index].Identity = index + 1;
        ours[index].Identity = known.size() + index + 1;
    }
    for (auto _ : state) {
        ListFileMerge::FindOrigins(known, ours, ListFileMerge::Strangers::ByContent);
        benchmark::DoNotOptimize(ours.data());
    }
}

}  // namespace

BENCHMARK(BM_SaveOverAnotherProgramsLongList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SavePartParse)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SavePartWriteFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EditorRowsReset)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MergeAllNewThere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeChangesOnBothSides)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeRenamedOnBothSides)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindOriginsByContent)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orbalt::bench::Initialize(argv[0]);
    return orbalt::bench::RunRegistered(argc, argv);
}
