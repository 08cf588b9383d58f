#pragma once

// What a write of the file store asks of the system before and while it replaces a file:
//
//     std::optional<QString> target = FileAccess::FinalTarget(path);   // none: links in a loop
//     if (FileAccess::IsWriteProtected(*target)) ...                    // refuse, say read-only
//     if (FileAccess::FolderRefusesNewFiles(folder)) ...                // refuse, name the folder
//     std::optional<QString> why = FileAccess::TakeOverAccess(*target, temporary);
//
// The new content is written to a temporary file beside the target and renamed over it, so
// the replacement is a new file: it must be put where the links lead, and be given what the
// old file had (its mode, its owner and group where the system allows, its access list).

#include <optional>

#include <QFile>
#include <QString>

namespace orbalt {

class FileAccess {
public:
    FileAccess() = delete;

    // The file the path finally names: every link followed, a relative link target read from
    // the folder of the link that holds it. The path itself when it is no link. None when the
    // links lead back to one of themselves.
    static std::optional<QString> FinalTarget(const QString& path);

    // Whether the user may not change the file: the system says the user may not write it
    // (its permission bits and its access list, for the effective ids), or it has no write
    // permission bit at all, which keeps out even the administrator, whom the system lets
    // write anything. A missing file is not protected.
    static bool IsWriteProtected(const QString& target);

    // Whether the system refuses the user new files in the folder (its permissions deny
    // writing or entering it).
    static bool FolderRefusesNewFiles(const QString& folder);

    // Gives the open replacement what the target has: its permission bits and access list,
    // and its owner and group where the system allows it; a new file is readable by all and
    // writable by its owner. Returns why that failed, or none.
    static std::optional<QString> TakeOverAccess(const QString& target, QFile& replacement);
};

}  // namespace orbalt
