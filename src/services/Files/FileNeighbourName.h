#pragma once

// The names of the files a save makes beside the file it saves (its new content, the copy of
// its old content and that copy's record, a file set aside), which the file system must take
// whenever it took the file's own name:
//
//     const QString stem = FileNeighbourName::Stem(target, 19);   // room for ".orbalt-save-XXXXXX"
//     ... stem + ".orbalt-save-" + six letters ...
//
// A neighbour's name is the file's name and a suffix of the program's own. A file system takes
// names of so many bytes (255 on most); a file name near that would leave a neighbour no room,
// and the save would fail with "File name too long". Such a name is cut, between characters,
// and ends in "~" and eight hexadecimal digits of a hash of the whole name, so that two long
// names alike in their first bytes still have neighbours of their own, and the neighbours a
// save cut short left are found again by the same rule.

#include <QString>

namespace orbalt {

class FileNeighbourName {
public:
    FileNeighbourName() = delete;

    // The most bytes of a name the file system holding `folder` takes (255 where it does not say).
    static qsizetype LongestName(const QString& folder);

    // The path of `target`'s folder and the stem of its neighbours' names: `target`'s own name
    // when it leaves room for a suffix of `suffixBytes` bytes, else that name cut and marked as
    // above. The same for one target every time.
    static QString Stem(const QString& target, qsizetype suffixBytes);

    // The stem's name alone, for a file named `fileName` in a folder that takes names of
    // `longestName` bytes.
    static QString StemName(const QString& fileName, qsizetype suffixBytes, qsizetype longestName);
};

}  // namespace orbalt
