#pragma once

// How to use
// ----------
// A file that this program reads once and writes back whole while other programs write it too
// (the shared lists, the preset files, the default settings) is read and saved through one
// StampedFile, which remembers what the file held when it was last read or written here:
//
//     std::optional<QByteArray> content = co_await file.ReadAsync();          // none: no file
//     ...
//     auto merge = [&](QByteArray current) -> QCoro::Task<std::optional<Merged>> { ... };
//     std::optional<Merged> merged = co_await file.WriteAsync<Merged>(ours, merge);
//
// A save reads the file again. When another program wrote it meanwhile (its stamp is not the
// one remembered), `merge` is given what it holds now and gives the merged content to write
// (Merged::Content, a QByteArray, beside whatever else the caller needs: the notice, the merged
// list), or none when that content holds nothing to keep (the JSON null): then `ours` is
// written. The write happens only while the file still holds what was merged (checked under the
// file's write lock, right before it); when yet another write came in between, the file is read
// and merged again, a few times at most, so that nothing written meanwhile is overwritten
// unseen. `merge` may be called more than once: only the Merged returned belongs to what was
// written. A content that cannot be merged (merge throws) fails the save, and the file is left
// as it is; so does a write that fails.

#include <exception>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include "base/Errors.h"
#include "services/Files/FileStamp.h"
#include "services/Mvvm/ApplicationErrorSink.h"

namespace orbalt {

class StampedFile {
public:
    // How often a save reads and merges again when the file keeps changing under it.
    static constexpr int Attempts = 5;

    explicit StampedFile(QString path) : path_(std::move(path)) {}

    const QString& Path() const { return path_; }

    // The content as it is now: none for a missing or empty file; a file that cannot be read is
    // an IOError. What was read is what the next save compares the file with.
    QCoro::Task<std::optional<QByteArray>> ReadAsync();
    // Takes content read otherwise (a blocking read) as what the file held.
    void StampAs(const std::optional<QByteArray>& content) { stamp_ = FileStamp::Of(content); }

    template <typename Merged, typename Merge>
    QCoro::Task<std::optional<Merged>> WriteAsync(QByteArray ours, Merge merge)
    {
        for (int attempt = 1;; ++attempt) {
            QCoro::Task<std::optional<QByteArray>> reading = ReadNowAsync(path_);
            const std::optional<QByteArray> current = co_await std::move(reading);
            const FileStamp now = FileStamp::Of(current);
            std::optional<Merged> merged;
            // A file emptied or removed meanwhile holds nothing to keep.
            if (current && now != stamp_) {
                bool failed = false;
                QString failure;
                try {
                    QCoro::Task<std::optional<Merged>> merging = merge(*current);
                    merged = co_await std::move(merging);
                } catch (...) {
                    failed = true;
                    failure = ApplicationErrorSink::Describe(std::current_exception());
                }
                if (failed)
                    throw Unreadable(path_, failure);
            }
            const QByteArray content = merged ? merged->Content : ours;
            QCoro::Task<bool> writing = WriteIfUnchangedAsync(path_, content, now);
            if (co_await std::move(writing)) {
                stamp_ = FileStamp::Of(content);
                co_return merged;
            }
            if (attempt == Attempts)
                throw KeptChanging(path_);
        }
    }

    // The first sentence of what a save that took in another program's changes tells the user.
    static QString ChangedNotice(const QString& path);

private:
    static QCoro::Task<std::optional<QByteArray>> ReadNowAsync(QString path);
    // False, with nothing written, when the file no longer holds what `expected` stamps.
    static QCoro::Task<bool> WriteIfUnchangedAsync(QString path, QByteArray content, FileStamp expected);
    static IOError Unreadable(const QString& path, const QString& reason);
    static IOError KeptChanging(const QString& path);

    QString path_;
    // What the file held when it was last read or written here.
    FileStamp stamp_;
};

}  // namespace orbalt
