#pragma once

#include <optional>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

namespace orbalt {

class IAppDataService;

// The file of one preset kind: "<registration name>.json" in the product folder, or in the
// shared folder for the kinds shared with other programs. Reading never overwrites what it
// cannot use: such a file is set aside (FileStore::SetAside) and reads as nothing.
class PresetFile {
public:
    // Creates the folder when it is missing (an IOError when it cannot be).
    PresetFile(const QString& registrationName, const IAppDataService& appData, bool sharedFolder);

    const QString& Path() const { return path_; }

    // The content, or none for a missing or empty file and for a file that could not be read
    // (which is then set aside).
    QCoro::Task<std::optional<QByteArray>> ReadAsync() const;
    QCoro::Task<> WriteAsync(QByteArray content) const;
    // Keeps an unusable file under a dated name and tells the user why.
    void SetAside(const QString& reason) const;

private:
    QString path_;
};

}  // namespace orbalt
