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
// file's write lock, and again right before the new content takes its place); when yet another
// write came in between, the file is read and merged again, a few times at most, so that nothing
// written meanwhile is overwritten unseen. A file has three states, missing, empty and holding
// content (FileStamp): one first met missing that another program made meanwhile is a change
// like any other. Other programs write these files in place, without a lock: a file met empty,
// or with a content that cannot be merged (merge throws), may be one such write half done (a
// sibling truncates, then stalls before it writes), so it is read again every moment for about
// two seconds, the status bar saying which file the save waits for (WaitsUnderway), before it
// counts as emptied (ours is written) or as unreadable (the save fails and the file is left as
// it is, the failure naming the copy of its whole old content that a save cut short left beside
// it). When ours is written over a file another program left holding nothing to keep (emptied,
// null, or removed), ReplacedNotice says so, naming the file: nothing is replaced in silence. A
// file that was another user's and is gone at the save fails it (see FileStore): it is not made
// anew as this user's. `merge` may be called more than once: only the Merged returned belongs to
// what was written. A write that fails fails the save.

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include "base/Errors.h"
#include "services/Files/FileStamp.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/WaitsUnderway.h"

namespace orbalt {

class StampedFile {
public:
    // How often a save reads and merges again when the file keeps changing under it.
    static constexpr int Attempts = 5;
    // How long a save waits for a file met empty or unmergeable to be written whole, how long
    // between two looks, and how often it looks: far longer than another program takes to write
    // such a file, also one that stalls between truncating it and writing it.
    static constexpr std::chrono::milliseconds SettleFor{2000};
    static constexpr std::chrono::milliseconds SettleDelay{50};
    static constexpr int SettleLooks = static_cast<int>(SettleFor / SettleDelay) + 1;

    explicit StampedFile(QString path) : path_(std::move(path)) {}

    const QString& Path() const { return path_; }

    // The content as it is now: none for a missing or empty file; a file that cannot be read is
    // an IOError. What was read (missing, empty, or the content) is what the next save compares
    // the file with.
    QCoro::Task<std::optional<QByteArray>> ReadAsync();
    // Takes content read otherwise (a blocking read) as what the file held.
    void StampAs(const std::optional<QByteArray>& content) { stamp_ = FileStamp::Of(content); }

    template <typename Merged, typename Merge>
    QCoro::Task<std::optional<Merged>> WriteAsync(QByteArray ours, Merge merge)
    {
        replacedNotice_.clear();
        for (int attempt = 1;; ++attempt) {
            FileStamp now;
            std::optional<Merged> merged;
            Found found = Found::Content;
            // Said in the status bar while the save waits for the file to be written whole.
            std::optional<WaitsUnderway::Wait> settling;
            for (int look = 1;; ++look) {
                QCoro::Task<std::optional<QByteArray>> reading = ReadNowAsync(path_);
                const std::optional<QByteArray> current = co_await std::move(reading);
                now = FileStamp::Of(current);
                found = !current ? Found::Removed : current->isEmpty() ? Found::Empty : Found::Content;
                // A file removed meanwhile holds nothing to keep.
                if (now == stamp_ || !current)
                    break;
                bool failed = false;
                QString failure;
                if (!current->isEmpty()) {
                    try {
                        QCoro::Task<std::optional<Merged>> merging = merge(*current);
                        merged = co_await std::move(merging);
                    } catch (...) {
                        failed = true;
                        failure = ApplicationErrorSink::Describe(std::current_exception());
                    }
                    if (!failed)
                        break;
                }
                if (look >= SettleLooksNow()) {
                    if (failed)
                        throw Unreadable(path_, failure);
                    // Emptied for good: nothing to keep.
                    break;
                }
                if (!settling)
                    settling.emplace(FileStore::WaitingForAnotherWriter(path_));
                QCoro::Task<> pause = SettleAsync(path_);
                co_await std::move(pause);
            }
            settling.reset();
            const QByteArray content = merged ? merged->Content : ours;
            QCoro::Task<bool> writing = WriteIfUnchangedAsync(path_, content, now);
            if (co_await std::move(writing)) {
                // Ours went over what another program left: emptied, null, or no file.
                if (!merged && now != stamp_)
                    replacedNotice_ = ReplacedText(path_, found);
                stamp_ = FileStamp::Of(content);
                co_return merged;
            }
            if (attempt == Attempts)
                throw KeptChanging(path_);
        }
    }

    // The first sentence of what a save that took in another program's changes tells the user.
    static QString ChangedNotice(const QString& path);
    // What the last WriteAsync that wrote ours (it gave none) tells the user when another program
    // had left the file holding nothing to keep: removed, empty, or null. Empty otherwise.
    const QString& ReplacedNotice() const { return replacedNotice_; }

    // Test seam: called each time a save waits to read again a file it met empty or could not
    // merge, before the wait.
    static void SetSettleHookForTesting(std::function<void(const QString& path)> hook);
    // Test seam: how often a save looks at a file met empty before it counts as emptied for
    // good (0: SettleLooks again), so that a test of that end need not wait two seconds.
    static void SetSettleLooksForTesting(int looks);

private:
    // What a save found in the file it wrote ours over; Content: a content merge gave none for.
    enum class Found { Content, Empty, Removed };

    // The content as it is now, an empty file as empty; none for a missing file.
    static QCoro::Task<std::optional<QByteArray>> ReadNowAsync(QString path);
    // Waits a moment for another program to finish writing the file.
    static QCoro::Task<> SettleAsync(QString path);
    static int SettleLooksNow();
    // False, with nothing written, when the file no longer holds what `expected` stamps.
    static QCoro::Task<bool> WriteIfUnchangedAsync(QString path, QByteArray content, FileStamp expected);
    static IOError Unreadable(const QString& path, const QString& reason);
    static QString ReplacedText(const QString& path, Found found);
    static IOError KeptChanging(const QString& path);

    QString path_;
    // What the file held when it was last read or written here.
    FileStamp stamp_;
    QString replacedNotice_;
};

}  // namespace orbalt
