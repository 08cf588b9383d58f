#pragma once

// The advisory lock a write of the file store holds on the file it writes, from before it
// looks at the file until the new content is in place, so that two writes of one file (through
// two of its names, or by two programs) never mix:
//
//     FileWriteLock lock;
//     switch (lock.Take(target, whileWaiting)) {
//     case FileWriteLock::Taken::Held: ...     // the file is ours until `lock` goes
//     case FileWriteLock::Taken::NoFile: ...   // nothing there yet: create it without replacing
//     case FileWriteLock::Taken::Moved: ...    // the name now leads elsewhere: find the file again
//     }
//
// The lock is the file's own (flock), so it is known by the file, however its path is spelled,
// and other programs that lock the file wait for it too. A file replaced while the lock was
// awaited is a new file: Moved, and the caller starts over with it. A writer that holds the
// lock for longer than a save takes (another program stuck) makes Take give up with a reason.

#include <functional>
#include <optional>

#include <QString>

#include "services/Files/FileStatusStamp.h"

namespace orbalt {

class FileWriteLock {
public:
    enum class Taken { Held, NoFile, Moved, Refused };

    FileWriteLock() = default;
    ~FileWriteLock();
    FileWriteLock(const FileWriteLock&) = delete;
    FileWriteLock& operator=(const FileWriteLock&) = delete;

    // Locks the file `target` names (not following a link there). `whileWaiting` is called
    // each time the lock is found held by another writer. Held also when its file system
    // keeps no locks: there is nothing to wait for then. Refused when what is there is no
    // regular file (a pipe, a device, a socket, a folder: Why() names it), or another writer
    // held it too long; Why() says why.
    Taken Take(const QString& target, const std::function<void()>& whileWaiting);

    const QString& Why() const { return why_; }

    // How the file held stands now (`target` names it): once it is written into, the stamp of
    // what this write left. None when there is no such file.
    std::optional<FileStatusStamp> Status(const QString& target) const;

private:
    void Release();

    int handle_ = -1;
    QString why_;
};

}  // namespace orbalt
