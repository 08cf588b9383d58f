#include "services/Files/UnusableFile.h"

#include "services/Files/FileStore.h"

namespace orbalt {

UnusableFile::Outcome UnusableFile::Handle(const QString& path, Place place, Fault fault, const QString& reason)
{
    // SetAside itself keeps another user's file, or what it cannot move, where it is.
    if (place == Place::OwnFolder && fault == Fault::Content)
        return FileStore::SetAside(path, reason) ? Outcome::SetAside : Outcome::KeptUnchanged;
    FileStore::KeepUnchanged(path, reason);
    return Outcome::KeptUnchanged;
}

}  // namespace orbalt
