#pragma once

// The lengths of a path the system takes, and the words a refusal for one too long says:
//
//     if (std::optional<QString> why = FilePathLimit::TooLong(path)) ...   // refuse: it says what is too long
//
// A system takes paths of so many bytes in all (4,095 on Linux) and names of so many each (255
// on most file systems). Its own word for either is "File name too long", which misleads for a
// path of short names; the user is told which it is, and how long it is against the limit.

#include <optional>

#include <QString>

namespace orbalt {

class FilePathLimit {
public:
    FilePathLimit() = delete;

    // The most bytes of a name the file system holding `folder` takes (255 where it does not say).
    static qsizetype LongestName(const QString& folder);

    // The most bytes of a whole path the system takes.
    static qsizetype LongestPath();

    // Why the system would refuse `path` for its length (the whole path, or one of its names),
    // said as the reason a read or a write of it is refused; none when it fits.
    static std::optional<QString> TooLong(const QString& path);
};

}  // namespace orbalt
