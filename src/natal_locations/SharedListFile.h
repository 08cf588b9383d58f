#pragma once

#include <optional>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

namespace orbalt {

// The file of one shared list ("Locations.json", "NatalRecords.json") in the shared folder,
// read and written whole through the file store: written to a temporary file and renamed, and
// never overwritten after it could not be used: such a file is moved aside under a dated name
// and the user is told.
class SharedListFile {
public:
    // Creates the folder with its missing parents (an IOError when it cannot be created).
    SharedListFile(const QString& folder, const QString& fileName);

    const QString& Path() const { return path_; }

    // The content; none for a missing or empty file, and for a file that could not be read
    // (which is then set aside).
    QCoro::Task<std::optional<QByteArray>> ReadAsync() const;
    QCoro::Task<> WriteAsync(QByteArray content) const;
    // Keeps a file whose content cannot be used under a dated name and tells the user why.
    void SetAside(const QString& reason) const;

private:
    QString path_;
};

}  // namespace orbalt
