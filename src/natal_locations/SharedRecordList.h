#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

#include "natal_locations/SharedListFile.h"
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
            if (!content)
                co_return;
            std::optional<std::vector<Record>> records =
                Format::Read(std::string_view(content->constData(), static_cast<std::size_t>(content->size())));
            if (!records)
                co_return;
            for (auto& record : *records)
                if (record.TimeZoneId().empty())
                    record.LookUpTimeZoneId(lookup_->ZoneIdOf(record.Latitude(), record.Longitude()));
            items_.ResetTo(std::move(*records));
            co_return;
        } catch (...) {
            failure = ApplicationErrorSink::Describe(std::current_exception());
        }
        file_.KeepUnchanged(failure);
    }

    // Writes the whole list. A value that cannot be stored fails the task before the file is
    // touched; a failed write leaves the old file whole; a file that could not be loaded is
    // not written (IOError). The list is not changed either way.
    QCoro::Task<> SaveAsync()
    {
        const std::string text = Format::Write(items_.Items());
        co_await file_.WriteAsync(QByteArray::fromStdString(text));
    }

    // Replaces the list's content; the records are stored as given.
    void Assign(std::vector<Record> records) { items_.ResetTo(std::move(records)); }

private:
    SharedListFile file_;
    std::shared_ptr<const ITimeZoneLookup> lookup_;
    ObservableCollection<Record> items_;
    bool loadStarted_ = false;
};

}  // namespace orbalt
