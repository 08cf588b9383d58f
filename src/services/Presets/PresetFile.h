#pragma once

#include <optional>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include "services/Files/StampedFile.h"

namespace orbalt {

class IAppDataService;

// The file of one preset kind: "<registration name>.json" in the product folder, or in the
// shared folder for the kinds shared with other programs, read and written through a
// StampedFile. What cannot be used is never overwritten: a file of the product folder is set
// aside (FileStore::SetAside); one of the shared folder, where the other programs look for it,
// stays in place and is not written for the rest of the run (FileStore::KeepUnchanged). Either
// reads as nothing.
class PresetFile {
public:
    // Creates the folder when it is missing (an IOError when it cannot be).
    PresetFile(const QString& registrationName, const IAppDataService& appData, bool sharedFolder);

    const QString& Path() const { return file_.Path(); }
    StampedFile& Stamped() { return file_; }

    // The content, or none for a missing or empty file and for a file that could not be read
    // (which is then kept from being overwritten).
    QCoro::Task<std::optional<QByteArray>> ReadAsync();
    // Keeps an unusable file from being overwritten (set aside, or left in the shared folder)
    // and tells the user why.
    void KeepFromOverwrite(const QString& reason) const;
    // Whether this run kept the file from being overwritten: what it holds is no one's list.
    bool KeptFromOverwrite() const { return kept_; }

private:
    static QString PathOf(const QString& registrationName, const IAppDataService& appData, bool sharedFolder);

    StampedFile file_;
    bool shared_;
    mutable bool kept_ = false;
};

}  // namespace orbalt
