#pragma once

// How to use
// ----------
// Every file of the program's own (settings, presets, recent files, locations, natal records,
// layouts) is read and written whole through this store:
//
//     std::optional<QByteArray> bytes = co_await FileStore::ReadAllAsync(path);   // none: no file
//     co_await FileStore::WriteAllAsync(path, bytes);                             // atomic, queued
//     co_await FileStore::WriteAllIfUnchangedAsync(path, bytes, FileStamp::Of(read));
//                                             // only over what was read, else FileChangedMeanwhile
//
// - Reads give the whole content, or no content when the file does not exist; a file that
//   exists but cannot be opened or read is an IOError. Only a regular file is opened, for a read
//   or a write: a pipe, a device, a socket or a folder in its place is refused at once (IOError,
//   naming it), never waited on; looked at again under the file's lock and right before the new
//   content takes the name, so that what another program put there meanwhile is never replaced.
// - Writes go to a temporary file beside the target ("<name>.orbalt-save-XXXXXX"), which
//   then replaces the target in one step: a crash or a full disk mid-write leaves the old file
//   whole. What a write cut short left behind is removed at the next successful write of the
//   file. (Some files are written into instead: see below.) The folder is created when
//   missing, and synced once the new file is in place. A new file gets the mode the user's
//   umask leaves of 0666 (or its folder's default access list); a replaced one keeps its own.
//   Writes to one file run one after the other in the order they were asked for, so the last
//   one asked for wins; a failure is an IOError of that write's task. WriteAll is the blocking
//   form, for the few files written synchronously (any thread may block in it: the writes run
//   on a pool of their own). A file's name, or its whole path, near the longest the system
//   takes leaves the temporary no room: its name is then cut (FileNeighbourName), as the names
//   of every file a save makes beside its file are; a path the system would not take, or a
//   folder whose path leaves no room beside the file, is refused saying so (FilePathLimit). The
//   stamp a write gives (StartStreamedWrite) is taken from the new content's own handle while
//   the lock still guards the name.
// - One write of a file at a time, whichever of its names it goes through: each write holds
//   the file's own advisory lock (FileWriteLock) from before it looks at the file until the
//   new content is in place, so a write through another name, or by another program that
//   locks the file, waits for it (a writer that holds it for over a minute makes the write
//   fail with an IOError that says so).
// - A conditional write (WriteAllIfUnchangedAsync, for a file read, merged and written back)
//   looks at the file's content when its turn comes, while it holds the file as every write
//   does, so no other write of this program or another that locks the file can come between
//   the look and the write; and looks again right before the new content takes the file's
//   place (after it is on the disk), or, for a file written into, right before its first byte
//   goes in, for programs that write the file without a lock. When the file no longer holds
//   what `expected` stamps (another program wrote it since the caller read it), nothing is
//   written and the task throws FileChangedMeanwhile (an IOError): read the file again, merge
//   again and write again. A streamed write may be conditional too, on how the file stood
//   (FileStatusStamp), for a document too large to be read again.
// - A path that is a link, or a chain of links, is followed to the file it finally names:
//   that file is replaced, in its own folder, and the links stay links. Links in a loop are
//   refused, and so is a chain longer than the system follows. The replacement keeps the
//   file's owner, group, permission bits and access list.
// - A file that a new one could not be in every way (another user's file, or a group's that
//   the user may not give a file; a file with more than one hard link) is written into
//   instead, so that its owner, group, mode, access list and every name stay (FileOverwrite):
//   its old content is kept beside it (FileKeptCopy: "<name>.orbalt-backup-XXXXXX", with a
//   record of what it is a copy of, readable by the user and the file's owner) until the new
//   content is on the disk, and put back when the write fails. A file no longer at its name
//   when the write into it ends (another user removed it, renamed it away or put another in its
//   place meanwhile) is no save: the write fails saying so, and the file, wherever it is, gets
//   its old content back. Nor is a file that was another user's when this program last read
//   or wrote it, and is gone when a write of it comes, made anew as this user's: the write fails
//   naming whose it was (FileOwnerMemory), so its owner may make it again. When the program ended
//   meanwhile, CopyLeftByASaveCutShort and CutShortNotice name that copy, and the user's next
//   save of the file is refused until they move it; nothing else beside the file is ever
//   taken for such a copy. While such a copy stands, every failure of a write of the file
//   names it, and a write that goes through (another user's copy does not hold it) tells the
//   user, through ApplicationErrorSink, that the file it wrote over may not have been whole:
//   once written, the file is no longer the one the copy's record names. Every reader tells
//   of it too (TellOfCopyLeft), whatever the file's text.
// - A file the user may not change (the system denies them writing it, through its
//   permission bits or its access list; or it is marked read-only; or it has no write bit at
//   all, which holds for the administrator too) is never replaced, although the folder would
//   allow the rename: the write fails with an IOError naming the file and why, and the file
//   keeps its bytes. Such a file may still be read. A folder that refuses the user new files
//   or does not let them in is named in the IOError. Every IOError says why the system refused
//   ("No space left on device").
// - A file whose content cannot be used (malformed) is never overwritten: SetAside renames it
//   with a dated suffix ("Presets.json.unreadable-20260501-103000"), tells the user once through
//   ApplicationErrorSink, and the caller starts empty. What is no regular file (a pipe, say) is
//   never moved, nor is another user's file: SetAside leaves them as KeepUnchanged does, which
//   names the other user. Which file is set aside and which kept is UnusableFile's rule. When even the rename fails, the store
//   refuses every later write of that file (IOError), so its content is still not lost.
//   KeepUnchanged does that at once, for a file shared with other programs, which must stay
//   where they look for it.
//
// The async forms are called from the UI thread (they are awaited there); the blocking forms
// from any thread.

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include "base/Errors.h"
#include "services/Files/FileContent.h"
#include "services/Files/FileStamp.h"
#include "services/Files/FileStatusStamp.h"
#include "services/Mvvm/HandedFuture.h"

