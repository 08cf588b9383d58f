#pragma once

// The copy of a file's old content that a write into the file keeps beside it until the new
// content is on the disk (see FileOverwrite):
//
//     FileKeptCopy copy;
//     if (std::optional<QString> why = copy.Make(target, handle, step)) ...   // not made: do not write
//     ... write into the file; on failure put copy.Handle()'s content back ...
//     if (std::optional<QString> why = copy.Discard()) ...                   // the save is whole
//
//     std::optional<FileKeptCopy::Found> left = FileKeptCopy::Find(target);  // a save cut short
//
// The copy is made under a name only this save could have made ("<name>.orbalt-copying-XXXXXX",
// created anew, never an entry that was there), and takes the name it is known by
// ("<name>.orbalt-backup-XXXXXX") once it is whole on the disk and its record is
// ("<name>.orbalt-backup-XXXXXX.record", see FileKeptCopyRecord): which file it is a copy of,
// the mark this save leaves on that file before it writes, and which file the copy is. (A
// file name too long to leave room for these is cut, see FileNeighbourName.) A copy
// counts as left by a save cut short only through such a record, made by someone who could
// write the file, that still ties it to the file: the file has not been saved whole since,
// whatever file numbers the system handed out again. A name another user created (a link, a
// pipe, a file of theirs) is never followed, opened for long, or named. The copy of another
// user's file is readable by that file's owner too, where the file system keeps access lists.
//
// A copy whose record cannot be read (overwritten, emptied, not a file, not readable by the
// user) is never removed: it may hold the only whole content of the file, so it is named too, as
// a copy whose standing cannot be told, while its maker could write the file. So is a copy whose
// record is not its maker's, whatever it holds: another user put it there (the file's owner may
// replace a record they may not write). Only a record a whole save marked finished, the copy's
// maker's own, lets a copy go.

#include <functional>
#include <optional>

#include <QString>

namespace orbalt {

class FileKeptCopy {
public:
    // A copy that a save cut short left, and the user whose save made it.
    struct Found {
        QString Path;
        // Whether its record shows that it holds what the file held before a save that was cut
        // short, and that the file has not been saved whole since. Otherwise the copy is only
        // known to be there: its record cannot be read, or is of a form that cannot tell.
        bool Confirmed = true;
        // The user whose save made it: their id and name, and whether it is this program's user.
        unsigned Owner = 0;
        QString OwnerName;
        bool Own = false;
        // Whether this program's user may read it.
        bool Readable = false;
    };

    FileKeptCopy() = default;
    ~FileKeptCopy();
    FileKeptCopy(const FileKeptCopy&) = delete;
    FileKeptCopy& operator=(const FileKeptCopy&) = delete;

    // Copies what the open `file` (which is `target`) holds. `step` is told "copying" once part
    // of it is copied and "kept" once the copy and its record are on the disk. Gives why the
    // copy could not be made (nothing of it is left then), or none.
    std::optional<QString> Make(const QString& target, int file, const std::function<void(const char*)>& step);

    // The copy, open, for putting its content back.
    int Handle() const { return copy_; }
    const QString& Path() const { return path_; }

    // Takes the mark off the file, then marks the record finished and removes it, then removes
    // the copy. Gives why the record could not be undone for good (the copy may then still be
    // taken for one left by a save cut short), or none.
    std::optional<QString> Discard(const std::function<void(const char*)>& step);

    // The copy left by a save of `target` cut short; none when there is none. Of several, the
    // user's own comes first, then one the record confirms, then the one recorded last.
    static std::optional<Found> Find(const QString& target);

    // Removes what this user's saves of `target` left that tells of nothing: a copy never
    // completed, a record marked finished and its copy, a copy whose record is gone, a record
    // whose copy is gone.
    static void RemoveOwnLeftovers(const QString& target);

private:
    // Marks the record finished on the disk, then removes it; gives why it could not be made
    // to tell of nothing, or none.
    std::optional<QString> Unrecord();

    int file_ = -1;
    int copy_ = -1;
    int record_ = -1;
    QString path_;
    QString recordPath_;
    QByteArray mark_;
};

}  // namespace orbalt
