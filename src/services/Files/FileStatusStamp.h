#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#ifndef Q_OS_WIN
struct stat;
#endif

namespace orbalt {

// Which file a path leads to and how it stood, by what the file system keeps about it (its
// device and file number, its size and the time its content last changed), so that a save can
// tell whether another program wrote the file or put another file in its place since this
// program read or wrote it. Its content is not read: a workspace may take gigabytes.
// (FileStamp tells files apart by their content instead.) The time of the file's last change
// of any kind is left out: a save into the file marks it and removes the mark again (see
// FileKeptCopy), which changes that time but not the content.
//     std::optional<FileStatusStamp> read = FileStatusStamp::Of(path);
//     ...
//     if (FileStatusStamp::Of(path) != read) ...   // changed on the disk
class FileStatusStamp {
public:
    // None when nothing is at the path (or it cannot be looked at). A link is followed.
    static std::optional<FileStatusStamp> Of(const QString& path);
    // The file open at `handle`, which the path named when it was opened: asked of the handle
    // where the system can, so that another file given the name since does not count.
    static std::optional<FileStatusStamp> OfOpen(const QString& path, int handle);

    bool operator==(const FileStatusStamp& other) const = default;

private:
#ifndef Q_OS_WIN
    static FileStatusStamp From(const struct stat& status);
#endif

    std::uint64_t device_ = 0;
    std::uint64_t file_ = 0;
    std::int64_t size_ = 0;
    std::int64_t modifiedNanoseconds_ = 0;
};

}  // namespace orbalt
