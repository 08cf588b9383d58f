#pragma once

// The names of the files a save makes beside the file it saves (its new content, the copy of
// its old content and that copy's record, a file set aside), which the system must take
// whenever it took the file's own path:
//
//     const std::optional<QString> stem = FileNeighbourName::Stem(target, 19);   // room for ".orbalt-save-XXXXXX"
//     if (!stem) ... refuse with FileNeighbourName::NoRoom(target) ...
//     ... *stem + ".orbalt-save-" + six letters ...
//     if (FileNeighbourName::IsStemOf(found, name)) ...                           // a neighbour of the file's
//
// A neighbour's name is the file's name and a suffix of the program's own. A file system takes
// names of so many bytes (255 on most), and the system paths of so many (4,095 on Linux); a
// name, or a whole path, near that would leave a neighbour no room, and the save would fail
// with "File name too long". Such a name is cut, between characters, and ends in "~" and eight
// hexadecimal digits of a hash of the whole name, so that two long names alike in their first
// bytes still have neighbours of their own. How far a name is cut depends on the folder's path
// as it is spelled, so a neighbour is known again by its stem's mark, however far that cut it.

#include <optional>

#include <QString>

namespace orbalt {

class FileNeighbourName {
public:
    FileNeighbourName() = delete;

    // The path of `target`'s folder and the stem of its neighbours' names: `target`'s own name
    // when it leaves room for a suffix of `suffixBytes` bytes, in the name and in the whole
    // path, else that name cut and marked as above. The same for one target every time. None
    // when not even the mark leaves room: the folder's path is too near the longest one.
    static std::optional<QString> Stem(const QString& target, qsizetype suffixBytes);

    // The stem's name alone, for a file named `fileName` where names of `longestName` bytes
    // fit (at least the suffix and the mark).
    static QString StemName(const QString& fileName, qsizetype suffixBytes, qsizetype longestName);

    // Whether `stem` is a stem of neighbours of the file named `fileName`, however far it was cut.
    static bool IsStemOf(const QString& stem, const QString& fileName);

    // Why `target` has no neighbour of `suffixBytes` bytes: said as the reason a save of it is
    // refused, naming the path.
    static QString NoRoom(const QString& target, qsizetype suffixBytes);
};

}  // namespace orbalt
