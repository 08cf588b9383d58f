#pragma once

// Writes new content into an existing file itself, for a file that a new file put in its
// place could not be in every way (another user's, one with several names): its owner,
// group, mode, access list and every name stay as they are.
//
//     std::optional<QString> why = FileOverwrite::Run(target, writeContent, beforeWrite, beforeFinal, step);
//
// The old content is first copied beside the file (FileKeptCopy: under a name of this save's
// own, readable by the user and the file's owner alone), and is on the disk with its record
// before the file is touched; the copy goes once the new content is on the disk. A write that
// fails or is abandoned puts the old content back. A program ended mid-write leaves the copy
// and its record behind: the file store then names the copy, and refuses the user's next save
// of the file until the copy is moved, so the only whole content is never lost unseen. The
// caller holds the file's lock (FileWriteLock) meanwhile. The lock keeps out other writers, not
// a user who removes the file or renames it away: a write that finds the file no longer at its
// name, before its first byte or once all of it is on the disk, fails saying so, and the file
// keeps (or gets back) its old content.

#include <functional>
#include <optional>

#include <QString>

namespace orbalt {

class FileOverwrite {
public:
    FileOverwrite() = delete;

    // Writes into `target` what `writeContent` puts at the handle it is given (it gives why it
    // could not, or none; it may throw). `beforeWrite` is called once the old content is kept,
    // right before the first byte of the new content goes in: when it throws, the file is left
    // as it is and the copy goes. `beforeFinal` is called once the new content is in the file,
    // before it is made final; `step` at each step of the copy (FileKeptCopy). Returns why the
    // write failed (the file then holds its old content, or the reason names where that is),
    // or none.
    static std::optional<QString> Run(const QString& target,
                                      const std::function<std::optional<QString>(int handle)>& writeContent,
                                      const std::function<void()>& beforeWrite,
                                      const std::function<void()>& beforeFinal,
                                      const std::function<void(const char*)>& step);
};

}  // namespace orbalt
