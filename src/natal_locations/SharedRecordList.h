#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

#include "natal_locations/RecordIdentity.h"
#include "natal_locations/SharedListFile.h"
#include "services/Collections/ObservableCollection.h"
#include "services/Files/FileStore.h"
#include "services/Files/ListFileMerge.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "services/Mvvm/SavesUnderway.h"
#include "base/TextExcerpt.h"
#include "services/ShownText.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

// What the locations and the natal-records services share: one list of records that lives in
// memory once loaded, and its file in the shared folder. `Format` reads and writes the file's
// text (SharedListJson over the record's converter).
//
// The list object is created once and never replaced, so that the views and view models that
// show it stay bound to it; it changes on the UI thread only, through the one load, Assign and
// a save. Each record carries its identity in the list (ListIdentity, given here to a record
// that has none), which a save merges by: a record renamed in an editor is the same record.
// Reading, writing and merging the records run off the UI thread.
template <typename Record, typename Format>
class SharedRecordList {
public:
    SharedRecordList(const QString& folder, const QString& fileName, std::shared_ptr<const ITimeZoneLookup> lookup)
        : file_(folder, fileName), lookup_(std::move(lookup))
    {
        // A picker shows each record by its name, of which a long one only the part shown is
        // converted.
        items_.SetDisplayText([](const Record& record) { return QVariant(ShownText::Bounded(record.Name())); });
    }

    ObservableCollection<Record>& Items() { return items_; }
    const QString& Path() const { return file_.Path(); }

    // Fills the list from the file once per run. A missing or empty file, or the JSON null,
    // leaves the list empty. Records without a time zone take the zone of their coordinates.
    // A load that fails in any way (a file that cannot be read, text that is not such a list,
    // a zone that cannot be looked up) leaves the list empty and the file untouched, and keeps
    // every later save of this run from replacing it; the user is told once. The list is
    // changed only after the whole file has been read. Where a save cut short left a copy of
    // the file's old content beside it, the user is told where, whether the list loads or not.
    QCoro::Task<> LoadAsync()
    {
        if (loadStarted_)
            co_return;
        loadStarted_ = true;
        QString failure;
        UnusableFile::Fault fault = UnusableFile::Fault::Read;
        try {
            QCoro::Task<std::optional<QByteArray>> reading = file_.Stamped().ReadAsync();
            const std::optional<QByteArray> content = co_await std::move(reading);
            fault = UnusableFile::Fault::Content;
            auto read = [content, lookup = lookup_, path = file_.Path()] {
                std::optional<std::vector<Record>> records;
                if (content)
                    records = Parse(*content, *lookup);
                auto written = std::make_shared<Written>(Written::Of(records ? std::move(*records) : std::vector<Record>()));
                // A list that reads may still be a save cut short, new at its head and old at its tail.
                FileStore::TellOfCopyLeft(path);
                return written;
            };
            QCoro::Task<std::shared_ptr<Written>> reader = HandedBack::Await(Background::Run(read));
            const std::shared_ptr<Written> loaded = co_await std::move(reader);
            known_ = loaded->Known;
            if (!loaded->Records.empty())
                items_.ResetTo(std::move(loaded->Records));
            co_return;
        } catch (...) {
            failure = ApplicationErrorSink::Describe(std::current_exception());
        }
        loadFailed_ = true;
        file_.KeepUnchanged(fault, failure);
    }

    // Writes the whole list. Other programs write this file too: when one did since this list
    // read or last wrote it, its records are taken in beside these (see ListFileMerge), the
    // list shows the result, and the returned notice, naming the file, tells the user what was
    // taken in; it is empty when there is nothing to tell. A file another program left holding
    // the JSON null, left empty or removed holds no list: these records are written, and the
    // notice says so. A value that cannot be stored
    // fails the task before the file is touched, and so does a file another program left
    // unreadable; a failed write leaves the old file whole; a file that could not be loaded is
    // not written (IOError). The list is not changed by a save that fails.
    QCoro::Task<QString> SaveAsync()
    {
        // Closing the program waits for this write, names it, and offers to close without it.
        SavesUnderway::Hold underway(file_.Path());
        // The texts of 200,000 records, and their merge, would hold the window for seconds.
        auto prepare = [records = items_.Items()]() mutable {
            return std::make_shared<const Written>(Written::Of(std::move(records)));
        };
        QCoro::Task<std::shared_ptr<const Written>> preparing = HandedBack::Await(Background::Run(prepare));
        const std::shared_ptr<const Written> ours = co_await std::move(preparing);
        if (loadFailed_) {
            // Refused by the file store, which keeps the file as it is.
            co_await FileStore::WriteAllAsync(file_.Path(), ours->Content);
            co_return QString();
        }
        auto merge = [ours, known = known_, lookup = lookup_,
                      path = file_.Path()](QByteArray current) -> QCoro::Task<std::optional<MergedList>> {
            auto work = [ours, known, lookup, path, current = std::move(current)] {
                return Merged(*known, *ours, current, *lookup, path);
            };
            QCoro::Task<std::shared_ptr<Written>> merging = HandedBack::Await(Background::Run(work));
            const std::shared_ptr<Written> list = co_await std::move(merging);
            if (!list)
                co_return std::nullopt;
            co_return MergedList{list->Content, list};
        };
        QCoro::Task<std::optional<MergedList>> writing = file_.Stamped().WriteAsync<MergedList>(ours->Content, merge);
        const std::optional<MergedList> merged = co_await std::move(writing);
        if (!merged) {
            known_ = ours->Known;
            if (ours->IdentitiesGiven)
                items_.ResetTo(ours->Records);
            // Empty, unless these records went over a file another program emptied or removed.
            co_return file_.Stamped().ReplacedNotice();
        }
        known_ = merged->List->Known;
        items_.ResetTo(std::move(merged->List->Records));
        co_return merged->List->Notice;
    }

