/*
 * Joins a shared list's folder and file name into one path, and passes load failures on to
 * UnusableFile.
 */
#include "natal_locations/SharedListFile.h"

#include <QDir>

#include "base/Errors.h"

namespace orbalt {

SharedListFile::SharedListFile(const QString& folder, const QString& fileName) : file_(PathIn(folder, fileName)) {}

QString SharedListFile::PathIn(const QString& folder, const QString& fileName)
{
    // Runs while file_ is being initialised, before the object is complete; an existing folder is
    // no error.
    if (!QDir().mkpath(folder))
        throw IOError("Could not create the folder '" + QDir::toNativeSeparators(folder).toStdString() + "'.");
    return QDir(folder).filePath(fileName);
}

void SharedListFile::KeepUnchanged(UnusableFile::Fault fault, const QString& reason) const
{
    UnusableFile::Handle(Path(), UnusableFile::Place::SharedFolder, fault, reason);
}

}  // namespace orbalt
