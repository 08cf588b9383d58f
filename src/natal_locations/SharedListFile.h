#pragma once

#include <QString>

#include "services/Files/StampedFile.h"
#include "services/Files/UnusableFile.h"

namespace orbalt {

// The file of one shared list ("Locations.json", "NatalRecords.json") in the shared folder,
// read and written whole through a StampedFile, and never overwritten after it could not be
// loaded. Other programs of the family read the file where it is, so such a file is left in its
// place, untouched, and the user is told (UnusableFile).
class SharedListFile {
public:
    // Creates the folder with its missing parents (an IOError when it cannot be created).
    SharedListFile(const QString& folder, const QString& fileName);

    const QString& Path() const { return file_.Path(); }
    StampedFile& Stamped() { return file_; }
    // Leaves a file that could not be loaded as it is, refuses every later write of it while
    // the program runs, and tells the user why.
    void KeepUnchanged(UnusableFile::Fault fault, const QString& reason) const;

private:
    static QString PathIn(const QString& folder, const QString& fileName);

    StampedFile file_;
};

}  // namespace orbalt
