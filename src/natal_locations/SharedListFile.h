#pragma once

#include <optional>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

namespace orbalt {

// The file of one shared list ("Locations.json", "NatalRecords.json") in the shared folder,
// read and written whole through the file store: written to a temporary file and renamed, and
// never overwritten after it could not be loaded. Other programs of the family read the file
// where it is, so such a file is left in its place, untouched, and the user is told.
class SharedListFile {
public:
    // Creates the folder with its missing parents (an IOError when it cannot be created).
    SharedListFile(const QString& folder, const QString& fileName);

    const QString& Path() const { return path_; }

    // The content; none for a missing or empty file. A file that cannot be read is an IOError.
    QCoro::Task<std::optional<QByteArray>> ReadAsync() const;
    QCoro::Task<> WriteAsync(QByteArray content) const;
    // Leaves a file that could not be loaded as it is, refuses every later write of it while
    // the program runs, and tells the user why.
    void KeepUnchanged(const QString& reason) const;

private:
    QString path_;
};

}  // namespace orbalt
