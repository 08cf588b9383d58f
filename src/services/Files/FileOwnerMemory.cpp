/*
 * Remembers which user id owned a file when it was last looked at, and turns it into a name on
 * request. NoteOpen and NoteAt fill one locked map through Note and OtherOwner reads it, while
 * OtherOwnerNow asks the file system directly. On Windows nothing is noted and both questions give
 * none.
 */
#include "services/Files/FileOwnerMemory.h"

#include <map>
#include <mutex>

#include <QFile>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "services/Files/SystemUser.h"

namespace orbalt {

#ifdef Q_OS_WIN
// A replacement is always given what the old file had here: nothing is made in another's name.
void FileOwnerMemory::NoteOpen(const QString&, int) {}
void FileOwnerMemory::NoteAt(const QString&, const QString&) {}
std::optional<QString> FileOwnerMemory::OtherOwner(const QString&) { return std::nullopt; }
std::optional<QString> FileOwnerMemory::OtherOwnerNow(const QString&) { return std::nullopt; }
#else
namespace {

struct Owners {
    std::mutex Mutex;
    // The owner of each file met, where it was not the user the program ran as then.
    std::map<QString, uid_t> Others;
};

Owners& Memory()
{
    static Owners owners;
    return owners;
}

void Note(const QString& key, uid_t owner)
{
    Owners& owners = Memory();
    std::lock_guard lock(owners.Mutex);
    // A file that has become the user's own is forgotten, so an entry means another user's file.
    if (owner == ::geteuid())
        owners.Others.erase(key);
    else
        owners.Others[key] = owner;
}

}  // namespace

void FileOwnerMemory::NoteOpen(const QString& key, int handle)
{
    struct stat status {};
    if (::fstat(handle, &status) == 0)
        Note(key, status.st_uid);
}

void FileOwnerMemory::NoteAt(const QString& key, const QString& path)
{
    struct stat status {};
    // A failed look leaves the earlier note in place, so OtherOwner can still answer for a file
    // that is gone.
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        Note(key, status.st_uid);
}

std::optional<QString> FileOwnerMemory::OtherOwner(const QString& key)
{
    uid_t owner = 0;
    {
        Owners& owners = Memory();
        std::lock_guard lock(owners.Mutex);
        const auto found = owners.Others.find(key);
        // Checked again here, as the effective user may have changed since the note.
        if (found == owners.Others.end() || found->second == ::geteuid())
            return std::nullopt;
        owner = found->second;
    }
    // Looked up after the lock is released, so a slow lookup holds up no other thread.
    return SystemUser::NameOf(owner);
}

std::optional<QString> FileOwnerMemory::OtherOwnerNow(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || status.st_uid == ::geteuid())
        return std::nullopt;
    return SystemUser::NameOf(status.st_uid);
}
#endif

}  // namespace orbalt