namespace orbalt {

class FilePieceQueue;

class FileStore {
public:
    FileStore() = delete;

    static std::optional<QByteArray> ReadAll(const QString& path);
    // ReadAll for a large document read once (the workspace): the content lies in memory taken
    // in large pages, which costs a fraction of the time of filling ordinary fresh memory.
    // The file is read to its end whatever its size was when it was opened: a file that
    // another program shortens or lengthens meanwhile gives what was read, never a fault.
    static std::optional<FileContent> ReadAllInPages(const QString& path);
    static QCoro::Task<std::optional<QByteArray>> ReadAllAsync(QString path);

    static void WriteAll(const QString& path, const QByteArray& content);
    static QCoro::Task<> WriteAllAsync(QString path, QByteArray content);
    // Writes only if the file still holds what `expected` stamps when the write's turn comes
    // (checked while the write holds the file); otherwise writes nothing and throws
    // FileChangedMeanwhile.
    static QCoro::Task<> WriteAllIfUnchangedAsync(QString path, QByteArray content, FileStamp expected);

    // Queues a write and gives its future, for callers that are not coroutines.
    static HandedFuture<FileStatusStamp> StartWrite(const QString& path, QByteArray content);
    // Queues a write whose content comes in pieces through `pieces` (see FileWriteStream). Given
    // `unlessChangedFrom` (how the file stood when the caller last read or wrote it), it writes
    // only while the file still stands so, or nothing is there, when its turn comes and right
    // before the new content takes its place; otherwise it writes nothing and fails with
    // FileChangedMeanwhile. The future gives how the file stands once written.
    static HandedFuture<FileStatusStamp> StartStreamedWrite(
        const QString& path, std::shared_ptr<FilePieceQueue> pieces,
        std::optional<FileStatusStamp> unlessChangedFrom = std::nullopt);

    // Moves an unusable file aside under a dated name and tells the user why (reason: what
    // was wrong with it). Returns the new path, or none when the file could not be moved or is
    // another user's (it is then kept as KeepUnchanged keeps it).
    static std::optional<QString> SetAside(const QString& path, const QString& reason);

