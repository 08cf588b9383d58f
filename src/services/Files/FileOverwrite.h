#pragma once

// Writes new content into an existing file itself, for a file that a new file put in its
// place could not be in every way (another user's, one with several names): its owner,
// group, mode, access list and every name stay as they are.
//
//     std::optional<QString> why = FileOverwrite::Run(target, writeContent, beforeFinal);
//
// The old content is first copied beside the file, to "<name>.orbalt-backup" (readable by the
// user alone), and is on the disk before the file is touched; the copy goes once the new
// content is on the disk. A write that fails or is abandoned puts the old content back. A
// program ended mid-write leaves the copy behind: the next save of the file is then refused
// with a reason that names the copy, so the only whole content is never overwritten before
// the user has seen where it is.

#include <functional>
#include <optional>

#include <QString>

namespace orbalt {

class FileOverwrite {
public:
    FileOverwrite() = delete;

    // Where the old content of `target` is kept while it is written.
    static QString BackupOf(const QString& target);

    // Writes into `target` what `writeContent` puts at the handle it is given (it gives why it
    // could not, or none; it may throw). `beforeFinal` is called once the new content is in
    // the file, before it is made final. Returns why the write failed (the file then holds its
    // old content, or the reason names where that is), or none.
    static std::optional<QString> Run(const QString& target,
                                      const std::function<std::optional<QString>(int handle)>& writeContent,
                                      const std::function<void()>& beforeFinal);
};

}  // namespace orbalt
