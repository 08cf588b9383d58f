#pragma once

#include <optional>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include "services/Files/StampedFile.h"
#include "services/Files/UnusableFile.h"

namespace orbalt {

class IAppDataService;

// The file of one preset kind: "<registration name>.json" in the product folder, or in the
// shared folder for the kinds shared with other programs, read and written through a
// StampedFile. What cannot be used is never overwritten (UnusableFile): a file of the user's
// own in the product folder that holds no list is set aside, and the next save makes the file
// anew through the stamp of a missing file, taking in what another copy put there meanwhile;
// any other stays in place and is not written for the rest of the run. Either reads as nothing.
class PresetFile {
public:
    // Creates the folder when it is missing (an IOError when it cannot be).
    PresetFile(const QString& registrationName, const IAppDataService& appData, bool sharedFolder);

    const QString& Path() const { return file_.Path(); }
    StampedFile& Stamped() { return file_; }

    // The content, or none for a missing or empty file and for a file that could not be read
    // (which is then kept unchanged).
    QCoro::Task<std::optional<QByteArray>> ReadAsync();
    // Keeps a file whose content cannot be used from being overwritten (set aside, or left
    // where it is) and tells the user why.
    void RefuseContent(const QString& reason);
    // Whether this run left the file where it is, never to be written: what it holds is no
    // one's list.
    bool KeptUnchanged() const { return kept_; }

private:
    static QString PathOf(const QString& registrationName, const IAppDataService& appData, bool sharedFolder);
    void Unusable(UnusableFile::Fault fault, const QString& reason);

    StampedFile file_;
    bool shared_;
    bool kept_ = false;
};

}  // namespace orbalt