    // Leaves a file that could not be read or used where it is, untouched, refuses every later
    // write of it for the rest of the run (IOError), and tells the user why (reason: what was
    // wrong with it), and whose file it is when it is another user's. For files that others
    // read too, which must not be renamed away.
    static void KeepUnchanged(const QString& path, const QString& reason);

    // The refusal a write of the path meets at once because what it leads to (its links
    // followed) is no regular file: a pipe, a socket, a folder, a device. For a caller about to
    // ask the user whether to save over the file: what no save replaces is named before any
    // question. None for a file, or when nothing is there.
    static std::optional<IOError> NoFileRefusal(const QString& path);

    // The copy of the file's old content that a save cut short (the program ended while it
    // wrote into the file) left beside the file the path leads to; none when there is none.
    // For a file that cannot be read: the user is told where its last whole content is.
    static std::optional<QString> CopyLeftByASaveCutShort(const QString& path);
    // The same told as a sentence for the user, which says whose the copy is when another
    // user's save made it (and that they must put it back when the user may not read it), and
    // only that a copy is there when its record cannot tell more; none when there is no such copy.
    static std::optional<QString> CutShortNotice(const QString& path);
    // `text` (why a file could not be read, used or saved), then CutShortNotice on a line of its
    // own when there is such a copy: every failure that leaves such a file as it is says where.
    static QString WithCopyLeft(const QString& path, const QString& text);
    // For every reader that could read and use a file: when a save cut short left such a copy
    // beside it, tells the user through ApplicationErrorSink that the file may not be whole and
    // where the copy is, and gives true. Whatever the file's text, a save cut short may have left
    // it new at its head and old at its tail, and a text that still parses shows nothing of that.
    // (A reader that could not use the file tells it in its failure, through WithCopyLeft.)
    static bool TellOfCopyLeft(const QString& path);
    // The title of what the user is told of such a copy.
    static QString SaveCutShortTitle() { return QStringLiteral("Save Cut Short"); }

    // Test seam: called after the temporary file is complete and before it replaces the
    // target (before a conditional write looks at the file again). A hook that throws abandons
    // the write as a crash at that moment would. For a file written into, called once the new
    // content is in it, before the old content's copy goes; a hook that throws then has the old
    // content put back.
    static void SetBeforeReplaceHookForTesting(std::function<void(const QString& path)> hook);
    // Test seam: called at the steps of a write where the program could end: "waiting" (each
    // time the write finds the file's lock held by another writer), and for a file written
    // into, "copying" (part of the old content copied), "kept" (the copy whole and recorded,
    // before a conditional write looks at the file again), "written" (the new content final,
    // the copy and its record not yet undone) and "unrecorded" (the new content final, the
    // copy's record gone, the copy not yet); for a file replaced, "placed" (the new
    // file at the name, the folder not yet synced).
    // A hook that throws EndedForTesting leaves everything as the program's end would.
    static void SetStepHookForTesting(std::function<void(const QString& path, const char* step)> hook);
    struct EndedForTesting {};

    // Test seam: called by ReadAll and ReadAllInPages once the file is open (and, in
    // ReadAllInPages, its size taken), before its content is read.
    static void SetBeforeReadHookForTesting(std::function<void(const QString& path)> hook);

    // What the status bar says while a save waits for another program to finish writing the
    // file (it holds the file's lock, or left the file half written): "Waiting for" the file's
    // name.
    static QString WaitingForAnotherWriter(const QString& path);

    // Waits up to msecs for every queued write to end; true when none is left. For a caller
    // about to remove the folder the writes go to (a test's sandbox).
    static bool WaitForWrites(int msecs);

private:
    static HandedFuture<FileStatusStamp> Enqueue(const QString& path, QByteArray content,
                                                 std::shared_ptr<FilePieceQueue> pieces,
                                                 std::optional<FileStamp> expected,
                                                 std::optional<FileStatusStamp> expectedStatus);
};

}  // namespace orbalt
