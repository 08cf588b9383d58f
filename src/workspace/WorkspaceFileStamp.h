#pragma once

#include <cstdint>
#include <optional>

#include <QString>

namespace orbalt {

// Which file a path leads to and how it stood, by what the file system keeps about it (its
// device and file number, its size and the time its content last changed), so that a save can
// tell whether another program wrote the workspace or put another file in its place since this
// program read or wrote it. Its content is not read: a workspace may take gigabytes.
//     std::optional<WorkspaceFileStamp> read = WorkspaceFileStamp::Of(path);
//     ...
//     if (WorkspaceFileStamp::Of(path) != read) ...   // changed on the disk
class WorkspaceFileStamp {
public:
    // None when nothing is at the path (or it cannot be looked at). A link is followed.
    static std::optional<WorkspaceFileStamp> Of(const QString& path);

    bool operator==(const WorkspaceFileStamp& other) const = default;

private:
    std::uint64_t device_ = 0;
    std::uint64_t file_ = 0;
    std::int64_t size_ = 0;
    std::int64_t modifiedNanoseconds_ = 0;
};

}  // namespace orbalt