    // Replaces the list's content; the records are stored as given.
    void Assign(std::vector<Record> records) { items_.ResetTo(std::move(records)); }

private:
    // The records as this list last read or wrote them, as the merge compares them, with their
    // identities.
    struct Snapshot {
        std::vector<ListFileMerge::Entry> Entries;
    };

    // A list as it is written: its records, their texts, the file's content.
    struct Written {
        std::vector<Record> Records;
        std::shared_ptr<const Snapshot> Known;
        QByteArray Content;
        // Whether a record had to be given an identity (it had none, or another's).
        bool IdentitiesGiven = false;
        // For each record, whether it came without an identity (not through an editor).
        std::vector<bool> Unidentified;
        // For a merged list: what the user is told.
        QString Notice;

        // A value that cannot be stored is a JsonError.
        static Written Of(std::vector<Record> records)
        {
            Written written;
            auto known = std::make_shared<Snapshot>();
            std::unordered_set<std::uint64_t> seen;
            seen.reserve(records.size());
            std::vector<std::string> texts;
            texts.reserve(records.size());
            known->Entries.reserve(records.size());
            for (Record& record : records) {
                const bool unidentified = record.ListIdentity() == 0;
                if (unidentified || !seen.insert(record.ListIdentity()).second) {
                    record.SetListIdentity(RecordIdentity::New());
                    seen.insert(record.ListIdentity());
                    written.IdentitiesGiven = true;
                }
                written.Unidentified.push_back(unidentified);
                texts.push_back(Format::WriteOne(record));
                known->Entries.push_back(EntryOf(record, texts.back()));
            }
            written.Content = QByteArray::fromStdString(Format::Join(texts));
            written.Records = std::move(records);
            written.Known = std::move(known);
            return written;
        }
    };

    // A merged list as the StampedFile writes it.
    struct MergedList {
        QByteArray Content;
        std::shared_ptr<Written> List;
    };

    static ListFileMerge::Entry EntryOf(const Record& record, std::string text)
    {
        return {std::move(text), record.Name(), TextExcerpt::Of(record.Name()), -1, record.ListIdentity()};
    }

    // The records of the file's text, each with its time zone; none for the JSON null.
    static std::optional<std::vector<Record>> Parse(const QByteArray& content, const ITimeZoneLookup& lookup)
    {
        std::optional<std::vector<Record>> records =
            Format::Read(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
        if (records)
            for (auto& record : *records)
                if (record.TimeZoneId().empty())
                    record.LookUpTimeZoneId(lookup.ZoneIdOf(record.Latitude(), record.Longitude()));
        return records;
    }

    // The list saved here merged with what another program wrote (`current`), in name order;
    // none when that holds no list.
    static std::shared_ptr<Written> Merged(const Snapshot& known, const Written& ours, const QByteArray& current,
                                         const ITimeZoneLookup& lookup, const QString& path)
    {
        std::optional<std::vector<Record>> theirs = Parse(current, lookup);
        if (!theirs)
            return nullptr;
        // A record is the known one of its identity; one given without an identity (not through
        // an editor) is the known record left over with the same text, or else the same name.
        std::vector<ListFileMerge::Entry> mine = ours.Known->Entries;
        for (std::size_t index = 0; index < mine.size(); ++index)
            if (ours.Unidentified[index])
                mine[index].Identity = 0;
        ListFileMerge::FindOrigins(known.Entries, mine, ListFileMerge::Strangers::Added,
                                   ListFileMerge::Compare::ByJsonValue);
        std::vector<ListFileMerge::Entry> other;
        other.reserve(theirs->size());
        for (const Record& record : *theirs)
            other.push_back(EntryOf(record, Format::WriteOne(record)));

        const ListFileMerge::Result merge =
            ListFileMerge::Merge(known.Entries, mine, other, ListFileMerge::Compare::ByJsonValue);

        std::vector<std::size_t> order(merge.Items.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        auto recordOf = [&](const ListFileMerge::Pick& pick) -> const Record& {
            return pick.There ? (*theirs)[pick.Index] : ours.Records[pick.Index];
        };
        std::stable_sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
            return recordOf(merge.Items[left]).CompareTo(&recordOf(merge.Items[right])) < 0;
        });
        auto merged = std::make_shared<Written>();
        Written& written = *merged;
        auto result = std::make_shared<Snapshot>();
        std::vector<std::string> texts;
        texts.reserve(order.size());
        result->Entries.reserve(order.size());
        written.Records.reserve(order.size());
        for (const std::size_t index : order) {
            const ListFileMerge::Pick& pick = merge.Items[index];
            ListFileMerge::Entry entry = (pick.There ? other : ours.Known->Entries)[pick.Index];
            entry.Origin = -1;
            Record record = recordOf(pick);
            if (pick.There)
                record.SetListIdentity(RecordIdentity::New());
            texts.push_back(entry.Text);
            entry.Identity = record.ListIdentity();
            result->Entries.push_back(std::move(entry));
            written.Records.push_back(std::move(record));
        }
        written.Content = QByteArray::fromStdString(Format::Join(texts));
        written.Known = std::move(result);
        written.Notice = ListFileMerge::Notice(path, merge.Notes);
        return merged;
    }

    SharedListFile file_;
    std::shared_ptr<const ITimeZoneLookup> lookup_;
    ObservableCollection<Record> items_;
    bool loadStarted_ = false;
    bool loadFailed_ = false;
    std::shared_ptr<const Snapshot> known_ = std::make_shared<Snapshot>();
};

}  // namespace orbalt
