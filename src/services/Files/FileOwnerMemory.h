#pragma once

#include <optional>

#include <QString>

namespace orbalt {

// Whose each file was when this program last read or wrote it, for the files of other users:
// a file that was another user's and is gone when a save of it comes (its owner removed it or
// gave it another name meanwhile) is never made anew as a file of this program's user, which
// would keep its owner from writing her own file again. The file store notes every file it
// opens or writes and asks before it makes a file that is missing. Any thread may call.
class FileOwnerMemory {
public:
    FileOwnerMemory() = delete;

    // Notes whose the file open at `handle` is; `key` is the store's name for the file.
    static void NoteOpen(const QString& key, int handle);
    // Notes whose the file at `path` is now; nothing is noted when nothing is there.
    static void NoteAt(const QString& key, const QString& path);
    // The name of the other user whose file `key` was when it was last met here; none when it
    // was this program's user's, or was never met.
    static std::optional<QString> OtherOwner(const QString& key);
    // The name of the other user whose file the path leads to now (its links followed); none
    // when it is this program's user's, or nothing is there.
    static std::optional<QString> OtherOwnerNow(const QString& path);
};

}  // namespace orbalt
