#include "natal_locations/SharedListFile.h"

#include <QDir>

#include "base/Errors.h"
#include "services/Files/FileStore.h"

namespace orbalt {

SharedListFile::SharedListFile(const QString& folder, const QString& fileName) : file_(PathIn(folder, fileName)) {}

QString SharedListFile::PathIn(const QString& folder, const QString& fileName)
{
    if (!QDir().mkpath(folder))
        throw IOError("Could not create the folder '" + QDir::toNativeSeparators(folder).toStdString() + "'.");
    return QDir(folder).filePath(fileName);
}

void SharedListFile::KeepUnchanged(const QString& reason) const { FileStore::KeepUnchanged(Path(), reason); }

}  // namespace orbalt
