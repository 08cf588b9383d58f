#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QString>
#include <QVariant>

#include "base/Errors.h"
#include "natal_locations/SharedListFile.h"
#include "services/Files/FileStamp.h"
#include "services/Files/ListFileMerge.h"
#include "services/Collections/ObservableCollection.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/ShownText.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

// What the locations and the natal-records services share: one list of records that lives in
// memory once loaded, and its file in the shared folder. `Format` reads and writes the file's
// text (SharedListJson over the record's converter).
//
// The list object is created once and never replaced, so that the views and view models that
// show it stay bound to it; it changes on the UI thread only, through the one load and Assign.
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
    // changed only after the whole file has been read.
    QCoro::Task<> LoadAsync()
    {
        if (loadStarted_)
            co_return;
        loadStarted_ = true;
        QString failure;
        try {
            const std::optional<QByteArray> content = co_await file_.ReadAsync();
            std::vector<Record> records;
            if (content)
                records = Parse(*content);
            stamp_ = FileStamp::Of(content);
            known_ = KnownOf(records);
            if (!records.empty())
                items_.ResetTo(std::move(records));
            co_return;
        } catch (...) {
            failure = ApplicationErrorSink::Describe(std::current_exception());
        }
        loadFailed_ = true;
        file_.KeepUnchanged(failure);
    }

    // Writes the whole list. Other programs write this file too: when one did since this list
    // read or last wrote it, its records are taken in beside these (see ListFileMerge), the
    // list shows the result, and the returned notice, naming the file, tells the user what was
    // taken in; it is empty when there is nothing to tell. A value that cannot be stored fails
    // the task before the file is touched, and so does a file another program left unreadable;
    // a failed write leaves the old file whole; a file that could not be loaded is not written
    // (IOError). The list is not changed by a save that fails.
    QCoro::Task<QString> SaveAsync()
    {
        std::vector<Record> records = items_.Items();
        std::string text = Format::Write(records);
        QString notice;
        bool merged = false;
        if (!loadFailed_) {
            const std::optional<QByteArray> current = co_await file_.ReadAsync();
            // A file emptied or removed meanwhile holds nothing to keep.
            if (current && FileStamp::Of(current) != stamp_) {
                std::vector<Record> theirs = ParseChanged(*current);
                ListFileMerge::Result<Record> merge = ListFileMerge::Merge(
                    known_, records, theirs, [](const Record& record) { return Format::WriteOne(record); },
                    [](const Record& record) { return QString::fromStdString(record.Name()); });
                std::stable_sort(merge.Items.begin(), merge.Items.end(),
                                 [](const Record& left, const Record& right) { return left.CompareTo(&right) < 0; });
                records = std::move(merge.Items);
                text = Format::Write(records);
                notice = ListFileMerge::Notice(file_.Path(), merge.Notes);
                merged = true;
            }
        }
        const QByteArray content = QByteArray::fromStdString(text);
        co_await file_.WriteAsync(content);
        stamp_ = FileStamp::Of(content);
        known_ = KnownOf(records);
        if (merged)
            items_.ResetTo(std::move(records));
        co_return notice;
    }

    // Replaces the list's content; the records are stored as given.
    void Assign(std::vector<Record> records) { items_.ResetTo(std::move(records)); }

private:
    // The records of the file's text, each with its time zone; none for the JSON null.
    std::vector<Record> Parse(const QByteArray& content) const
    {
        std::optional<std::vector<Record>> records =
            Format::Read(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
        if (!records)
            return {};
        for (auto& record : *records)
            if (record.TimeZoneId().empty())
                record.LookUpTimeZoneId(lookup_->ZoneIdOf(record.Latitude(), record.Longitude()));
        return std::move(*records);
    }

    // Parse for the text another program wrote: what cannot be read is kept from being
    // overwritten by failing the save.
    std::vector<Record> ParseChanged(const QByteArray& content) const
    {
        try {
            return Parse(content);
        } catch (...) {
            throw IOError("Another program changed the file '" + QDir::toNativeSeparators(file_.Path()).toStdString() +
                          "' after this program read it, and its content cannot be read, so it was left as it is: " +
                          ApplicationErrorSink::Describe(std::current_exception()).toStdString());
        }
    }

    static std::vector<ListFileMerge::Known> KnownOf(const std::vector<Record>& records)
    {
        std::vector<ListFileMerge::Known> known;
        for (const Record& record : records)
            known.push_back({Format::WriteOne(record), QString::fromStdString(record.Name())});
        return known;
    }

    SharedListFile file_;
    std::shared_ptr<const ITimeZoneLookup> lookup_;
    ObservableCollection<Record> items_;
    bool loadStarted_ = false;
    bool loadFailed_ = false;
    // What the file held when this list last read or wrote it.
    FileStamp stamp_;
    std::vector<ListFileMerge::Known> known_;
};

}  // namespace orbalt
