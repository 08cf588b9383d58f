#pragma once

// The record a kept copy of a file's old content has beside it (FileKeptCopy), and what it
// ties the copy to:
//
//     Orbalt kept copy 2
//     file <device> <number> <birth: seconds.nanoseconds, or -> <generation, or ->
//     mark <the save's mark, or ->
//     copy <device> <number> <size>
//
// A device and a file number name a file only while it lives: the system hands a freed number
// to the next file made, at once on ext4. So the record keeps what tells the file from every
// later one of that number where the file system keeps it (its birth time, its generation),
// and the mark of the save that made the copy: a save into a file first puts a mark of its
// own on the file (an extended attribute), so the file carries that mark only while no later
// save has written into it, and a file put in its place carries none. A record ties its copy
// to the file only while all of that still holds.
//
// Records of the first form ("Orbalt kept copy 1": device and number alone) are still read;
// they cannot tell whether the file was saved whole since. A save that ended whole leaves
// "Orbalt kept copy done" in its record before it removes it: only that lets a later save
// remove a copy (an empty record may be one emptied by anyone).

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

namespace orbalt {

class FileKeptCopyRecord {
public:
    // How a file stands: which file it is of all that had its device and number, and the mark
    // the last save into it left. What the file system does not tell is none, and is then
    // not compared.
    struct FileTie {
        struct Birth {
            std::int64_t Seconds = 0;
            std::uint32_t Nanoseconds = 0;
            bool operator==(const Birth&) const = default;
        };
        std::uint64_t Device = 0;
        std::uint64_t Number = 0;
        std::optional<Birth> Born;
        std::optional<std::uint32_t> Generation;
        // Empty when the file carries no mark; none when it could not be looked at.
        std::optional<QByteArray> Mark;
    };

    enum class Form { First, Second };

    // What stands at a record's name. Only Finished tells that the copy beside it may go;
    // whatever else is there where a copy stands may hold the only whole content's tie.
    enum class Kind {
        // Nothing.
        None,
        // The record of a save that ended whole (its copy is no longer needed).
        Finished,
        // An empty file: a record emptied by someone, or never written (this program writes
        // its record whole before the copy takes the name beside it).
        Empty,
        // No regular file (a folder, a pipe, a link).
        NotAFile,
        // A file that holds something, but no record that can be read (overwritten, say), or
        // one the user may not read.
        Unreadable,
        Read,
    };
    struct Reading;

    // How the file stands that `handle` has open (or, for a handle of -1, that `path` names:
    // then without what only an open file tells). None when it cannot be looked at.
    static std::optional<FileTie> TieOf(int handle, const QString& path);

    // Puts a new mark on the file open at `handle` for a save about to write into it, on the
    // disk, and sets `mark` to it; to an empty one where the file system keeps no marks.
    // Gives why it could not, or none.
    static std::optional<QString> PutMark(int handle, QByteArray& mark);
    // Takes the mark away again, where it is still `mark`. A mark left behind ties no record
    // that is gone, so this may fail without harm.
    static void RemoveMark(int handle, const QByteArray& mark);

    // The record at `path`, read without following a link or waiting on a pipe.
    static Reading Read(const QString& path);

    // The record's text (of the second form).
    QByteArray Text() const;
    // What a record holds once the save it belongs to ended whole.
    static QByteArray FinishedText();

    // Whether the file is still the one the record names. Enough for a record of the second
    // form to tie its copy to the file; a record of the first form tells no more than that
    // a file of that device and number is there.
    bool Names(const FileTie& now) const;

    Form Version = Form::Second;
    FileTie File;
    std::uint64_t CopyDevice = 0;
    std::uint64_t CopyNumber = 0;
    std::int64_t CopySize = 0;
};

struct FileKeptCopyRecord::Reading {
    Kind What = Kind::None;
    // For all but None: the user it belongs to, and when it was last written.
    unsigned Owner = 0;
    std::int64_t WrittenNanoseconds = 0;
    // For Read.
    std::optional<FileKeptCopyRecord> Record;
};

}  // namespace orbalt
